// What the LLDP transmit windows and the 802.3ad port window answer while
// their list is still being read (the table's first column answers late):
// Refresh refused with the window's own words or ignored, Set on a row
// already shown refused with "Get data not complete", and closing refused
// only where the window refuses it. Nothing is written meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FakeMainServices.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/layer2/AggregatorPortTableForm.h"
#include "pages/layer2/LLDPDot1ConfigForm.h"
#include "pages/layer2/LLDPPortConfigForm.h"
#include "pages/layer2/LLDP_Management_Address.h"

namespace lldp_and_aggregator_busy_test {

using namespace guitest;
using namespace vcl::testing;

using Opener = std::function<std::unique_ptr<TPortListTableForm>(MainServices&)>;

template <class Window, class Descriptor> Opener OpenWith(const Descriptor* descriptor) {
    return [descriptor](MainServices& main) { return std::make_unique<Window>(nullptr, main, descriptor); };
}

template <class Window> Opener Open() {
    return [](MainServices& main) { return std::make_unique<Window>(nullptr, main); };
}

struct BusyCase {
    const char* name;
    Opener open;
    const char* slowColumn;
    // What Refresh says while the list is read; nullptr: it does nothing.
    const char* refresh;
    // Whether closing is refused with "Get data not complete".
    bool keepsOpen;
};

const BusyCase Windows[] = {
    {"LldpPortConfiguration", OpenWith<TLLDPPortConfigForm>(&LldpPortConfiguration), "1.0.8802.1.1.2.1.1.6.1.2",
     "Get data not complete", false},
    {"LldpDot3PortConfiguration", OpenWith<TLLDPPortConfigForm>(&LldpDot3PortConfiguration),
     "1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", "Get data not complete", false},
    {"LldpDot1Protocol", OpenWith<TLLDPDot1ConfigForm>(&LldpDot1ProtocolTx), "1.0.8802.1.1.2.1.5.32962.1.1.4.1.1",
     "Get data not complete!", false},
    {"LldpDot1ProtocolVlan", OpenWith<TLLDPDot1ConfigForm>(&LldpDot1ProtocolVlanTx),
     "1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", "Get data not complete!", false},
    {"LldpDot1VlanName", OpenWith<TLLDPDot1ConfigForm>(&LldpDot1VlanNameTx), "1.0.8802.1.1.2.1.5.32962.1.1.2.1.1",
     "Get data not complete!", false},
    {"LldpManagementAddress", Open<TLLDP_Management_Address>(), "1.0.8802.1.1.2.1.1.7.1.1", "Get data not complete!",
     false},
    {"AggregatorPortTable", Open<TAggregatorPortTableForm>(), "1.2.840.802.10006.300.43.1.2.1.1.2", nullptr, true},
};

class BusyWindowTest : public WindowFixture<TPortListTableForm>, public ::testing::WithParamInterface<BusyCase> {
protected:
    BusyWindowTest()
        : WindowFixture<TPortListTableForm>(SwitchData("fault delay:100@" + std::string(GetParam().slowColumn) + "\n"),
                                            [this] { return GetParam().open(main); }) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    ~BusyWindowTest() override { form.reset(); }
    int Walks() const { return agent.Count("get-next") + agent.Count("get-bulk"); }
    // Refresh pressed, and the first row of its read shown.
    void ReadAgain() {
        click(form->RefreshBtn);
        ASSERT_FALSE(form->Readiness->DataComplete());
        ASSERT_TRUE(waitUntil([&] { return form->ListView1->Items()->Count() > 0; }, 10000));
        ASSERT_FALSE(form->Readiness->DataComplete());
    }

    FakeMainServices main;
};

TEST_P(BusyWindowTest, RefreshDuringTheReadIsRefusedOrIgnored) {
    ReadAgain();
    const int walks = Walks();
    {
        MessageBoxResponder boxes;
        if (GetParam().refresh)
            boxes.expect(GetParam().refresh);
        click(form->RefreshBtn);
    }
    ASSERT_TRUE(WaitReady());
    agent.Settle();
    // The running read went on to its end, not stopped for the refused press.
    EXPECT_GT(Walks(), walks);
    EXPECT_NE(Panel(), "Stop, SNMP Request is not active.");
}

TEST_P(BusyWindowTest, SetOnARowAlreadyShownWritesNothing) {
    ReadAgain();
    selectItem(form->ListView1, 0);
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        form->SetBtnClick(nullptr);
    }
    ASSERT_TRUE(WaitReady());
    agent.Settle();
    EXPECT_EQ(agent.Count("set"), 0);
}

TEST_P(BusyWindowTest, ClosingDuringTheReadIsRefusedOnlyWhereTheWindowRefusesIt) {
    ReadAgain();
    MessageBoxResponder boxes;
    if (GetParam().keepsOpen)
        boxes.expect("Get data not complete");
    EXPECT_EQ(form->CloseQuery(), !GetParam().keepsOpen);
}

INSTANTIATE_TEST_SUITE_P(Windows, BusyWindowTest, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace lldp_and_aggregator_busy_test
