#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "framework/MxCodeNames.h"
#include "framework/MxException.h"
#include "framework/MxOptionList.h"

namespace option_list_test {

namespace {

const MxOptionItem EnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {}};
const MxOptionItem AuthProtocols[] = {
    {"1.3.6.1.6.3.10.1.1.1", "None"}, {"1.3.6.1.6.3.10.1.1.2", "MD5"}, {"1.3.6.1.6.3.10.1.1.3", "SHA"}, {}};
const MxOptionItem Prefixes[] = {{"1.3.6.1.4.1", "enterprises"}, {"1.3.6.1.2.1", "mib-2"}, {}};

struct FakeStrings {
    std::vector<std::string> Lines;
    void Clear() { Lines.clear(); }
    void Add(const std::string& s) { Lines.push_back(s); }
};
struct FakeCombo {
    FakeStrings Storage;
    int ItemIndex = -1;
    FakeStrings* Items() { return &Storage; }
    void SetItemIndex(int index) { ItemIndex = index; }
};

TEST(OptionList, IntegerKindMapsBothWays) {
    MxOptionList list(EnabledDisabled, MxOptionList::IntegerValues, 0);
    EXPECT_EQ(list.GetCount(), 2);
    struct Case {
        const char* in;
        const char* text;
    } cases[] = {{"2", "disabled"},
                 {"1", "enabled"},
                 {"3", "3"},
                 {"(NULL)", "(NULL)"},
                 {"abc", "abc"},
                 {"", ""},
                 {"99999999999", "99999999999"}};
    for (const Case& c : cases)
        EXPECT_EQ(list.ValueToText(c.in), c.text) << c.in;
    EXPECT_EQ(list.TextToValue("DISABLED"), "2");
    EXPECT_EQ(list.TextToValue("enabled"), "1");
    EXPECT_EQ(list.TextToValue("7"), "7");
}

TEST(OptionList, CaseSensitiveListComparesExactly) {
    MxOptionList list(EnabledDisabled, MxOptionList::IntegerValues, 1);
    EXPECT_EQ(list.IndexOfText("Enabled"), -1);
    EXPECT_EQ(list.IndexOfText("enabled"), 0);
}

TEST(OptionList, StringKindMapsOids) {
    MxOptionList list(AuthProtocols, MxOptionList::StringValues, 0);
    EXPECT_EQ(list.ValueToText("1.3.6.1.6.3.10.1.1.3"), "SHA");
    EXPECT_EQ(list.TextToValue("sha"), "1.3.6.1.6.3.10.1.1.3");
    EXPECT_EQ(list.ValueToText("1.3.6.1.6.3.10.1.1.4"), "1.3.6.1.6.3.10.1.1.4");
}

TEST(OptionList, PrefixKindMapsOnlyTheBeginning) {
    MxOptionList list(Prefixes, MxOptionList::PrefixValues, 0);
    EXPECT_EQ(list.ValueToText("1.3.6.1.4.1.99.1"), "enterprises.99.1");
    EXPECT_EQ(list.TextToValue("enterprises.99.1"), "1.3.6.1.4.1.99.1");
    EXPECT_EQ(list.TextToValue("ENTERPRISES.5"), "1.3.6.1.4.1.5");
    EXPECT_EQ(list.ValueToText("1.3.6.1.6.1"), "1.3.6.1.6.1");
    EXPECT_EQ(list.ValueToText("1.3.6"), "1.3.6");
}

TEST(OptionList, TablesAndItems) {
    EXPECT_EQ(MxOptionList::CountItems(nullptr), 0);
    EXPECT_EQ(MxOptionList::CountItems(EnabledDisabled), 2);
    MxOptionList empty(nullptr, MxOptionList::IntegerValues, 0);
    EXPECT_EQ(empty.GetCount(), 0);
    MxOptionList list(EnabledDisabled, MxOptionList::IntegerValues, 0);
    list.AddItems(EnabledDisabled);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetItem(3).Value, 2);
    EXPECT_EQ(list.GetItem(3).ValueText, "2");
    EXPECT_THROW(list.GetItem(4), MxException);
    EXPECT_THROW(list.GetItem(-1), MxException);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

// A list given a source reads it once, when it is first used, and then
// answers as a list made from the same table.
TEST(OptionList, SourceIsReadOnceWhenFirstUsed) {
    struct Use {
        const char* what;
        std::function<void(MxOptionList&)> use;
        int count;
    } uses[] = {
        {"count", [](MxOptionList& list) { EXPECT_EQ(list.GetCount(), 2); }, 2},
        {"item", [](MxOptionList& list) { EXPECT_EQ(list.GetItem(1).ValueText, "2"); }, 2},
        {"value to text", [](MxOptionList& list) { EXPECT_EQ(list.ValueToText("1"), "enabled"); }, 2},
        {"text to value", [](MxOptionList& list) { EXPECT_EQ(list.TextToValue("DISABLED"), "2"); }, 2},
        {"added items follow", [](MxOptionList& list) { list.AddItems(EnabledDisabled); }, 4},
        {"cleared", [](MxOptionList& list) { list.Clear(); }, 0},
    };
    for (const Use& use : uses) {
        int reads = 0;
        MxOptionList list(
            [&reads] {
                ++reads;
                return std::vector<MxOptionItem>(std::begin(EnabledDisabled), std::end(EnabledDisabled));
            },
            MxOptionList::IntegerValues, 0);
        EXPECT_EQ(reads, 0) << use.what;
        use.use(list);
        EXPECT_EQ(list.GetCount(), use.count) << use.what;
        EXPECT_EQ(list.SelectionIndex("enabled"), use.count == 0 ? -1 : 0) << use.what;
        EXPECT_LE(reads, 1) << use.what;
    }
}

TEST(OptionList, ControlsAreFilledAndSelectedByTextThenValue) {
    MxOptionList list(EnabledDisabled, MxOptionList::IntegerValues, 0);
    FakeCombo combo;
    list.FillComboBox(&combo);
    EXPECT_EQ(combo.Storage.Lines, (std::vector<std::string>{"enabled", "disabled"}));
    list.SelectComboBox(&combo, "disabled");
    EXPECT_EQ(combo.ItemIndex, 1);
    list.SelectComboBox(&combo, "1");
    EXPECT_EQ(combo.ItemIndex, 0);
    list.SelectRadioGroup(&combo, "other");
    EXPECT_EQ(combo.ItemIndex, -1);
}

TEST(OptionList, CodeNameLists) {
    EXPECT_EQ(SyntaxNames.ValueToText("66"), "guage");
    EXPECT_EQ(SyntaxNames.TextToValue("InetAddress"), "81");
    EXPECT_EQ(SyntaxNames.GetCount(), 28);
    EXPECT_EQ(SyntaxNames.GetItem(0).Text, "integer");
    EXPECT_EQ(AccessNames.TextToValue("readwrite"), "6");
    EXPECT_EQ(ItemTypeNames.ValueToText("2"), "MVT_FMV");
}

} // namespace

} // namespace option_list_test
