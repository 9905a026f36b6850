// The generic pages' Add and Edit dialogs on the access control pages of the
// shipped data: keys are written as typed and compared by value, no empty
// key or number goes out (also when the write starts from the edit), a
// refused number gives way to the switch's value, and a dialog that writes
// nothing says why.

#include <functional>
#include <string>
#include <vector>

#include "pages/security/AccessControlPages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_row_dialogs_test {

using namespace vcl::testing;

const std::string MacDatabase = "1.3.6.1.4.1.64223.12.35.4.1.1";
const std::string WebUsers = "1.3.6.1.4.1.64223.12.27.3.2.1";
const std::string UpdateServers = "1.3.6.1.4.1.64223.12.39.1.19.1";

const char BadMac[] = " Please enter a valid MAC address!";
const char EmptyItems[] = "Some items are empty!";
const char TakenKeys[] = "The entry already exists!";

class RowDialogs : public guitest::RowDialogFixture {
protected:
    RowDialogs() : RowDialogFixture(AccessControlPages()) {}
};

struct MacCase {
    const char* typed;
    const char* instance; // of the row written; nullptr: refused
};

TEST_F(RowDialogs, MacKeyIsWrittenAsTypedOrRefused) {
    const MacCase cases[] = {
        {"00-1B-7A-43-01-20", "0.27.122.67.1.32"},
        {"00.1b.7a.43.01.21", "0.27.122.67.1.33"},
        {"001B7A430122", "0.27.122.67.1.34"},
        {"0-1B-7A-43-1-10", nullptr},
        {"00-1B-7A-43-01", nullptr},
        {"00:1B:7A:43:01:23", nullptr},
        {"00-1B.7A-43-01-24", nullptr},
        {"001B7A43012G", nullptr},
    };
    for (const MacCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t before = Sets(MacDatabase).size();
        MessageBoxResponder boxes;
        if (!c.instance)
            boxes.expect(BadMac);
        bool closed = false;
        Open("DatabaseTable1Click", [&] {
            closed = Add([&] {
                focus(EditOf(1));
                TypeTicked(1, "7");
                Type(0, c.typed);
            });
        });
        const std::vector<std::string> sets = Sets(MacDatabase);
        if (!c.instance) {
            EXPECT_FALSE(closed);
            EXPECT_EQ(sets.size(), before);
            continue;
        }
        EXPECT_TRUE(closed);
        ASSERT_EQ(sets.size(), before + 1);
        EXPECT_EQ(sets.back(), std::string("5.") + c.instance + "=7 3." + c.instance + "=4");
    }
}

TEST_F(RowDialogs, MacKeyEditRefusesOtherTextsWhenLeft) {
    MessageBoxResponder boxes;
    boxes.expect(BadMac);
    Open("DatabaseTable1Click", [&] {
        whileModal([&] { click(Table()->CtrlBtnPanel->AddBtn); },
                   [&](TForm& dialog) {
                       TypeAndLeave(0, "00-1B-7A");
                       EXPECT_EQ(EditOf(0)->Text(), "");
                       dialog.Close();
                   });
    });
    EXPECT_TRUE(Sets(MacDatabase).empty());
}

TEST_F(RowDialogs, KeyOfAListedRowIsRefusedHoweverTyped) {
    for (const char* typed : {"00-04-F2-1B-88-D3", "00-40-8c-a2-17-6e", "0080773a5c19", "00.04.F2.1B.88.D3"}) {
        SCOPED_TRACE(typed);
        MessageBoxResponder boxes;
        boxes.expect(TakenKeys);
        Open("DatabaseTable1Click", [&] {
            EXPECT_FALSE(Add([&] {
                focus(EditOf(1));
                TypeTicked(1, "7");
                Type(0, typed);
            }));
        });
    }
    EXPECT_TRUE(Sets(MacDatabase).empty());
}

TEST_F(RowDialogs, EmptyKeysAreRefused) {
    const struct {
        const char* handler;
        std::function<void()> fill;
        std::string entry;
    } cases[] = {
        {"DatabaseTable1Click", [this] { TypeTicked(1, "7"); }, MacDatabase},
        {"UserManagementTable1Click",
         [this] {
             TypeTicked(1, "pass1");
             TypeTicked(3, "5");
         },
         WebUsers},
        {"VPACUpdateServerTable1Click",
         [this] {
             Type(0, "10.1.1.1");
             Type(1, "255.255.255.0");
         },
         UpdateServers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        MessageBoxResponder boxes;
        boxes.expect(EmptyItems);
        Open(c.handler, [&] { EXPECT_FALSE(Add(c.fill)); });
        EXPECT_TRUE(Sets(c.entry).empty());
    }
}

TEST_F(RowDialogs, KeysOfEveryKindMakeTheRowInstance) {
    Open("VPACUpdateServerTable1Click", [&] {
        EXPECT_TRUE(Add([&] {
            Type(0, "10.1.1.1");
            Type(1, "255.255.255.0");
            ASSERT_NE(ComboOf(2), nullptr);
            selectItem(ComboOf(2), 1);
            Type(3, "08080");
            EXPECT_TRUE(screenshot(panel->EditsPanel->ParentForm(), ::testing::TempDir() + "update_server_add.png"));
        }));
    });
    EXPECT_EQ(Sets(UpdateServers), (std::vector<std::string>{"5.10.1.1.1.255.255.255.0.2.8080=4"}));
}

TEST_F(RowDialogs, EmptiedNumberOfTheSingleWritableRowIsRefused) {
    MessageBoxResponder boxes;
    boxes.expect(EmptyItems);
    Open("DatabaseTable1Click", [&] {
        EXPECT_FALSE(Edit(0, [&] {
            EXPECT_FALSE(BoxOf(1)->Visible()) << "the single writable row has no box";
            EXPECT_EQ(EditOf(1)->Text(), "1");
            Type(1, "");
        }));
    });
    EXPECT_TRUE(Sets(MacDatabase).empty());
}

TEST_F(RowDialogs, RefusedNumberGivesWayToTheSwitchsValue) {
    MessageBoxResponder boxes;
    boxes.expect(" Please enter a number between 1 and 4094!");
    Open("DatabaseTable1Click", [&] {
        EXPECT_TRUE(Edit(1, [&] {
            TypeAndLeave(1, "4095");
            EXPECT_EQ(EditOf(1)->Text(), "20");
        }));
    });
    EXPECT_EQ(Sets(MacDatabase), (std::vector<std::string>{"5.0.64.140.162.23.110=20"}));
}

// A write started while the focus is still in the edit (a key that presses
// the button, not a click that takes the focus first) meets the dialog's
// own check of the typed number: nothing is sent and the dialog stays open.
TEST_F(RowDialogs, NumberTypedIsCheckedWhenTheWriteStartsFromTheEdit) {
    MessageBoxResponder boxes;
    boxes.expect(" Please enter a number between 1 and 4094!");
    Open("DatabaseTable1Click", [&] {
        selectItem(Table()->ListViewPanel->ListView, 1);
        whileModal([&] { click(Table()->CtrlBtnPanel->EditBtn); },
                   [&](TForm& dialog) {
                       focus(EditOf(1));
                       Type(1, "4095");
                       ASSERT_TRUE(EditOf(1)->Focused());
                       panel->EditsPanel->HostPanel()->CtrlBtnPanel->SetCheckedBtn->Click();
                       EXPECT_EQ(dialog.ModalResult(), mrNone);
                       dialog.Close();
                   });
        EXPECT_TRUE(WaitRead());
    });
    EXPECT_TRUE(Sets(MacDatabase).empty());
}

TEST_F(RowDialogs, RefusedNumberOnAScalarPageGivesWayToTheSwitchsValue) {
    MessageBoxResponder boxes;
    boxes.expect(" Please enter a number between 5 and 300!");
    Open("VPACControl1Click", [&] {
        const std::string shown = EditOf(5)->Text();
        ASSERT_FALSE(shown.empty());
        TypeAndLeave(5, "400");
        EXPECT_EQ(EditOf(5)->Text(), shown);
    });
}

} // namespace generic_row_dialogs_test
