// The syslog server list and its dialog against kswsim with the System
// data: rows read and shown in the dialog, Add, Edit and Delete writing
// exactly their bindings, the dialog's checks each with one message, and a
// refused write shown with the window still usable.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ListChecks.h"
#include "OtherManager.h"
#include "PageFixture.h"
#include "SystemAgent.h"
#include "SystemWindowTest.h"
#include "pages/system/LogHostEditForm.h"
#include "pages/system/SystemLogHostForm.h"

namespace system_log_host_form_test {

using namespace guitest;
using namespace systemtest;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.3.6.1.4.1.64223.12.12.2.1.";

using Texts = std::vector<std::string>;

// What the user enters in the dialog; an empty text leaves a field as it is,
// "-" empties it.
struct DialogEntry {
    int index = -1;
    std::string port;
    int addressType = -1;
    std::string address;
};

class SystemLogHostFormTest : public WindowTest<TSystemLogHostForm> {
protected:
    explicit SystemLogHostFormTest(const std::string& extra = "") : WindowTest(extra) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (form)
            dialog = form->LogHostEditForm;
    }
    Texts Written() const { return Sets(agent, Entry); }
    static void Enter(TEdit* edit, const std::string& text) {
        if (text.empty())
            return;
        typeOver(edit, "");
        if (text != "-")
            typeText(edit, text);
    }
    // Opens the dialog by the button, enters the values, presses Set.
    void Fill(TButton* opener, const DialogEntry& entry, const std::function<void()>& more = {}) {
        whileModal([&] { click(opener); },
                   [&](TForm&) {
                       if (entry.index >= 0)
                           selectItem(dialog->cbxIndex, entry.index);
                       Enter(dialog->PortEdit, entry.port);
                       if (entry.addressType >= 0)
                           selectItem(dialog->AddressTypeComboBox, entry.addressType);
                       Enter(dialog->IPAddrEdit, entry.address);
                       if (more)
                           more();
                       click(dialog->SetButton);
                       if (dialog->Visible())
                           click(dialog->CloseButton);
                   });
    }

    TLogHostEditForm* dialog = nullptr;
};

TEST_F(SystemLogHostFormTest, ASelectedRowShowsInTheDialog) {
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_FALSE(form->EditButton->Enabled());
    selectItem(form->ListView1, 1);
    EXPECT_TRUE(form->EditButton->Enabled());
    EXPECT_TRUE(form->DeleteButton->Enabled());
    EXPECT_EQ(dialog->cbxIndex->Text(), "swSysLogServerIndex-2");
    EXPECT_EQ(dialog->FacComboBox->Text(), "local1");
    EXPECT_EQ(dialog->SevComboBox->Text(), "error");
    EXPECT_EQ(dialog->PortEdit->Text(), "6000");
    EXPECT_EQ(dialog->IPAddrEdit->Text(), "10.90.90.2");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("SystemLogHostForm")));
    whileModal([&] { click(form->EditButton); },
               [&](TForm& shown) {
                   EXPECT_EQ(shown.Caption(), form->Caption() + " (Edit)");
                   EXPECT_FALSE(dialog->cbxIndex->Enabled());
                   EXPECT_TRUE(screenshot(dialog, ShotPath("LogHostEditForm")));
                   click(dialog->CloseButton);
               });
    EXPECT_TRUE(Written().empty());
}

// A double-click on a row opens the dialog in Edit mode, as Edit does.
TEST_F(SystemLogHostFormTest, ADoubleClickedRowOpensTheEditDialog) {
    selectItem(form->ListView1, 2);
    EXPECT_TRUE(whileModal([&] { doubleClick(form->ListView1); },
                           [&](TForm& shown) {
                               EXPECT_EQ(shown.Caption(), form->Caption() + " (Edit)");
                               EXPECT_EQ(dialog->IPAddrEdit->Text(), "192.168.10.10");
                               EXPECT_FALSE(dialog->cbxIndex->Enabled());
                               click(dialog->CloseButton);
                           }));
    EXPECT_TRUE(Written().empty());
}

// What a dialog closed without Set left in its controls is gone when it
// opens again on the row still selected.
TEST_F(SystemLogHostFormTest, ADialogClosedWithoutSetOpensAgainOnTheRow) {
    selectItem(form->ListView1, 1);
    whileModal([&] { click(form->EditButton); },
               [&](TForm&) {
                   selectItem(dialog->FacComboBox, dialog->FacComboBox->Items()->IndexOf("local0"));
                   typeOver(dialog->PortEdit, "6100");
                   click(dialog->CloseButton);
               });
    ASSERT_EQ(form->ListView1->ItemIndex(), 1);
    EXPECT_TRUE(whileModal([&] { doubleClick(form->ListView1); },
                           [&](TForm&) {
                               EXPECT_EQ(dialog->FacComboBox->Text(), "local1");
                               EXPECT_EQ(dialog->PortEdit->Text(), "6000");
                               click(dialog->CloseButton);
                           }));
    EXPECT_TRUE(Written().empty());
}

// Every server is read whole, its address included, without scrolling
// sideways.
TEST_F(SystemLogHostFormTest, EveryColumnIsReadWholeWithoutScrolling) {
    form->Show();
    ExpectCellsWhole(form->ListView1);
    EXPECT_LE(ColumnsWidth(form->ListView1), form->ListView1->Width() - 4);
}

TEST_F(SystemLogHostFormTest, AddCreatesTheChosenIndexWithItsFields) {
    Fill(form->AddButton, {.index = 3, .port = "6001", .addressType = 0, .address = "10.90.90.4"},
         [&] { selectItem(dialog->SevComboBox, 7); });
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.4=0 4.4=9 5.4=6001 6.4=2 7.4=4 8.4=1 9.4=0x0A5A5A04"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 4; }));
    EXPECT_FALSE(form->EditButton->Enabled());
}

TEST_F(SystemLogHostFormTest, AnEmptyPortIsLeftOut) {
    Fill(form->AddButton, {.index = 3, .port = "", .addressType = 0, .address = "10.90.90.4"});
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"3.4=0 4.4=2 6.4=2 7.4=4 8.4=1 9.4=0x0A5A5A04"});
}

TEST_F(SystemLogHostFormTest, SyslogPortsAre514Or6000To65535) {
    const struct {
        const char* port;
        bool valid;
    } cases[] = {{"514", true},   {"6000", true},   {"65535", true}, {"515", false},
                 {"5999", false}, {"65536", false}, {"x", false},    {"-514", false}};
    for (const auto& c : cases) {
        typeOver(dialog->PortEdit, c.port);
        EXPECT_EQ(dialog->IsValidSyslogPort(), c.valid) << c.port;
    }
}

// Each refused entry shows one message, keeps the dialog open and sends nothing.
TEST_F(SystemLogHostFormTest, TheChecksOfAddStopTheWriteWithOneMessage) {
    const struct {
        DialogEntry entry;
        const char* message;
    } cases[] = {
        {{.index = -1, .port = "6001", .addressType = 0, .address = "10.90.90.4"}, "Index is needed."},
        {{.index = 3, .port = "515", .addressType = 0, .address = "10.90.90.4"},
         "The range of UDP Port for syslog is 514 or 6000-65535."},
        {{.index = 3, .port = "65536", .addressType = 0, .address = "10.90.90.4"},
         "The range of UDP Port for syslog is 514 or 6000-65535."},
        {{.index = 3, .port = "514", .addressType = 0, .address = ""}, "IP Address should be set."},
        {{.index = 3, .port = "514", .addressType = 0, .address = "10.90.90.2"}, "IP Address must be different."},
        // The address is compared as an address, however it is spelt.
        {{.index = 3, .port = "514", .addressType = 0, .address = "010.090.090.002"}, "IP Address must be different."},
        {{.index = 3, .port = "514", .addressType = 0, .address = "10.90.90.256"}, "Please input a valid IP."},
        {{.index = 3, .port = "514", .addressType = 1, .address = "fe80"}, "IP Address should be set."},
        // No address type chosen: the address is checked all the same.
        {{.index = 3, .port = "514", .addressType = -1, .address = "somewhere"}, "Please input a valid IP."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        Fill(form->AddButton, c.entry, [&] {
            if (c.entry.addressType < 0)
                dialog->AddressTypeComboBox->SetItemIndex(-1);
        });
    }
    EXPECT_TRUE(Written().empty());
}

TEST_F(SystemLogHostFormTest, EditWritesTheChangedColumnWithoutTheRowStatus) {
    selectItem(form->ListView1, 1);
    Fill(form->EditButton, {.index = -1, .port = "6002", .addressType = -1, .address = ""});
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"5.2=6002"}) << "its own address is no clash";
}

// Edit writes what the user changed: a severity left as read would undo
// another manager's change since the read. With nothing changed nothing is
// sent, "Nothing to set." is said, the dialog closes and the list is read
// again, as after a write.
TEST_F(SystemLogHostFormTest, EditWritesTheChangesAloneAndKeepsAnotherManagersChange) {
    selectItem(form->ListView1, 1);
    ASSERT_TRUE(WriteObjectAsAnotherManager(form.get(), std::string(Entry) + "4.2", SYN_INTEGER, "5"));
    Fill(form->EditButton, {.index = -1, .port = "6002", .addressType = -1, .address = ""});
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), (Texts{"4.2=5", "5.2=6002"}));

    selectItem(form->ListView1, 1);
    const int walks = agent.Walks();
    whileModal([&] { click(form->EditButton); },
               [&](TForm& shown) {
                   click(dialog->SetButton);
                   EXPECT_NE(shown.ModalResult(), mrNone) << "the dialog ends as after a write";
                   if (shown.ModalResult() == mrNone)
                       click(dialog->CloseButton);
               });
    ASSERT_TRUE(WaitReady());
    ASSERT_TRUE(agent.Settle());
    EXPECT_EQ(Written().size(), 2U) << "nothing more was written";
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_GT(agent.Walks(), walks) << "read again, as after a write";
}

// However the null address is spelt, it is that address.
TEST_F(SystemLogHostFormTest, EditWithTheNullAddressLeavesTheAddressOut) {
    Texts written;
    const struct {
        const char* address;
        const char* port;
    } cases[] = {{"0.0.0.0", "6001"}, {"000.000.000.000", "6002"}, {"0.00.0.000", "6003"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        selectItem(form->ListView1, 0);
        Fill(form->EditButton, {.index = -1, .port = c.port, .addressType = -1, .address = c.address});
        ASSERT_TRUE(WaitReady());
        written.push_back(std::string("5.1=") + c.port);
        EXPECT_EQ(Written(), written);
    }
}

TEST_F(SystemLogHostFormTest, DeleteWritesTheRowStatusAlone) {
    selectItem(form->ListView1, 2);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"7.3=6"});
    ASSERT_TRUE(waitUntil([&] { return Rows() == 2; }));
    EXPECT_FALSE(form->DeleteButton->Enabled());
    MessageBoxResponder boxes;
    boxes.expect("Choose the item first.");
    form->DeleteButtonClick(nullptr);
    EXPECT_EQ(Written().size(), 1u) << "nothing more is written";
}

class RefusingLogHostTest : public SystemLogHostFormTest {
protected:
    RefusingLogHostTest() : SystemLogHostFormTest(std::string("fault error:wrongValue@") + Entry + "7.3\n") {}
};

TEST_F(RefusingLogHostTest, ARefusedOrUnansweredDeleteSaysSoAndTheWindowCloses) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Log server not written: (SNMP) Cannot create/set variable, Wrong Value!");
    boxes.expect("Log server: the switch did not answer ((SNMPClass) SNMP request timed out!); the window shows what "
                 "it holds now.");
    selectItem(form->ListView1, 2);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Log server not written: "), std::string::npos) << Panel();
    EXPECT_EQ(Rows(), 3);
    form->Edits->Request.Device.Port = 9;
    form->Edits->Request.Timeout = 10;
    selectItem(form->ListView1, 0);
    click(form->DeleteButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Log server: the switch did not answer "), std::string::npos) << Panel();
    EXPECT_EQ(agent.Count("set"), 1);
    EXPECT_TRUE(form->CloseQuery());
}

// The log hosts are read slowly.
class SlowSystemLogHostFormTest : public SystemLogHostFormTest {
protected:
    SlowSystemLogHostFormTest() : SystemLogHostFormTest(std::string("fault delay:300@") + Entry + "2\n") {}
};

TEST_F(SlowSystemLogHostFormTest, ClosingDuringAReadStopsItAndFreesTheBinder) {
    ExpectClosingDuringAReadFreesTheBinder(form->GetButton);
}

} // namespace

} // namespace system_log_host_form_test
