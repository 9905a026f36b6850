#pragma once
// The data of a generic page: what a menu command needs to build a
// TConfigForm from static column tables. A page group lists its pages as
// constant tables of these entries; one runner builds any of them. Every
// field left out keeps the page as the framework generates it.
//
//   const GenericPageEntry MonitoringPages[] = {
//       {.handler = "PortUtilization1Click",
//        .title = "Port Utilization Table",
//        .panel = {.kind = PanelKind::Table, .columns = PortUtilizationColumns, .mode = MVT_FMV, .keys = 1},
//        .height = To(Scaled(450)),
//        .width = Plus(Scaled(100))},
//   };

#include <cstdint>
#include <span>

#include "framework/MxSNMPVarDef.h"

class MainServices;
class MxSNMPRequest2Edits;
class TEdit;
class TForm;

// A pixel count as the page gives it: fixed, or at the design resolution,
// multiplied by the main window's DpiScale and truncated toward zero.
struct Pixels {
    int count = 0;
    bool scaled = false;
};
constexpr Pixels Fixed(int count) { return {count, false}; }
constexpr Pixels Scaled(int count) { return {count, true}; }

// A change of the page window's height or width: a new size, or an amount
// added to (or taken from) the size the page has after its panels.
struct SizeChange {
    enum Kind : uint8_t { Kept, NewSize, Added };
    Kind kind = Kept;
    Pixels pixels = {};
};
constexpr SizeChange To(Pixels size) { return {SizeChange::NewSize, size}; }
constexpr SizeChange Plus(Pixels amount) { return {SizeChange::Added, amount}; }
constexpr SizeChange Minus(Pixels amount) { return {SizeChange::Added, {-amount.count, amount.scaled}}; }

// The width of the row controls: of the page's own grid on a scalar panel,
// of the Add and Edit dialogs on a table panel. Either the pixels alone or
// the first row's control width as generated plus the pixels.
struct ControlWidth {
    Pixels pixels = {};
    bool addedToFirstRow = false;
};
constexpr ControlWidth Wide(Pixels width) { return {width, false}; }
constexpr ControlWidth WiderBy(Pixels amount) { return {amount, true}; }

// The value that Add or Delete writes into a column, by column position
// (the entry's index in its column table, counted from 0, index columns
// included); position -1 and no value: no such button.
struct RowStatusWrite {
    int position = -1;
    const char* value = nullptr;
};
constexpr RowStatusWrite CreateAndGo(int position) { return {position, "createAndGo"}; }
constexpr RowStatusWrite Destroy(int position) { return {position, "destroy"}; }

// The edit format of one column's row, with an optional check of the text.
struct ColumnFormat {
    int position = 0;
    const char* format = nullptr;
    bool (*check)(TEdit* edit) = nullptr;
};

// The Tag of one row's control (TagWriteActive or TagNeverEmpty).
struct RowTag {
    int position = 0;
    intptr_t tag = 0;
};

// A read-only row whose edit opens a dialog of numbered check boxes, one
// per bit of the value, so many to a line.
struct OctetItem {
    int position = 0;
    int perLine = 0;
    int bits = 0;
};

enum class PanelKind : uint8_t {
    ScalarGroup, // an editor panel of the columns
    Table,       // a list-view panel of the table's rows, with Add and Edit dialogs
};

enum class StopButton : uint8_t {
    Hidden,
    Shown,                // made visible, the button column arranged again
    ShownWithoutArranging // made visible where the column left it
};

// One panel of a page: the whole page, or one tab of a tab page.
struct PanelEntry {
    const char* caption = ""; // the tab's caption; unused on a page of one panel
    PanelKind kind = PanelKind::ScalarGroup;
    MxSNMPVarTable columns = nullptr;
    uint8_t mode = SVT_SV; // SVT_SV, MVT_FMV or MVT_UMV
    int32_t keys = 0;      // index columns
    // Creates the panel's binder for the page where it is a class of the
    // page's own; nullptr: the framework's MxSNMPRequest2Edits.
    MxSNMPRequest2Edits* (*binder)(TForm* page) = nullptr;
    RowStatusWrite add = {};
    RowStatusWrite remove = {};

    std::span<const ColumnFormat> formats = {};
    ControlWidth controlWidth = {}; // none while its pixel count is 0
    std::span<const RowTag> tags = {};
    std::span<const OctetItem> octetItems = {};
    bool japaneseListView = false;          // the list view's font in the Japanese character set
    std::span<const int> japaneseRows = {}; // row controls whose font gets it
    bool editHidden = false;
    bool addDeleteHidden = false;
    StopButton stop = StopButton::Hidden;
    bool doubleClickCleared = false; // a double click on a row no longer opens Edit
};

// One generic page command.
struct GenericPageEntry {
    const char* handler = nullptr; // the menu item's handler name
    const char* title = nullptr;
    // Between the title and the device address in the caption; "" for
    // none.
    const char* separator = ": ";
    PanelEntry panel = {};                 // the page's panel, unless it has tabs
    std::span<const PanelEntry> tabs = {}; // the tabs of a tab page, in order
    SizeChange height = {};
    SizeChange width = {};
    bool sizesBeforeTabs = false; // sizes set right after the page control is made
    // The reply timeout of every request of the page, in hundredths of a
    // second; 0 keeps the device settings' timeout.
    int32_t timeout = 0;
    // The page shows Counter64 columns: while it exists an SNMPv1 device
    // setting is replaced by SNMPv2c.
    bool counter64 = false;
    // What the command does first, before the page exists (a read of the
    // main window's state); nothing when null.
    void (*beforePage)(MainServices& main) = nullptr;
};
