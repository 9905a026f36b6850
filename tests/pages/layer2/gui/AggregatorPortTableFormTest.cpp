// The 802.3ad aggregation port window against kswsim with the switch's
// data: the selected port's admin keys, partner system ID and LACP state
// bits written in one SET, the partner ID only as twelve hex digits; the
// Close button stopping a walk and closing where the window's own close is
// refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeMainServices.h"
#include "PageFixture.h"
#include "ShownWindow.h"
#include "VlanAgent.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "pages/layer2/AggregatorPortTableForm.h"

namespace aggregator_port_table_form_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

constexpr const char* Entry = "1.2.840.802.10006.300.43.1.2.1.1.";
constexpr std::size_t Actor = 0;
constexpr std::size_t Partner = 1;

using Texts = std::vector<std::string>;

class AggregatorPortTableTest : public ::testing::Test {
protected:
    explicit AggregatorPortTableTest(const std::string& extraData = "") : agent(SwitchData(extraData)) {
        main.AddUnit("1", "1", "master", "KSW-7430-28DU");
    }
    void SetUp() override {
        ASSERT_TRUE(agent.Running());
        form = std::make_unique<TAggregatorPortTableForm>(nullptr, main);
        guitest::ShowWindow(*form);
        ASSERT_TRUE(WaitReady());
    }
    bool WaitReady() {
        return waitUntil([&] { return form->Readiness->DataComplete() && !form->Binder->Busy; },
                         vcl::testing::ReplyLimitMs);
    }
    TEdit* Field(std::size_t field) const { return static_cast<TEdit*>(form->FieldControls[field]); }
    std::vector<bool> Bits(std::size_t tab) const {
        std::vector<bool> bits;
        for (TCheckBox* box : form->BitBoxes[tab])
            bits.push_back(box->Checked());
        return bits;
    }
    Texts Written() const { return Sets(agent, Entry); }

    FakeMainServices main;
    PageAgent agent;
    std::unique_ptr<TAggregatorPortTableForm> form;
};

TEST_F(AggregatorPortTableTest, ASelectedPortShowsItsAdminValuesAndStateBits) {
    EXPECT_EQ(form->ListView1->Items()->Count(), 8);
    EXPECT_EQ(form->ListView1->Columns()->Count(), 24);
    EXPECT_FALSE(form->BitBoxes[Actor][0]->Enabled());
    selectItem(form->ListView1, 5);
    EXPECT_EQ(Field(0)->Text(), "2");
    EXPECT_EQ(Field(1)->Text(), "000000000000");
    EXPECT_EQ(Bits(Actor), (std::vector<bool>{true, false, true, false, false, false, true, false}));
    EXPECT_EQ(Bits(Partner), (std::vector<bool>{false, false, false, false, false, false, true, false}));
    EXPECT_TRUE(form->BitBoxes[Actor][0]->Enabled());
    form->Show();
    selectTab(form->PageControl1, 1);
    // Every bit's box lies inside its tab.
    for (TCheckBox* box : form->BitBoxes[Partner])
        EXPECT_LE(box->Left() + box->Width(), form->PageControl1->Width()) << box->Caption();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("AggregatorPortTableForm")));
}

TEST_F(AggregatorPortTableTest, EditWritesTheSelectedPortsAdminColumnsInOneSet) {
    selectItem(form->ListView1, 0);
    Field(1)->Clear();
    typeText(Field(1), "001B7A4320FF");
    Field(2)->Clear();
    typeText(Field(2), "7");
    form->BitBoxes[Actor][1]->SetChecked(true);
    click(form->SetBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Written(), Texts{"8.1=001B7A4320FF 10.1=7 20.1=E2"}) << "the columns left as read stay out";
}

TEST_F(AggregatorPortTableTest, APartnerIdOtherThanTwelveHexDigitsIsRefused) {
    selectItem(form->ListView1, 0);
    for (const char* wrong : {"", "00-1B-7A-43", "001B7A4320F", "001B7A4320FG"}) {
        SCOPED_TRACE(wrong);
        Field(1)->Clear();
        typeText(Field(1), wrong);
        MessageBoxResponder boxes;
        boxes.expect("Invalid MAC address");
        form->SetBtnClick(nullptr);
    }
    EXPECT_TRUE(Written().empty());
}

// An emptied admin key is refused with its range and nothing is written,
// never a key of 0 that nobody typed.
TEST_F(AggregatorPortTableTest, AnEmptiedAdminKeyIsRefusedAndNothingWritten) {
    for (std::size_t key : {std::size_t{0}, std::size_t{2}}) {
        SCOPED_TRACE(key);
        selectItem(form->ListView1, 1);
        Field(key)->Clear();
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(form->StatusBar1->Panels()->Items(0)->Text().rfind(
                      "Set: Actor Admin Key: Please enter a number between 0 and 65535!", 0),
                  0u)
            << form->StatusBar1->Panels()->Items(0)->Text();
    }
    agent.Settle();
    EXPECT_TRUE(Written().empty());
}

// A port's cells as the switch may hold them beyond what the edits take;
// an empty text leaves the cell out of the row.
struct HeldPort {
    int index;
    const char* actorKey;
    const char* partnerId;
    const char* actorState;
    const char* partnerState;
};

// An actor state of no octet at all (no bit set) and a partner state running
// on past its first octet; keys beyond the edits' range and of the ends of
// their type; partner IDs of five and seven octets; cells the switch left out.
const HeldPort HeldPorts[] = {
    {9, "3", "0x001B7A430109", "0x", "0xA200"},
    {10, "70000", "0x001B7A4301", "0xA2", "0x02"},
    {11, "-2147483648", "0x001B7A43010203", "0xA2", "0x02"},
    {12, "", "", "", ""},
};

std::string HeldPortLines() {
    std::string lines;
    for (const HeldPort& port : HeldPorts) {
        const std::string at = "." + std::to_string(port.index);
        lines += std::string(Entry) + "2" + at + " Integer 32768\n" + Entry + "10" + at + " Integer 3\n";
        struct Cell {
            const char* column;
            const char* type;
            const char* value;
        };
        const Cell cells[] = {{"4", "Integer", port.actorKey},
                              {"8", "OctetString", port.partnerId},
                              {"20", "OctetString", port.actorState},
                              {"22", "OctetString", port.partnerState}};
        for (const Cell& cell : cells)
            if (*cell.value)
                lines += std::string(Entry) + cell.column + at + " " + cell.type + " " + cell.value + "\n";
    }
    return lines;
}

class HeldValuesAggregatorPortTableTest : public AggregatorPortTableTest {
protected:
    HeldValuesAggregatorPortTableTest() : AggregatorPortTableTest(HeldPortLines()) {}
};

// Left untouched, none of them is refused or written beside a changed key:
// the boxes show the bits the switch holds, and an octet of no bit is no
// change of them.
TEST_F(HeldValuesAggregatorPortTableTest, ValuesLeftAsHeldAreNeitherRefusedNorWrittenBesideAChangedKey) {
    ASSERT_EQ(form->ListView1->Items()->Count(), 12);
    Texts expected;
    for (const HeldPort& port : HeldPorts) {
        SCOPED_TRACE(port.index);
        selectItem(form->ListView1, port.index - 1);
        typeOver(Field(2), "4");
        click(form->SetBtn);
        ASSERT_TRUE(WaitReady());
        agent.Settle();
        expected.push_back("10." + std::to_string(port.index) + "=4");
        EXPECT_EQ(Written(), expected);
    }
}

// While the agent holds, the replies of a walk after its first wait for the
// test, so that the walk is still out.
class SlowAggregatorPortTableTest : public AggregatorPortTableTest {
protected:
    SlowAggregatorPortTableTest() : AggregatorPortTableTest(std::string("fault hold:1@") + Entry + "2\n") {}
    void ReadHeld() {
        agent.Hold();
        click(form->RefreshBtn);
        ASSERT_TRUE(waitUntil([&] { return form->ListView1->Items()->Count() > 0; }, vcl::testing::ReplyLimitMs));
        ASSERT_FALSE(form->Readiness->DataComplete()) << "the walk is no longer out";
    }
};

// The window's own close is refused during the walk; its Close button
// stops the walk, as Stop does, and closes.
TEST_F(SlowAggregatorPortTableTest, TheCloseButtonStopsTheWalkAndCloses) {
    ReadHeld();
    {
        MessageBoxResponder boxes;
        boxes.expect("Get data not complete");
        form->Close();
    }
    EXPECT_TRUE(form->Visible());
    // The walk's held reply comes while the closing window waits for it.
    agent.ReleaseAfter(LateReply);
    click(form->CloseBtn);
    agent.JoinRelease();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->Binder, nullptr) << "the window did not close";
    EXPECT_TRUE(Written().empty());
}

// Shown modally, as the menu shows it: the loop's question whether the
// window may close (after Escape or its close box) is refused during the
// walk; after the Close button it closes.
TEST_F(SlowAggregatorPortTableTest, TheCloseButtonClosesTheModalWindowDuringTheWalk) {
    form->Hide();
    bool closed = false;
    whileModal([&] { closed = form->ShowModal() != mrNone; },
               [&](TForm&) {
                   ReadHeld();
                   {
                       MessageBoxResponder boxes;
                       boxes.expect("Get data not complete");
                       EXPECT_FALSE(form->CloseQuery());
                   }
                   agent.ReleaseAfter(LateReply);
                   click(form->CloseBtn);
               });
    agent.JoinRelease();
    EXPECT_TRUE(closed);
    EXPECT_EQ(form->Binder, nullptr) << "the window did not close";
}

} // namespace

} // namespace aggregator_port_table_form_test
