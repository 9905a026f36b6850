// The LLDP port configuration windows against kswsim with the switch's data:
// the TLV bits listed as names (from the first octet, whatever the value's
// length), the names edit changed only through its check-box dialog, Set
// writing the selected port's row with the TLVs as one octet and reading
// again from the write's completion, and a refused write named in the
// status line.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "ShotChecks.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "gui/PageReadiness.h"
#include "pages/layer2/LLDPPortConfigForm.h"

namespace lldp_port_config_form_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

using Texts = std::vector<std::string>;

class LldpPortWindowTest : public WindowFixture<TLLDPPortConfigForm> {
protected:
    LldpPortWindowTest(const LldpPortConfigDescriptor& descriptor, const std::string& extra)
        : WindowFixture<TLLDPPortConfigForm>(SwitchData(extra), [this, &descriptor] {
              return std::make_unique<TLLDPPortConfigForm>(nullptr, main, &descriptor);
          }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    ~LldpPortWindowTest() override { form.reset(); }

    std::string Cell(int row, int column) const {
        TListItem* item = form->ListView1->Items()->Item(row);
        return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
    }
    // Opens the dialog on the selected row, runs the look inside it.
    void InDialog(const std::function<void(TLLDPPortConfigurationForm& dialog)>& look) {
        whileModal([&] { click(form->TLVsEdit); }, [&](TForm&) { look(*form->Dialog); });
    }

    FakeMainServices main;
};

constexpr const char* PortPrefix = "1.0.8802.1.1.2.1.1.6.1.";

class LldpPortConfigTest : public LldpPortWindowTest {
protected:
    // Port 3 holds a value of two octets: its first octet names the TLVs.
    explicit LldpPortConfigTest(const std::string& extra = "")
        : LldpPortWindowTest(LldpPortConfiguration, "1.0.8802.1.1.2.1.1.6.1.4.3 OctetString 0x4000\n" + extra) {}
};

TEST_F(LldpPortConfigTest, ListsTheTlvsAsNames) {
    const struct {
        int row;
        const char* names;
    } cases[] = {
        {0, " Port Description,System Name,System Description,System Capabilities"},
        {1, " System Name"},
        {2, " System Name"},
        {3, " "},
        {4, " System Name,System Capabilities"},
    };
    ASSERT_EQ(form->ListView1->Items()->Count(), 12);
    for (const auto& c : cases)
        EXPECT_EQ(Cell(c.row, 3), c.names) << c.row;
    EXPECT_EQ(Cell(0, 1), "txAndrx");
    EXPECT_EQ(form->Counter->Caption(), "12");
}

TEST_F(LldpPortConfigTest, SetWritesTheChosenTlvsAsOneOctetAndReadsAgain) {
    selectItem(form->ListView1, 1);
    EXPECT_EQ(form->TLVsEdit->Text(), " System Name");
    EXPECT_TRUE(form->TLVsEdit->ReadOnly());
    InDialog([](TLLDPPortConfigurationForm& dialog) {
        ASSERT_EQ(dialog.Boxes.size(), 4u);
        EXPECT_EQ(dialog.Caption(), "Port Configuration Table Setting: 127.0.0.1");
        EXPECT_FALSE(dialog.Boxes[0]->Checked());
        EXPECT_TRUE(dialog.Boxes[1]->Checked());
        dialog.Boxes[0]->SetChecked(true);
        dialog.Boxes[3]->SetChecked(true);
        click(dialog.SetButton);
    });
    EXPECT_EQ(form->TLVsEdit->Text(), " Port Description,System Name,System Capabilities");
    selectItem(static_cast<TComboBox*>(form->FieldControls[0]), 3);
    const int reads = agent.Count("get-next") + agent.Count("get-bulk");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, PortPrefix), (Texts{"2.2=4 4.2=D0"})) << "the notification left as read";
    EXPECT_GT(agent.Count("get-next") + agent.Count("get-bulk"), reads);
    EXPECT_EQ(Cell(1, 3), " Port Description,System Name,System Capabilities");
    EXPECT_EQ(Cell(1, 1), "disabled");
    EXPECT_EQ(Panel().find("not written"), std::string::npos) << Panel();
}

TEST_F(LldpPortConfigTest, TheDialogsCloseKeepsTheNamesAndForgetsItsTicks) {
    selectItem(form->ListView1, 2);
    InDialog([](TLLDPPortConfigurationForm& dialog) {
        dialog.Boxes[2]->SetChecked(true);
        click(dialog.CloseButton);
    });
    EXPECT_EQ(form->TLVsEdit->Text(), " System Name");
    InDialog([](TLLDPPortConfigurationForm& dialog) {
        EXPECT_FALSE(dialog.Boxes[2]->Checked());
        click(dialog.CloseButton);
    });
    // Typing does not change the names: the edit only shows them.
    typeText(form->TLVsEdit, "xyz");
    EXPECT_EQ(form->TLVsEdit->Text(), " System Name");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, PortPrefix), Texts{}) << "nothing changed";
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
}

// Another manager turns port 2's notification off after the window read it;
// the user then changes the port's administration state alone: Set writes
// that, and the notification stays as the other manager left it.
TEST_F(LldpPortConfigTest, SetWritesOnlyWhatTheUserChanged) {
    selectItem(form->ListView1, 1);
    ASSERT_EQ(Cell(1, 2), "true");
    agent.Faults({"value 1.0.8802.1.1.2.1.1.6.1.3.2 Integer 2"});
    auto* state = static_cast<TComboBox*>(form->FieldControls[0]);
    selectItem(state, state->Items()->IndexOf("disabled"));
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, PortPrefix), (Texts{"2.2=4"}));
    EXPECT_EQ(Cell(1, 1), "disabled");
    EXPECT_EQ(Cell(1, 2), "false");
}

class RefusedLldpPortConfigTest : public LldpPortConfigTest {
protected:
    // The agent keeps port 1 in LLDP.
    RefusedLldpPortConfigTest()
        : LldpPortConfigTest("1.3.6.1.4.1.64223.99.1.0 Integer 4\n"
                             "rule 1.0.8802.1.1.2.1.1.6.1.2.1 != 1.3.6.1.4.1.64223.99.1.0\n") {}
};

TEST_F(RefusedLldpPortConfigTest, ARefusedWriteIsNamedAndTheWindowStaysUsable) {
    // The refusal comes in a box as well as in the status line.
    vcl::testing::MessageBoxResponder boxes;
    boxes.expect("Port configuration not written: (SNMP) Cannot create/set variable, Inconsistent Value!");
    selectItem(form->ListView1, 0);
    selectItem(static_cast<TComboBox*>(form->FieldControls[0]), 3);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_NE(Panel().find("Port configuration not written: "), std::string::npos) << Panel();
    EXPECT_EQ(Cell(0, 1), "txAndrx");
    selectItem(form->ListView1, 1);
    selectItem(static_cast<TComboBox*>(form->FieldControls[0]), 3);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Panel().find("not written"), std::string::npos) << Panel();
    EXPECT_EQ(Sets(agent, PortPrefix).size(), 2u);
}

class LldpDot3PortConfigTest : public LldpPortWindowTest {
protected:
    LldpDot3PortConfigTest() : LldpPortWindowTest(LldpDot3PortConfiguration, "") {}
};

// Another manager changes port 5's TLVs after the window read them; Edit
// with the names left as shown writes nothing, says so and reads again: the
// list then shows the other manager's TLVs.
TEST_F(LldpDot3PortConfigTest, EditWithNothingChangedWritesNothingAndReadsAgain) {
    selectItem(form->ListView1, 4);
    ASSERT_EQ(Cell(4, 1), " macPhyConfigStatus,powerViaMDI");
    agent.Faults({"value 1.0.8802.1.1.2.1.5.4623.1.1.1.1.1.5 OctetString 0x10"});
    const int reads = agent.Count("get-next") + agent.Count("get-bulk");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, "1.0.8802.1.1.2.1.5.4623.1.1.1.1."), Texts{});
    EXPECT_GT(agent.Count("get-next") + agent.Count("get-bulk"), reads);
    EXPECT_NE(Panel().find(PageReadiness::NothingToSet), std::string::npos) << Panel();
    EXPECT_EQ(Cell(4, 1), " maxFrameSize");
}

TEST_F(LldpDot3PortConfigTest, ThePowerTlvPassesThroughTheDialogAndEditWritesTheTlvsAlone) {
    EXPECT_EQ(form->SetBtn->Caption(), "Edit");
    const struct {
        int row;
        const char* names;
    } cases[] = {
        {0, " macPhyConfigStatus,powerViaMDI,linkAggregation,maxFrameSize"},
        {1, " macPhyConfigStatus,linkAggregation"},
        {2, " powerViaMDI"},
        {3, " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cell(c.row, 1), c.names) << c.row;
    selectItem(form->ListView1, 4);
    EXPECT_EQ(form->TLVsEdit->Text(), " macPhyConfigStatus,powerViaMDI");
    InDialog([](TLLDPPortConfigurationForm& dialog) {
        EXPECT_EQ(dialog.Caption(), "LLDP Dot3 Port Configuration Table Setting: 127.0.0.1");
        EXPECT_TRUE(dialog.Boxes[0]->Checked());
        EXPECT_FALSE(dialog.Boxes[1]->Visible());
        dialog.Boxes[3]->SetChecked(true);
        click(dialog.SetButton);
    });
    EXPECT_EQ(form->TLVsEdit->Text(), " macPhyConfigStatus,powerViaMDI,maxFrameSize");
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, "1.0.8802.1.1.2.1.5.4623.1.1.1.1."), (Texts{"1.5=D0"}));
    EXPECT_EQ(Cell(4, 1), " macPhyConfigStatus,powerViaMDI,maxFrameSize");
}

// The TLV names edit has a line of its own between the list and the status
// line: the list leaves it the room and covers nothing.
void ExpectTheNamesEditBetweenTheListAndTheStatusLine(TLLDPPortConfigForm& form) {
    form.Show();
    const TEdit* names = form.TLVsEdit;
    EXPECT_GE(names->Top(), form.ListView1->Top() + form.ListView1->Height());
    EXPECT_LE(names->Top() + names->Height(), form.StatusBar1->Top());
}

TEST_F(LldpPortConfigTest, TheNamesEditStandsBetweenTheListAndTheStatusLine) {
    ExpectTheNamesEditBetweenTheListAndTheStatusLine(*form);
}

TEST_F(LldpDot3PortConfigTest, TheNamesEditStandsBetweenTheListAndTheStatusLine) {
    ExpectTheNamesEditBetweenTheListAndTheStatusLine(*form);
}

// The list shows the names of all four TLVs whole, within its own width:
// its columns take no more room than it has.
TEST_F(LldpDot3PortConfigTest, TheListShowsTheNamesOfEveryTlvWhole) {
    form->Show();
    TListView* list = form->ListView1;
    ASSERT_EQ(Cell(0, 1), " macPhyConfigStatus,powerViaMDI,linkAggregation,maxFrameSize");
    EXPECT_GE(freeColumnSpace(list), 0) << "columns " << shownColumnWidth(list, 0) << " + " << shownColumnWidth(list, 1)
                                        << " in " << columnRoom(list) << " text " << listTextWidth(list, Cell(0, 1))
                                        << " header " << listTextWidth(list, "Port Number");
    for (int row = 0; row < list->Items()->Count(); ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_TRUE(cellShownWhole(list, row, column)) << row << ", " << column;
    EXPECT_LE(form->ClientWidth(), 800) << "wider than a small screen";
}

TEST_F(LldpDot3PortConfigTest, Screenshot) {
    selectItem(form->ListView1, 0);
    form->Show();
    ExpectWholeWindowShot(*form, ShotPath("LLDPDot3PortConfigForm"));
    whileModal([&] { click(form->TLVsEdit); },
               [&](TForm& dialog) {
                   ExpectWholeWindowShot(dialog, ShotPath("LLDPDot3PortConfigurationForm"));
                   click(form->Dialog->CloseButton);
               });
}

TEST_F(LldpPortConfigTest, Screenshot) {
    selectItem(form->ListView1, 0);
    form->Show();
    ExpectWholeWindowShot(*form, ShotPath("LLDPPortConfigForm"));
    whileModal([&] { click(form->TLVsEdit); },
               [&](TForm& dialog) {
                   ExpectWholeWindowShot(dialog, ShotPath("LLDPPortConfigurationForm"));
                   click(form->Dialog->CloseButton);
               });
}

// A dialog the keys left open closes, so that the test goes on.
void CloseLeftOpen(TForm& dialog) {
    if (dialog.ModalResult() == mrNone)
        dialog.SetModalResult(mrCancel);
}

// A keyboard user alone: arrow keys choose the port in the list, Tab brings
// the focus to the names edit, the opener (Space or Enter) opens the
// dialog, Down moves to the next box shown, Space ticks it and Enter sets
// the names; Space on the write button writes them.
void ChooseTheSecondBoxByKeyboard(TLLDPPortConfigForm& form, int row, uint16_t opener) {
    form.Show();
    pressKey(form.ListView1, VK_HOME);
    for (int i = 0; i < row; ++i)
        pressKey(form.ListView1, VK_DOWN);
    ASSERT_TRUE(tabInto(form.TLVsEdit));
    whileModal([&] { pressKey(form.TLVsEdit, opener); },
               [&](TForm& dialog) {
                   EXPECT_TRUE(waitActive(&dialog));
                   pressKeyAtFocus(VK_DOWN);
                   pressKeyAtFocus(VK_SPACE);
                   pressKeyAtFocus(VK_RETURN);
                   EXPECT_EQ(dialog.ModalResult(), mrOk) << "Enter did not set the names";
                   CloseLeftOpen(dialog);
               });
}

// The bindings of one column in the SETs sent, each SET's on a line.
Texts ColumnBindings(const Texts& sets, const std::string& column) {
    Texts found;
    for (const std::string& set : sets) {
        std::istringstream bindings(set);
        std::string line;
        for (std::string binding; bindings >> binding;)
            if (binding.rfind(column, 0) == 0)
                line += (line.empty() ? "" : " ") + binding;
        found.push_back(line);
    }
    return found;
}

TEST_F(LldpPortConfigTest, TheTlvsAreChosenAndSetByKeyboard) {
    ChooseTheSecondBoxByKeyboard(*form, 3, VK_SPACE);
    EXPECT_EQ(form->TLVsEdit->Text(), " System Name");
    pressKey(form->SetBtn, VK_SPACE);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(ColumnBindings(Sets(agent, PortPrefix), "4."), (Texts{"4.4=40"}));
    EXPECT_EQ(Cell(3, 3), " System Name");
}

TEST_F(LldpDot3PortConfigTest, TheTlvsAreChosenAndEditedByKeyboard) {
    // Down passes over the hidden power box.
    ChooseTheSecondBoxByKeyboard(*form, 3, VK_RETURN);
    EXPECT_EQ(form->TLVsEdit->Text(), " linkAggregation");
    pressKey(form->SetBtn, VK_SPACE);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Sets(agent, "1.0.8802.1.1.2.1.5.4623.1.1.1.1."), (Texts{"1.4=20"}));
}

// Escape in the dialog, after a box was ticked, leaves the names, the
// switch and the dialog's next opening as they were.
TEST_F(LldpPortConfigTest, EscapeInTheDialogLeavesEverythingAsItWas) {
    form->Show();
    selectItem(form->ListView1, 1);
    ASSERT_TRUE(tabInto(form->TLVsEdit));
    whileModal([&] { pressKey(form->TLVsEdit, VK_SPACE); },
               [&](TForm& dialog) {
                   EXPECT_TRUE(waitActive(&dialog));
                   pressKeyAtFocus(VK_SPACE);
                   EXPECT_TRUE(form->Dialog->Boxes[0]->Checked());
                   pressKeyAtFocus(VK_ESCAPE);
                   EXPECT_EQ(dialog.ModalResult(), mrCancel) << "Escape did not close the dialog";
                   CloseLeftOpen(dialog);
               });
    EXPECT_EQ(form->TLVsEdit->Text(), " System Name");
    EXPECT_EQ(Cell(1, 3), " System Name");
    EXPECT_EQ(Sets(agent, PortPrefix), Texts{});
    InDialog([](TLLDPPortConfigurationForm& dialog) {
        EXPECT_FALSE(dialog.Boxes[0]->Checked());
        EXPECT_TRUE(dialog.Boxes[1]->Checked());
        pressKey(dialog.Boxes[1], VK_ESCAPE);
    });
}

} // namespace

} // namespace lldp_port_config_form_test
