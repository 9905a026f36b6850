#include <memory>
#include <stdexcept>
#include <string>

#include "app/MainUnit.h"
#include "app/PageRunners.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "gui/GenericPageEntry.h"
#include "gui/SNMPListViewPanel.h"
#include "gui/ScopeExit.h"

namespace {

constexpr uint8_t SnmpV1 = 0;
constexpr uint8_t SnmpV2c = 1;

int PixelsAt(Pixels pixels, float scale) {
    // Truncated toward zero, never rounded: 1.25 x 450 is 562, 1.25 x -50 is -62.
    return pixels.scaled ? static_cast<int>(scale * static_cast<float>(pixels.count)) : pixels.count;
}

int ChangedSize(const SizeChange& change, float scale, int current) {
    const int pixels = PixelsAt(change.pixels, scale);
    return change.kind == SizeChange::NewSize ? pixels : current + pixels;
}

void ApplySizes(const GenericPageEntry& entry, float scale, TForm& page) {
    if (entry.height.kind != SizeChange::Kept)
        page.SetHeight(ChangedSize(entry.height, scale, page.Height()));
    if (entry.width.kind != SizeChange::Kept)
        page.SetWidth(ChangedSize(entry.width, scale, page.Width()));
}

// The binder of one panel, owned by the page from the moment the page's
// set-up call takes it.
MxSNMPRequest2Edits* NewBinder(TConfigForm& page, const PanelEntry& panel) {
    auto binder = std::make_unique<MxSNMPRequest2Edits>(&page);
    binder->Request.VarList = MxSNMPVarList(panel.columns, panel.mode, panel.keys);
    if (panel.timeout != 0)
        binder->Request.Timeout = panel.timeout;
    return binder.release();
}

TSNMPEditorPanel* MakePanel(TConfigForm& page, const PanelEntry& panel, bool asTab) {
    MxSNMPRequest2Edits* binder = NewBinder(page, panel);
    if (panel.kind == PanelKind::ScalarGroup)
        return asTab ? page.AddEditorPage(panel.caption, binder) : page.SetEditorPanel(binder);
    const RowStatusWrite& add = panel.add;
    const RowStatusWrite& remove = panel.remove;
    return asTab ? page.AddListViewPage(panel.caption, binder, add.position, add.value, remove.position, remove.value)
                 : page.SetListViewPanel(binder, add.position, add.value, remove.position, remove.value);
}

TControl* RowControl(TSNMPEditorPanel& made, int position) {
    return made.EditsPanel->UIVars.at(static_cast<size_t>(position)).Control;
}

TListView& ListViewOf(TSNMPEditorPanel& made, const GenericPageEntry& entry) {
    auto* table = dynamic_cast<TSNMPListViewPanel*>(&made);
    if (!table)
        throw std::logic_error(std::string("a list-view setting on a scalar panel of \"") + entry.title + "\"");
    return *table->ListViewPanel->ListView;
}

void ApplyControlWidth(TSNMPEditorPanel& made, const PanelEntry& panel, float scale) {
    const ControlWidth& width = panel.controlWidth;
    if (width.pixels.count == 0)
        return;
    const int pixels = PixelsAt(width.pixels, scale) + (width.addedToFirstRow ? RowControl(made, 0)->Width() : 0);
    if (panel.kind == PanelKind::Table)
        made.EditsPanel->SetCtrlWidth(pixels, 2);
    else
        made.SetCtrlWidth(pixels);
}

void ApplyButtons(TSNMPEditorPanel& made, const PanelEntry& panel) {
    TCtrlBtnPanel& column = *made.CtrlBtnPanel;
    if (panel.editHidden)
        column.EditBtn->Hide();
    if (panel.addDeleteHidden) {
        column.AddBtn->Hide();
        column.DeleteBtn->Hide();
    }
    if (panel.stop != StopButton::Hidden)
        column.StopBtn->Show();
    if (panel.editHidden || panel.addDeleteHidden || panel.stop == StopButton::Shown)
        column.ArrangeBtns();
}

// The settings of one panel, in the order the page framework expects them.
void AdjustPanel(TSNMPEditorPanel& made, const PanelEntry& panel, const GenericPageEntry& entry, float scale) {
    for (const ColumnFormat& format : panel.formats) {
        if (format.check)
            made.SetVarFormatFunc(format.position, format.format, format.check);
        else
            made.SetVarFormat(format.position, format.format);
    }
    ApplyControlWidth(made, panel, scale);
    for (const RowTag& tag : panel.tags)
        RowControl(made, tag.position)->Tag = tag.tag;
    if (panel.japaneseListView)
        ListViewOf(made, entry).Font()->SetCharset(SHIFTJIS_CHARSET);
    for (int position : panel.japaneseRows)
        RowControl(made, position)->Font()->SetCharset(SHIFTJIS_CHARSET);
    ApplyButtons(made, panel);
    if (panel.doubleClickCleared)
        ListViewOf(made, entry).OnDblClick = nullptr;
}

void BuildPanels(TConfigForm& page, const GenericPageEntry& entry, float scale) {
    if (entry.tabs.empty()) {
        AdjustPanel(*MakePanel(page, entry.panel, false), entry.panel, entry, scale);
        ApplySizes(entry, scale, page);
        return;
    }
    page.SetPages();
    if (entry.sizesBeforeTabs)
        ApplySizes(entry, scale, page);
    for (const PanelEntry& tab : entry.tabs)
        AdjustPanel(*MakePanel(page, tab, true), tab, entry, scale);
    if (!entry.sizesBeforeTabs)
        ApplySizes(entry, scale, page);
}

} // namespace

void RunGenericPage(const GenericPageEntry& entry, TMainForm& form) {
    // Before any request of the page exists, so that each copies the
    // switched version; put back once the page and its binders are gone.
    const uint8_t savedVersion = DeviceSettings.Version;
    if (entry.counter64 && savedVersion == SnmpV1)
        DeviceSettings.Version = SnmpV2c;
    ScopeExit restoreVersion([&] {
        if (entry.counter64)
            DeviceSettings.Version = savedVersion;
    });

    form.PageTitle = std::string(entry.title) + entry.separator + form.DeviceIP;
    ScopeExit forgetPage([] { ConfigForm = nullptr; });
    // The page deletes the binders handed to it, once, when it closes or
    // is destroyed; nothing else frees them.
    std::unique_ptr<TConfigForm> page(new TConfigForm(Application));
    ConfigForm = page.get();
    BuildPanels(*page, entry, form.DpiScale);
    page->SetCaption(form.PageTitle);
    page->ShowModal();
}
