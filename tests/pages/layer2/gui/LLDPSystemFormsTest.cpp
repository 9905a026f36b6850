// The read-only LLDP windows against kswsim with the switch's data: the
// local system's capabilities, the neighbours' capabilities and the link
// aggregation status shown as names taken from the first octet of the value
// (the neighbours' values are two octets long), and a Refresh pressed while
// a read runs starting no second read into the same list.
#include <gtest/gtest.h>

#include <string>

#include "PageFixture.h"
#include "StatusTexts.h"
#include "VlanAgent.h"
#include "WindowFixture.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "pages/layer2/LLDPDot3LinkAggForm.h"
#include "pages/layer2/LLDPLocSysDataForm.h"
#include "pages/layer2/LLDPRemoteForm.h"

namespace lldp_system_forms_test {

using namespace guitest;
using namespace vlantest;
using namespace vcl::testing;

namespace {

template <class Window> std::string Cell(const Window& form, int row, int column) {
    TListItem* item = form.ListView1->Items()->Item(row);
    return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
}

class LldpLocalSystemTest : public WindowFixture<TLLDPLocSysDataForm> {
protected:
    explicit LldpLocalSystemTest(const std::string& extra = "")
        : WindowFixture<TLLDPLocSysDataForm>(SwitchData(extra),
                                             [] { return std::make_unique<TLLDPLocSysDataForm>(nullptr); }) {}
};

TEST_F(LldpLocalSystemTest, ShowsTheCapabilitiesAsNames) {
    EXPECT_EQ(form->sysNameText()->Caption(), "ksw7430");
    EXPECT_EQ(form->CapSupportEdit()->Caption(), " Other,Bridge,Router");
    EXPECT_EQ(form->capEnableEdit()->Caption(), " Bridge,Router");
    EXPECT_EQ(form->SetButton, nullptr);
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("LLDPLocSysDataForm")));
    EXPECT_EQ(agent.Count("set"), 0);
}

class LongNameLocalSystemTest : public LldpLocalSystemTest {
protected:
    LongNameLocalSystemTest()
        : LldpLocalSystemTest("1.0.8802.1.1.2.1.3.3.0 OctetString \"" + std::string(250, 'n') +
                              "\"\n1.0.8802.1.1.2.1.3.5.0 OctetString 0x04\n") {}
};

TEST_F(LongNameLocalSystemTest, ALongNameIsHintedInLinesOf99) {
    EXPECT_EQ(form->sysNameText()->Hint(),
              std::string(99, 'n') + "\n" + std::string(99, 'n') + "\n" + std::string(52, 'n'));
    EXPECT_EQ(form->CapSupportEdit()->Caption(), " Telphone");
}

TEST(LldpHintLines, ShortTextsStayOneLine) {
    EXPECT_EQ(HintLines(""), "");
    EXPECT_EQ(HintLines(std::string(99, 'a')), std::string(99, 'a'));
    EXPECT_EQ(HintLines(std::string(100, 'a')), std::string(99, 'a') + "\na");
}

// Lines count characters, not octets: a letter of two octets is never cut
// in two, and a break comes for each whole hundred of characters only.
TEST(LldpHintLines, LinesHold99CharactersAndTheLastTheRest) {
    const auto repeated = [](const std::string& letter, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += letter;
        return text;
    };
    struct Case {
        std::string text;
        std::string hint;
    };
    const std::string e = "\xC3\xA9";
    for (const Case& c :
         {Case{repeated(e, 99), repeated(e, 99)}, Case{repeated(e, 150), repeated(e, 99) + "\n" + repeated(e, 51)},
          Case{std::string(199, 'a'), std::string(99, 'a') + "\n" + std::string(100, 'a')},
          Case{std::string(200, 'a'), std::string(99, 'a') + "\n" + std::string(99, 'a') + "\naa"},
          Case{"a" + repeated(e, 120), "a" + repeated(e, 98) + "\n" + repeated(e, 22)}}) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(HintLines(c.text), c.hint);
    }
}

class LldpRemoteTest : public UnitWindowFixture<TLLDPRemoteForm> {
protected:
    LldpRemoteTest() : UnitWindowFixture<TLLDPRemoteForm>(SwitchData()) {}
};

TEST_F(LldpRemoteTest, ListsEachNeighboursCapabilitiesAsNames) {
    const struct {
        int row;
        const char* supported;
        const char* enabled;
    } cases[] = {
        {0, " bridge,router", " bridge,router"},
        {1, " bridge,router", " bridge"},
        {2, " bridge,telephone", " telephone"},
        {3, " wlanAccessPoint,router", " wlanAccessPoint"},
    };
    ASSERT_EQ(form->ListView1->Items()->Count(), 4);
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(*form, c.row, 10), c.supported) << c.row;
        EXPECT_EQ(Cell(*form, c.row, 11), c.enabled) << c.row;
    }
    EXPECT_EQ(Cell(*form, 2, 0), "0:02:03.45");
    EXPECT_EQ(Cell(*form, 2, 1), "10");
    EXPECT_EQ(Cell(*form, 2, 8), "ip-phone-3F-12");
    EXPECT_EQ(form->Counter->Caption(), "4");
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("LLDPRemoteForm")));
}

TEST_F(LldpRemoteTest, RefreshWhileReadingAddsNoSecondCopyOfTheRows) {
    click(form->RefreshBtn);
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ListView1->Items()->Count(), 4);
    EXPECT_EQ(form->Counter->Caption(), "4");
}

class EmptyLldpRemoteTest : public UnitWindowFixture<TLLDPRemoteForm> {
protected:
    EmptyLldpRemoteTest()
        : UnitWindowFixture<TLLDPRemoteForm>(SwitchData("fault error:genErr@1.0.8802.1.1.2.1.4.1.1\n")) {}
};

TEST_F(EmptyLldpRemoteTest, ARefusedReadShowsItsErrorAndNoRows) {
    EXPECT_EQ(form->Counter->Caption(), "0");
    EXPECT_EQ(guitest::TimeBlanked(Panel()), guitest::ReadGeneralError);
    click(form->RefreshBtn);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
}

class LldpLinkAggTest : public UnitWindowFixture<TLLDPDot3LinkAggForm> {
protected:
    LldpLinkAggTest() : UnitWindowFixture<TLLDPDot3LinkAggForm>(SwitchData()) {}
};

TEST_F(LldpLinkAggTest, ListsTheStatusBitsAsNames) {
    const char* const names[] = {" aggCapable,aggEnabled", " aggCapable,aggEnabled", " aggCapable",
                                 " aggCapable,aggEnabled", " "};
    ASSERT_EQ(form->ListView1->Items()->Count(), 12);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(Cell(*form, row, 1), names[row]) << row;
    form->Show();
    EXPECT_TRUE(screenshot(form.get(), ShotPath("LLDPDot3LinkAggForm")));
}

} // namespace

} // namespace lldp_system_forms_test
