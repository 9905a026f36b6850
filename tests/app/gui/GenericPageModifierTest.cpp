// Each modifier of a generic page entry against the same page without it,
// at a screen scale of 1.25.

#include "PageCommandFixture.h"
#include "framework/MxEditConstraint.h"
#include "framework/MxEditValidators.h"
#include "gui/GenericPageEntry.h"
#include "gui/PageRunners.h"

namespace generic_page_modifier_test {

using namespace pagetest;

namespace {

// What a page shows as it opens.
struct Look {
    int height = 0;
    int width = 0;
    bool edit = false;
    bool add = false;
    bool remove = false;
    bool stop = false;
    bool stopArranged = false; // Stop has a place of its own above Close
    bool doubleClick = false;
    intptr_t statusTag = 0;
    TFontCharset listCharset = DEFAULT_CHARSET;
    TFontCharset nameCharset = DEFAULT_CHARSET;
    int32_t timeout = 0;
    int controlWidth = 0;
    int32_t nameLength = -1; // the name edit's constrained length; -1 unconstrained
    bool nameChecked = false;
};

Look LookAt(ShownPage& shown) {
    TSNMPListViewPanel* table = shown.Table();
    TCtrlBtnPanel& column = shown.Column();
    const UISnmpVar& name = table->EditsPanel->UIVars.at(1);
    const _EditConstraint_s* constraint = FindConstraint(shown.Binder()->Constraints.get(), name.Control);
    return {.height = shown.page.Height(),
            .width = shown.page.Width(),
            .edit = column.EditBtn->Visible(),
            .add = column.AddBtn->Visible(),
            .remove = column.DeleteBtn->Visible(),
            .stop = column.StopBtn->Visible(),
            .stopArranged = column.StopBtn->Top() < column.CloseBtn->Top(),
            .doubleClick = static_cast<bool>(table->ListViewPanel->ListView->OnDblClick),
            .statusTag = shown.Row(2)->Tag,
            .listCharset = table->ListViewPanel->ListView->Font()->Charset(),
            .nameCharset = name.Control->Font()->Charset(),
            .timeout = shown.Binder()->Request.Timeout,
            .controlWidth = name.Control->Width(),
            .nameLength = constraint ? constraint->MaxLength : -1,
            .nameChecked = constraint && constraint->HasCheck};
}

// The entries panel with one setting changed.
template <class Change> constexpr PanelEntry EntriesWith(Change change) {
    PanelEntry panel = EntriesPanel;
    change(panel);
    return panel;
}

const ColumnFormat NameFormats[] = {{1, "%s{l8}"}};
const ColumnFormat CheckedNameFormats[] = {{1, "%s{Z}", IsValidMacAddressEdit}};
const RowTag StatusTag[] = {{2, TagWriteActive}};
const int NameRow[] = {1};

struct ModifierCase {
    const char* name;
    GenericPageEntry entry;
    void (*expect)(const Look& page, const Look& plain);
};

void PrintTo(const ModifierCase& modifier, std::ostream* out) { *out << modifier.name; }

// The entry of each case differs from the plain page by one modifier.
const ModifierCase Cases[] = {
    {"HeightScaled",
     {.title = "Entries", .panel = EntriesPanel, .height = To(Scaled(450))},
     [](const Look& page, const Look&) { EXPECT_EQ(page.height, 562); }},
    {"HeightFixed",
     {.title = "Entries", .panel = EntriesPanel, .height = To(Fixed(400))},
     [](const Look& page, const Look&) { EXPECT_EQ(page.height, 400); }},
    {"WidthGrowsScaled",
     {.title = "Entries", .panel = EntriesPanel, .width = Plus(Scaled(100))},
     [](const Look& page, const Look& plain) { EXPECT_EQ(page.width, plain.width + 125); }},
    {"HeightShrinksScaled",
     {.title = "Entries", .panel = EntriesPanel, .height = Minus(Scaled(50))},
     [](const Look& page, const Look& plain) { EXPECT_EQ(page.height, plain.height - 62); }},
    {"WidthFixed",
     {.title = "Entries", .panel = EntriesPanel, .width = To(Fixed(600))},
     [](const Look& page, const Look&) { EXPECT_EQ(page.width, 600); }},
    {"EditHidden",
     {.title = "Entries", .panel = EntriesWith([](PanelEntry& p) { p.editHidden = true; })},
     [](const Look& page, const Look& plain) {
         EXPECT_TRUE(plain.edit);
         EXPECT_FALSE(page.edit);
         EXPECT_TRUE(page.add);
         EXPECT_TRUE(page.doubleClick) << "a double click still opens Edit";
     }},
    {"AddAndDeleteHidden",
     {.title = "Entries", .panel = EntriesWith([](PanelEntry& p) { p.addDeleteHidden = true; })},
     [](const Look& page, const Look& plain) {
         EXPECT_TRUE(plain.add && plain.remove);
         EXPECT_FALSE(page.add || page.remove);
         EXPECT_TRUE(page.edit);
     }},
    {"StopShown",
     {.title = "Entries", .panel = EntriesWith([](PanelEntry& p) { p.stop = StopButton::Shown; })},
     [](const Look& page, const Look& plain) {
         EXPECT_FALSE(plain.stop);
         EXPECT_TRUE(page.stop);
         EXPECT_TRUE(page.stopArranged);
     }},
    {"StopShownWithoutArranging",
     {.title = "Entries", .panel = EntriesWith([](PanelEntry& p) { p.stop = StopButton::ShownWithoutArranging; })},
     [](const Look& page, const Look&) {
         EXPECT_TRUE(page.stop);
         EXPECT_FALSE(page.stopArranged) << "left where the hidden button was laid out";
     }},
    {"DoubleClickCleared",
     {.title = "Entries", .panel = EntriesWith([](PanelEntry& p) { p.doubleClickCleared = true; })},
     [](const Look& page, const Look& plain) {
         EXPECT_TRUE(plain.doubleClick);
         EXPECT_FALSE(page.doubleClick);
         EXPECT_TRUE(page.edit);
     }},
    {"Tag100OnTheStatus",
     {.title = "Entries", .panel = EntriesWith([](PanelEntry& p) { p.tags = StatusTag; })},
     [](const Look& page, const Look& plain) {
         EXPECT_EQ(plain.statusTag, 0);
         EXPECT_EQ(page.statusTag, TagWriteActive);
     }},
    {"JapaneseCharacterSet",
     {.title = "Entries", .panel = EntriesWith([](PanelEntry& p) {
                              p.japaneseListView = true;
                              p.japaneseRows = NameRow;
                          })},
     [](const Look& page, const Look& plain) {
         EXPECT_NE(plain.listCharset, SHIFTJIS_CHARSET);
         EXPECT_EQ(page.listCharset, SHIFTJIS_CHARSET);
         EXPECT_EQ(page.nameCharset, SHIFTJIS_CHARSET);
     }},
    {"Timeout",
     {.title = "Entries", .panel = EntriesPanel, .timeout = 500},
     [](const Look& page, const Look& plain) {
         EXPECT_EQ(plain.timeout, 100);
         EXPECT_EQ(page.timeout, 500);
     }},
    {"DialogControlsWiderBy",
     {.title = "Entries", .panel = EntriesWith([](PanelEntry& p) { p.controlWidth = WiderBy(Scaled(82)); })},
     [](const Look& page, const Look& plain) { EXPECT_EQ(page.controlWidth, plain.controlWidth + 102); }},
    {"DialogControlsWide",
     {.title = "Entries", .panel = EntriesWith([](PanelEntry& p) { p.controlWidth = Wide(Fixed(200)); })},
     [](const Look& page, const Look&) { EXPECT_EQ(page.controlWidth, 200); }},
    {"Format",
     {.title = "Entries", .panel = EntriesWith([](PanelEntry& p) { p.formats = NameFormats; })},
     [](const Look& page, const Look& plain) {
         EXPECT_EQ(plain.nameLength, 0);
         EXPECT_EQ(page.nameLength, 8);
         EXPECT_FALSE(page.nameChecked);
     }},
    {"FormatWithCheck",
     {.title = "Entries", .panel = EntriesWith([](PanelEntry& p) { p.formats = CheckedNameFormats; })},
     [](const Look& page, const Look& plain) {
         EXPECT_FALSE(plain.nameChecked);
         EXPECT_TRUE(page.nameChecked);
     }},
};

class GenericPageModifier : public PageCommandTest, public ::testing::WithParamInterface<ModifierCase> {
protected:
    Look Opened(const GenericPageEntry& entry) {
        Look look;
        Open([&] { RunGenericPage(entry, *form); }, [&](ShownPage& shown) { look = LookAt(shown); });
        return look;
    }
};

TEST_P(GenericPageModifier, ChangesThePageAsItSays) {
    form->DpiScale = 1.25f;
    const Look plain = Opened({.title = "Entries", .panel = EntriesPanel});
    GetParam().expect(Opened(GetParam().entry), plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, GenericPageModifier, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ModifierCase>& info) { return info.param.name; });

// Sizes given for the page control itself, before its tabs fit the window.
TEST_F(PageCommandTest, SizesBeforeTheTabsLeaveTheTabsToGrowTheWindow) {
    static const PanelEntry tabs[] = {EntriesPanel};
    const GenericPageEntry before{
        .title = "Tabs", .tabs = tabs, .height = To(Fixed(100)), .width = To(Fixed(200)), .sizesBeforeTabs = true};
    const GenericPageEntry after{.title = "Tabs", .tabs = tabs, .height = To(Fixed(100)), .width = To(Fixed(200))};
    int heightBefore = 0, heightAfter = 0;
    Open([&] { RunGenericPage(before, *form); }, [&](ShownPage& shown) { heightBefore = shown.page.Height(); });
    Open([&] { RunGenericPage(after, *form); }, [&](ShownPage& shown) { heightAfter = shown.page.Height(); });
    EXPECT_EQ(heightAfter, 100);
    EXPECT_GT(heightBefore, 100) << "the tab grew the window past the size set before it";
}

TEST_F(PageCommandTest, ListViewSettingOnAScalarPageIsRefused) {
    const GenericPageEntry entry{
        .handler = "Settings1Click",
        .title = "Settings",
        .panel = {.kind = PanelKind::ScalarGroup, .columns = guitest::SettingsGroup, .doubleClickCleared = true}};
    EXPECT_THROW(RunGenericPage(entry, *form), std::logic_error);
    EXPECT_EQ(ConfigForm, nullptr);
}

} // namespace

} // namespace generic_page_modifier_test
