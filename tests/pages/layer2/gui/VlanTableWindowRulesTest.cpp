// What the VLAN and filtering table windows do around their reads, each as
// its own window has it: a Stop button or none, Refresh emptying the entry,
// Delete with or without a question, and the answer of a button pressed
// while the list is still being read, which then writes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FakeMainServices.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/StackingPortUitForm.h"
#include "pages/layer2/AggregatorPortTableForm.h"
#include "pages/layer2/MulticastFilterInformationForm.h"
#include "pages/layer2/MulticastForwardingInformationForm.h"
#include "pages/layer2/NLBMulticastFDBForm.h"
#include "pages/layer2/PrivateVLANForm.h"
#include "pages/layer2/ProtocolVLANGroupForm.h"
#include "pages/layer2/SecondaryVlanForm.h"
#include "pages/layer2/TpGroupDestinationForwardedForm.h"
#include "pages/layer2/UnicastFilterInformationForm.h"
#include "pages/layer2/VLanCurrentTableForm.h"
#include "pages/layer2/VLanPortInfomationForm.h"
#include "pages/layer2/VlanStaticForm.h"

namespace vlan_table_window_rules_test {

using namespace guitest;
using namespace vcl::testing;

using Opener = std::function<std::unique_ptr<TPortListTableForm>(MainServices&)>;

template <class Window> Opener Open() {
    return [](MainServices& main) { return std::make_unique<Window>(nullptr, main); };
}

struct WindowCase {
    const char* name;
    Opener open;
    bool stop;
    // The caption over the row counter, nullptr for none.
    const char* counter;
};

const WindowCase Windows[] = {
    {"VlanStatic", Open<TVlanStaticForm>(), true, "Samples"},
    {"VLanCurrentTable", Open<TVLanCurrentTableForm>(), false, "Samples"},
    {"VLanPortInfomation", Open<TVLanPortInfomationForm>(), false, "Samples"},
    {"UnicastFilter", Open<TUnicastFilterInformationForm>(), false, "Samples"},
    {"MulticastFilter", Open<TMulticastFilterInformationForm>(), false, "Samples"},
    {"MulticastForwarding", Open<TMulticastForwardingInformationForm>(), false, nullptr},
    {"TpGroupDestinationForwarded", Open<TTpGroupDestinationForwardedForm>(), false, nullptr},
    {"NLBMulticastFDB", Open<TNLBMulticastFDBForm>(), false, "Samples"},
    {"PrivateVLAN", Open<TPrivateVLANForm>(), false, "Sample"},
    {"SecondaryVlan", Open<TSecondaryVlanForm>(), false, "Sample"},
    {"ProtocolVLANGroup", Open<TProtocolVLANGroupForm>(), false, "Samples"},
    {"AggregatorPortTable", Open<TAggregatorPortTableForm>(), true, "Samples"},
};

struct DeleteCase {
    const char* name;
    Opener open;
    // The question asked first, nullptr for none.
    const char* question;
};

const DeleteCase Deletes[] = {
    {"VlanStatic", Open<TVlanStaticForm>(), nullptr},
    {"UnicastFilter", Open<TUnicastFilterInformationForm>(), "Are you sure to delete it?"},
    {"MulticastFilter", Open<TMulticastFilterInformationForm>(), "Are you sure to delete it?"},
    {"NLBMulticastFDB", Open<TNLBMulticastFDBForm>(), nullptr},
    {"PrivateVLAN", Open<TPrivateVLANForm>(), nullptr},
    {"SecondaryVlan", Open<TSecondaryVlanForm>(), nullptr},
    {"ProtocolVLANGroup", Open<TProtocolVLANGroupForm>(), nullptr},
};

// A table window of the single switch, opened by the case's function.
template <class Case> class TableWindowTest : public WindowFixture<TPortListTableForm>,
                                              public ::testing::WithParamInterface<Case> {
public:
    explicit TableWindowTest(const std::string& extra = "")
        : WindowFixture<TPortListTableForm>(SwitchData(extra), [this] { return this->GetParam().open(main); }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    ~TableWindowTest() override { form.reset(); }

    bool EntryEmpty() const {
        for (TWinControl* control : form->KeyControls)
            if (!ControlEmpty(control))
                return false;
        for (TWinControl* control : form->FieldControls)
            if (!ControlEmpty(control))
                return false;
        for (TStackingPortUitForm* picker : form->PortPickers)
            if (picker->CountCheckedPorts() > 0)
                return false;
        return true;
    }

    FakeMainServices main;

private:
    static bool ControlEmpty(const TWinControl* control) {
        if (const auto* combo = dynamic_cast<const TComboBox*>(control))
            return combo->ItemIndex() < 0 || combo->Text().empty();
        return static_cast<const TEdit*>(control)->Text().empty();
    }
};

using WindowRulesTest = TableWindowTest<WindowCase>;

TEST_P(WindowRulesTest, HasAStopButtonOnlyWhereTheWindowHasOne) {
    EXPECT_EQ(form->StopBtn->Visible(), GetParam().stop);
}

TEST_P(WindowRulesTest, CaptionsItsCounterAsTheWindowDoes) {
    const char* caption = GetParam().counter;
    EXPECT_EQ(form->CounterLabel->Visible(), caption != nullptr);
    EXPECT_EQ(form->CounterLabel->Caption(), caption ? caption : "");
}

TEST_P(WindowRulesTest, RefreshEmptiesTheEntryAndOffersAdd) {
    ASSERT_GT(form->ListView1->Items()->Count(), 0);
    selectItem(form->ListView1, 0);
    click(form->RefreshBtn);
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_TRUE(EntryEmpty());
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(EntryEmpty());
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    EXPECT_TRUE(form->AddBtn->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowRulesTest, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.name); });

using DeleteTest = TableWindowTest<DeleteCase>;

TEST_P(DeleteTest, AsksOnlyWhereTheWindowAsks) {
    selectItem(form->ListView1, form->ListView1->Items()->Count() - 1);
    MessageBoxResponder boxes;
    if (GetParam().question)
        boxes.expect(GetParam().question, mrOk);
    click(form->DeleteBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, DeleteTest, ::testing::ValuesIn(Deletes),
                         [](const auto& info) { return std::string(info.param.name); });

// A button pressed while the list is read (the agent holds the replies about
// the table's first column until the test lets them go) and the entry it
// finds.
struct BusyCase {
    const char* name;
    Opener open;
    const char* slowColumn;
    TButton* TPortListTableForm::*button;
    const char* keys[2];
    const char* message;
};

const BusyCase BusyButtons[] = {
    {"VlanStaticAdd",
     Open<TVlanStaticForm>(),
     "1.3.6.1.2.1.17.7.1.4.3.1.1",
     &TPortListTableForm::AddBtn,
     {"30", nullptr},
     "Get data not complete"},
    {"UnicastFilterAdd",
     Open<TUnicastFilterInformationForm>(),
     "1.3.6.1.2.1.17.7.1.3.1.1.3",
     &TPortListTableForm::AddBtn,
     {"30", "001B7A431004"},
     "Get data not complete."},
    {"MulticastFilterAdd",
     Open<TMulticastFilterInformationForm>(),
     "1.3.6.1.2.1.17.7.1.3.2.1.3",
     &TPortListTableForm::AddBtn,
     {"30", "01005E010104"},
     "Get data not complete"},
    {"NLBMulticastFDBAdd",
     Open<TNLBMulticastFDBForm>(),
     "1.3.6.1.4.1.64223.12.77.3.2.1.2",
     &TPortListTableForm::AddBtn,
     {"30", "02BF0A001E01"},
     "Get data not complete."},
    {"VLanPortInfomationRefresh",
     Open<TVLanPortInfomationForm>(),
     "1.3.6.1.2.1.17.7.1.4.5.1.1",
     &TPortListTableForm::RefreshBtn,
     {nullptr, nullptr},
     "Refresh Not Complete"},
};

class BusyButtonTest : public TableWindowTest<BusyCase> {
protected:
    BusyButtonTest() : TableWindowTest("fault hold@" + std::string(GetParam().slowColumn) + "\n") {}
};

TEST_P(BusyButtonTest, ABusyWindowSaysSoAndWritesNothing) {
    const BusyCase& c = GetParam();
    agent.Hold();
    click(form->RefreshBtn);
    ASSERT_FALSE(form->Readiness->DataComplete());
    for (std::size_t key = 0; key < 2; ++key)
        if (c.keys[key])
            typeText(form->KeyEdit(key), c.keys[key]);
    for (TStackingPortUitForm* picker : form->PortPickers)
        (*picker->PortBoxes)[6]->SetChecked(true);
    const int walks = agent.Count("get-next") + agent.Count("get-bulk");
    {
        MessageBoxResponder boxes;
        boxes.expect(c.message);
        click((*form).*c.button);
    }
    agent.Release();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(agent.Count("set"), 0);
    // The walk ran to its end: nothing stopped it for the refused button.
    EXPECT_NE(form->StatusBar1->Panels()->Items(0)->Text(), "Stop, SNMP Request is not active.");
    EXPECT_GT(agent.Count("get-next") + agent.Count("get-bulk"), walks);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BusyButtonTest, ::testing::ValuesIn(BusyButtons),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace vlan_table_window_rules_test
