// What the windows answer while their data is still being read (the first
// object they read answers late, or not before the test lets it). A
// port-list table window refuses the buttons its rules name with its own
// words, refuses or ignores Refresh while the read goes on to its end, and
// refuses closing only where its rules say so; so do the hand-made table
// windows that keep a ready flag.
// A settings window ignores Refresh until its read has ended and refuses
// Set meanwhile with a box, its fields keeping what was typed (the read's
// end would put the switch's values over what a later write collects).
// Nothing is written meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "PageAgent.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/BoundTableForm.h"
#include "gui/PageReadiness.h"
#include "gui/PortListTableForm.h"
#include "gui/ScalarSettingsForm.h"
#include "pages/layer2/AggregatorPortTableForm.h"
#include "pages/layer2/LLDPDot1ConfigForm.h"
#include "pages/layer2/LLDPLocSysDataForm.h"
#include "pages/layer2/LLDPPortConfigForm.h"
#include "pages/layer2/LLDP_Management_Address.h"
#include "pages/layer2/MulticastFilterInformationForm.h"
#include "pages/layer2/NLBMulticastFDBForm.h"
#include "pages/layer2/SnoopingMulticastVlanForm.h"
#include "pages/layer2/SnoopingRouterPortsForm.h"
#include "pages/layer2/SnoopingStaticGroupForm.h"
#include "pages/layer2/SpanningTreeAlgorithmForm.h"
#include "pages/layer2/UnicastFilterInformationForm.h"
#include "pages/layer2/VLanPortInfomationForm.h"
#include "pages/layer2/VlanStaticForm.h"
#include "pages/layer3/ARPIPV6ControlForm.h"
#include "pages/layer3/DHCPOption82Form.h"
#include "pages/layer3/DHCPRelayOption61Form.h"
#include "pages/layer3/EntryListForm.h"
#include "pages/layer3/IpCtrlForm.h"
#include "pages/layer3/IpStaticRouteForm.h"
#include "pages/layer3/Ipv6StaticRouteForm.h"
#include "pages/layer3/PIMmgmtInform.h"
#include "pages/management/TSMTPControlForm.h"
#include "pages/management/TTCPWEBForm.h"
#include "pages/monitoring/TEquipmentBasicInfoForm.h"
#include "pages/monitoring/TMirrorGroupForm.h"
#include "pages/monitoring/TProbeBasicInformationForm.h"
#include "pages/monitoring/TRSPANForm.h"
#include "pages/qos/PBridgeConfigForm.h"
#include "pages/security/PortSecurityGlobalSettingsForm.h"
#include "pages/security/SSLManagementForm.h"
#include "pages/security/TrafficSegmentationForm.h"
#include "pages/security/WardexCtrlForm.h"
#include "pages/system/CurrentTimeForm.h"
#include "pages/system/LogSaveControlForm.h"
#include "pages/system/TimeRangeForm.h"
#include "vcl/Testing.h"

namespace read_refusal_test {

using namespace guitest;
using namespace vcl::testing;

// The window under test is opened against the whole switch's data, with
// the given fault on the object it reads first.
template <class Window> class SlowReadFixture : public WindowFixture<Window> {
public:
    SlowReadFixture(const std::string& fault, std::function<std::unique_ptr<Window>(MainServices&)> open)
        : WindowFixture<Window>(SwitchData("fault " + fault + "\n"), [this, open] { return open(main); }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    // The window goes before the services it holds on to.
    ~SlowReadFixture() override { this->form.reset(); }

    FakeMainServices main;
};

using TableOpener = std::function<std::unique_ptr<TPortListTableForm>(MainServices&)>;

template <class Window, class Descriptor> TableOpener TableWith(const Descriptor* descriptor) {
    return [descriptor](MainServices& main) { return std::make_unique<Window>(nullptr, main, descriptor); };
}

template <class Window> TableOpener Table() {
    return [](MainServices& main) { return std::make_unique<Window>(nullptr, main); };
}

constexpr const char* NotComplete = "Get data not complete";

// What a table window answers while its list is read; nullptr: the button
// is not refused (Refresh is then ignored, the others write as usual).
struct TableCase {
    const char* name;
    TableOpener open;
    const char* slowColumn;
    const char* refresh;
    const char* add;
    const char* set;
    const char* remove;
    // Whether closing is refused with "Get data not complete".
    bool keepsOpen;
    // Typed into the key edits before Add, where the window checks the keys
    // before it looks at the read.
    std::vector<const char*> addKeys = {};
};

const TableCase Tables[] = {
    {"MirrorGroup", Table<TMirrorGroupForm>(), "1.3.6.1.4.1.64223.11.118.3.2.10.5.1.2", nullptr, NotComplete,
     NotComplete, NotComplete, true},
    {"Rspan", Table<TRSPANForm>(), "1.3.6.1.4.1.64223.12.68.3.1.1.2", nullptr, NotComplete, NotComplete, NotComplete,
     true},
    {"IgmpMulticastVlan", TableWith<TSnoopingMulticastVlanForm>(&IGMPMulticastVlans), "1.3.6.1.4.1.64223.12.64.3.1.1.2",
     nullptr, NotComplete, NotComplete, NotComplete, true},
    {"MldMulticastVlan", TableWith<TSnoopingMulticastVlanForm>(&MLDMulticastVlans), "1.3.6.1.4.1.64223.12.64.3.4.1.2",
     nullptr, NotComplete, NotComplete, NotComplete, true},
    {"StaticVlan", Table<TVlanStaticForm>(), "1.3.6.1.2.1.17.7.1.4.3.1.1", nullptr, NotComplete, NotComplete,
     NotComplete, true},
    {"VlanPortInformation", Table<TVLanPortInfomationForm>(), "1.3.6.1.2.1.17.7.1.4.5.1.1", "Refresh Not Complete",
     nullptr, "Refresh Not Complete", nullptr, false},
    // An Add with empty keys asks for them first, also while the list is read.
    {"NlbMulticastFdb", Table<TNLBMulticastFDBForm>(), "1.3.6.1.4.1.64223.12.77.3.2.1.3", nullptr,
     "Please input VLAN ID and MAC Address.", nullptr, NotComplete, false},
    {"MulticastFilter", Table<TMulticastFilterInformationForm>(), "1.3.6.1.2.1.17.7.1.3.2.1.3", nullptr, NotComplete,
     NotComplete, nullptr, false},
    // With its keys typed, Add is refused while the list is read.
    {"UnicastFilter",
     Table<TUnicastFilterInformationForm>(),
     "1.3.6.1.2.1.17.7.1.3.1.1.3",
     nullptr,
     "Get data not complete.",
     nullptr,
     nullptr,
     false,
     {"20", "001B7A430120"}},
    {"IgmpRouterPorts", TableWith<TSnoopingRouterPortsForm>(&IGMPRouterPorts), "1.3.6.1.4.1.64223.12.73.3.1.4.1.5",
     nullptr, nullptr, NotComplete, nullptr, true},
    {"MldRouterPorts", TableWith<TSnoopingRouterPortsForm>(&MLDRouterPorts), "1.3.6.1.4.1.64223.12.73.3.2.4.1.5",
     nullptr, nullptr, NotComplete, nullptr, true},
    {"IgmpStaticGroups", TableWith<TSnoopingStaticGroupForm>(&IGMPStaticGroups), "1.3.6.1.4.1.64223.12.73.3.1.2.1.2",
     nullptr, NotComplete, NotComplete, NotComplete, true},
    {"MldStaticGroups", TableWith<TSnoopingStaticGroupForm>(&MLDStaticGroups), "1.3.6.1.4.1.64223.12.73.3.2.2.1.2",
     nullptr, NotComplete, NotComplete, NotComplete, true},
    {"TrafficSegmentation", Table<TTrafficSegmentationForm>(), "1.3.6.1.4.1.64223.11.118.3.2.14.1.1.2",
     "Refresh not complete", nullptr, "Refresh not complete", nullptr, false},
    {"LldpPortConfiguration", TableWith<TLLDPPortConfigForm>(&LldpPortConfiguration), "1.0.8802.1.1.2.1.1.6.1.2",
     NotComplete, nullptr, NotComplete, nullptr, false},
    {"LldpDot3PortConfiguration", TableWith<TLLDPPortConfigForm>(&LldpDot3PortConfiguration),
     "1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", NotComplete, nullptr, NotComplete, nullptr, false},
    {"LldpDot1Protocol", TableWith<TLLDPDot1ConfigForm>(&LldpDot1ProtocolTx), "1.0.8802.1.1.2.1.5.32962.1.1.4.1.1",
     "Get data not complete!", nullptr, NotComplete, nullptr, false},
    {"LldpDot1ProtocolVlan", TableWith<TLLDPDot1ConfigForm>(&LldpDot1ProtocolVlanTx),
     "1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", "Get data not complete!", nullptr, NotComplete, nullptr, false},
    {"LldpDot1VlanName", TableWith<TLLDPDot1ConfigForm>(&LldpDot1VlanNameTx), "1.0.8802.1.1.2.1.5.32962.1.1.2.1.1",
     "Get data not complete!", nullptr, NotComplete, nullptr, false},
    {"LldpManagementAddress", Table<TLLDP_Management_Address>(), "1.0.8802.1.1.2.1.1.7.1.1", "Get data not complete!",
     nullptr, NotComplete, nullptr, false},
    {"AggregatorPortTable", Table<TAggregatorPortTableForm>(), "1.2.840.802.10006.300.43.1.2.1.1.2", nullptr, nullptr,
     NotComplete, nullptr, true},
};

// The first request of a read that touches the slow column is answered,
// the later ones wait while the agent holds them: the read is surely out,
// with its first row shown, until the test releases it.
class TableWindowTest : public SlowReadFixture<TPortListTableForm>, public ::testing::WithParamInterface<TableCase> {
protected:
    TableWindowTest() : SlowReadFixture("hold:1@" + std::string(GetParam().slowColumn), GetParam().open) {}
    int Walks() const { return agent.Count("get-next") + agent.Count("get-bulk"); }
    // Refresh pressed, unless a held read already runs, and the first row of
    // the read shown.
    void ReadAgain() {
        if (form->Readiness->DataComplete()) {
            agent.Hold();
            click(form->RefreshBtn);
        }
        ASSERT_FALSE(form->Readiness->DataComplete());
        ASSERT_TRUE(waitUntil([&] { return form->ListView1->Items()->Count() > 0; }, vcl::testing::ReplyLimitMs));
        ASSERT_FALSE(form->Readiness->DataComplete()) << "the read ended before a button was pressed";
    }
    // The held read goes on to its end.
    bool ReleaseAndWaitReady() {
        agent.Release();
        return WaitReady();
    }
    // The button pressed on a row already shown (or with none selected)
    // while the read runs: the window's words, and no request of its own.
    void PressRefused(void (TPortListTableForm::*press)(TObject*), const char* message, bool onRow) {
        if (!message)
            return;
        SCOPED_TRACE(message);
        ReadAgain();
        form->ListView1->SetSelected(onRow ? form->ListView1->Items()->Item(0) : nullptr);
        if (!onRow)
            for (std::size_t key = 0; key < GetParam().addKeys.size(); ++key)
                typeOver(form->KeyEdit(key), GetParam().addKeys[key]);
        MessageBoxResponder boxes;
        boxes.expect(message);
        (form.get()->*press)(nullptr);
    }
};

TEST_P(TableWindowTest, RefusedButtonsSayWhyAndWriteNothing) {
    PressRefused(&TPortListTableForm::SetBtnClick, GetParam().set, true);
    PressRefused(&TPortListTableForm::DeleteBtnClick, GetParam().remove, true);
    PressRefused(&TPortListTableForm::AddBtnClick, GetParam().add, false);
    ASSERT_TRUE(ReleaseAndWaitReady());
    agent.Settle();
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_P(TableWindowTest, RefreshDuringTheReadIsRefusedOrIgnored) {
    ReadAgain();
    const int walks = Walks();
    {
        MessageBoxResponder boxes;
        if (GetParam().refresh)
            boxes.expect(GetParam().refresh);
        click(form->RefreshBtn);
    }
    ASSERT_TRUE(ReleaseAndWaitReady());
    agent.Settle();
    // The running read went on to its end, not stopped for the refused press.
    EXPECT_GT(Walks(), walks);
    EXPECT_NE(Panel(), "Stop, SNMP Request is not active.");
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_P(TableWindowTest, ClosingDuringTheReadIsRefusedOnlyWhereTheWindowRefusesIt) {
    ReadAgain();
    {
        MessageBoxResponder boxes;
        if (GetParam().keepsOpen)
            boxes.expect(NotComplete);
        EXPECT_EQ(form->CloseQuery(), !GetParam().keepsOpen);
    }
    ASSERT_TRUE(ReleaseAndWaitReady());
}

INSTANTIATE_TEST_SUITE_P(Windows, TableWindowTest, ::testing::ValuesIn(Tables),
                         [](const auto& info) { return std::string(info.param.name); });

// A hand-made table window: its list and readiness, and the buttons it
// refuses while its list is read.
struct Refusal {
    std::function<void(TForm&)> press;
    bool onRow;
    const char* message;
};

struct HandMadeCase {
    const char* name;
    std::function<std::unique_ptr<TForm>()> open;
    std::function<TListView*(TForm&)> list;
    std::function<PageReadiness&(TForm&)> readiness;
    const char* slowColumn;
    std::vector<Refusal> refusals;
    bool keepsOpen;
};

template <class Window>
HandMadeCase HandMade(const char* name, const char* slowColumn, std::vector<Refusal> refusals, bool keepsOpen) {
    return {name,
            [] { return std::make_unique<Window>(nullptr); },
            [](TForm& form) { return static_cast<Window&>(form).ListView1; },
            [](TForm& form) -> PageReadiness& { return *static_cast<Window&>(form).Readiness; },
            slowColumn,
            std::move(refusals),
            keepsOpen};
}

template <class Window> std::function<void(TForm&)> Press(void (Window::*click)(TObject*)) {
    return [click](TForm& form) { (static_cast<Window&>(form).*click)(nullptr); };
}

// The first of an entry window's add modes.
std::function<void(TForm&)> AddEntry() {
    return [](TForm& form) { static_cast<TEntryListForm&>(form).ModeButtonClick(0); };
}

const HandMadeCase HandMadeWindows[] = {
    HandMade<TTimeRangeForm>("TimeRange", "1.3.6.1.4.1.64223.12.50.3.1.1.2",
                             {{Press(&TTimeRangeForm::btnSetClick), true, NotComplete},
                              {Press(&TTimeRangeForm::btnDeleteClick), true, NotComplete},
                              {Press(&TTimeRangeForm::btnAddClick), false, NotComplete}},
                             true),
    HandMade<TIpStaticRouteForm>("IpStaticRoute", "1.3.6.1.4.1.64223.11.118.3.3.2.5.1.3",
                                 {{Press<TEntryListForm>(&TEntryListForm::DeleteButtonClick), true, NotComplete},
                                  {AddEntry(), false, NotComplete}},
                                 true),
    HandMade<TIpv6StaticRouteForm>("Ipv6StaticRoute", "1.3.6.1.4.1.64223.12.26.3.1.1.4",
                                   {{Press<TEntryListForm>(&TEntryListForm::DeleteButtonClick), true, NotComplete}},
                                   false),
    HandMade<TIpCtrlForm>("IpControl", "1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.3",
                          {{Press(&TIpCtrlForm::btnDelClick), true, NotComplete}}, true),
    HandMade<TARPIPV6ControlForm>("Ipv6Neighbour", "1.3.6.1.4.1.64223.12.26.4.1.1.3",
                                  {{Press<TEntryListForm>(&TEntryListForm::DeleteButtonClick), true, NotComplete}},
                                  false),
};

class HandMadeWindowTest : public ::testing::TestWithParam<HandMadeCase> {
protected:
    HandMadeWindowTest() : agent(SwitchData("fault delay:100@" + std::string(GetParam().slowColumn) + "\n")) {}
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = GetParam().open();
        ShowWindow(*form);
    }
    PageReadiness& Readiness() const { return GetParam().readiness(*form); }
    TListView* List() const { return GetParam().list(*form); }
    bool WaitReady() const {
        return waitUntil([&] { return Readiness().DataComplete(); }, vcl::testing::ReplyLimitMs);
    }
    // A read running, and its first row shown.
    void ReadRunning() const {
        if (Readiness().DataComplete())
            Readiness().Read();
        ASSERT_TRUE(waitUntil([&] { return List()->Items()->Count() > 0; }, vcl::testing::ReplyLimitMs));
        ASSERT_FALSE(Readiness().DataComplete()) << "the read ended before a button was pressed";
    }

    PageAgent agent;
    std::unique_ptr<TForm> form;
};

TEST_P(HandMadeWindowTest, RefusedButtonsSayWhyAndWriteNothing) {
    for (const Refusal& refusal : GetParam().refusals) {
        ReadRunning();
        List()->SetSelected(refusal.onRow ? List()->Items()->Item(0) : nullptr);
        MessageBoxResponder boxes;
        boxes.expect(refusal.message);
        refusal.press(*form);
    }
    ASSERT_TRUE(WaitReady());
    agent.Settle();
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_P(HandMadeWindowTest, ClosingDuringTheReadIsRefusedOnlyWhereTheWindowRefusesIt) {
    ReadRunning();
    {
        MessageBoxResponder boxes;
        if (GetParam().keepsOpen)
            boxes.expect(NotComplete);
        EXPECT_EQ(form->CloseQuery(), !GetParam().keepsOpen);
    }
    ASSERT_TRUE(WaitReady());
}

INSTANTIATE_TEST_SUITE_P(Windows, HandMadeWindowTest, ::testing::ValuesIn(HandMadeWindows),
                         [](const auto& info) { return std::string(info.param.name); });

using SettingsOpener = std::function<std::unique_ptr<TScalarSettingsForm>(MainServices&)>;

template <class Window> SettingsOpener Settings() {
    return [](MainServices&) { return std::make_unique<Window>(nullptr); };
}

struct SettingsCase {
    const char* name;
    SettingsOpener open;
    const char* slowObject;
};

const SettingsCase SettingsWindows[] = {
    {"EquipmentBasicInformation", Settings<TEquipmentBasicInfoForm>(), "1.3.6.1.4.1.64223.12.11.1.1"},
    {"ProbeBasicInformation", Settings<TProbeBasicInformationForm>(), "1.3.6.1.2.1.16.19.1"},
    {"Smtp", Settings<TSMTPControlForm>(), "1.3.6.1.4.1.64223.12.29.1.1"},
    {"TcpWeb", Settings<TTCPWEBForm>(), "1.3.6.1.4.1.64223.11.118.3.2.1.2.14.1"},
    {"PimTimers", Settings<TPIMmgmtInform>(), "1.3.6.1.4.1.64223.12.52.2.1"},
    {"DhcpOption82", Settings<TDHCPOption82Form>(), "1.3.6.1.4.1.64223.12.42.3.2.1"},
    {"DhcpOption61", Settings<TDHCPRelayOption61Form>(), "1.3.6.1.4.1.64223.12.42.3.4.1"},
    {"LldpLocalSystem", Settings<TLLDPLocSysDataForm>(), "1.0.8802.1.1.2.1.3.1"},
    {"SpanningTreeAlgorithm", Settings<TSpanningTreeAlgorithmForm>(), "1.3.6.1.4.1.64223.12.15.1.1"},
    {"LogSaveControl", Settings<TLogSaveControlForm>(), "1.3.6.1.4.1.64223.12.12.3.1"},
    {"CurrentTime", Settings<TCurrentTimeForm>(), "1.3.6.1.4.1.64223.12.10.1"},
    {"BridgeConfiguration", Settings<TPBridgeConfigForm>(), "1.3.6.1.2.1.17.6.1.1.2"},
    {"PortSecurityGlobal", Settings<TPortSecurityGlobalSettingsForm>(), "1.3.6.1.4.1.64223.12.63.1.1"},
    {"Wardex", Settings<TWardexCtrlForm>(), "1.3.6.1.4.1.64223.12.19.2.1"},
    {"SslManagement", Settings<TSSLManagementForm>(), "1.3.6.1.4.1.64223.12.7.1.1"},
};

class SettingsWindowTest : public SlowReadFixture<TScalarSettingsForm>,
                           public ::testing::WithParamInterface<SettingsCase> {
protected:
    SettingsWindowTest() : SlowReadFixture("delay:100@" + std::string(GetParam().slowObject), GetParam().open) {}
    // The gets that Refresh sends, and every press meanwhile, counted once
    // the read has ended.
    int GetsOfARead(const std::function<void()>& meanwhile) {
        const int before = agent.Count("get");
        click(form->GetButton);
        EXPECT_FALSE(form->Readiness->DataComplete());
        meanwhile();
        EXPECT_TRUE(WaitReady());
        agent.Settle();
        return agent.Count("get") - before;
    }
};

TEST_P(SettingsWindowTest, RefreshDuringTheReadIsIgnoredAndSetRefusedWithABox) {
    const int alone = GetsOfARead([] {});
    const int pressed = GetsOfARead([&] {
        MessageBoxResponder boxes;
        // A window that shows its settings only has no Set.
        if (form->SetButton)
            boxes.expect(PageReadiness::StillWaiting);
        form->GetButtonClick(nullptr);
        form->SetButtonClick(nullptr);
    });
    EXPECT_EQ(pressed, alone);
    EXPECT_EQ(agent.Count("set"), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, SettingsWindowTest, ::testing::ValuesIn(SettingsWindows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace read_refusal_test
