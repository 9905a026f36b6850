#include <memory>
#include <stdexcept>
#include <string>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/Counter64Switch.h"
#include "gui/GUIConfigForm.h"
#include "gui/GenericPageEntry.h"
#include "gui/MainServices.h"
#include "gui/PageRunners.h"
#include "gui/SNMPListViewPanel.h"
#include "gui/ScopeExit.h"

namespace {

int PixelsAt(Pixels pixels, float scale) {
    // Truncated toward zero, never rounded: 1.25 x 450 is 562, 1.25 x -50 is -62.
    return pixels.scaled ? static_cast<int>(scale * static_cast<float>(pixels.count)) : pixels.count;
}

int ChangedSize(const SizeChange& change, float scale, int current) {
    const int pixels = PixelsAt(change.pixels, scale);
    return change.kind == SizeChange::NewSize ? pixels : current + pixels;
}

TControl* RowControl(TSNMPEditorPanel& made, int position) {
    return made.EditsPanel->UIVars.at(static_cast<size_t>(position)).Control;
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

// One page being built from its entry.
class PageBuild {
public:
    PageBuild(TConfigForm& page, const GenericPageEntry& entry, float scale)
        : page_(page), entry_(entry), scale_(scale) {}

    void Run() {
        if (entry_.tabs.empty()) {
            AddPanel(entry_.panel, false);
            ApplySizes();
            return;
        }
        page_.SetPages();
        if (entry_.sizesBeforeTabs)
            ApplySizes();
        for (const PanelEntry& tab : entry_.tabs)
            AddPanel(tab, true);
        if (!entry_.sizesBeforeTabs)
            ApplySizes();
    }

private:
    void AddPanel(const PanelEntry& panel, bool asTab) { Adjust(*MakePanel(panel, asTab), panel); }

    // The binder of one panel, owned by the page from the moment the
    // page's set-up call takes it.
    MxSNMPRequest2Edits* NewBinder(const PanelEntry& panel) {
        std::unique_ptr<MxSNMPRequest2Edits> binder(panel.binder ? panel.binder(&page_)
                                                                 : new MxSNMPRequest2Edits(&page_));
        binder->Request.VarList = MxSNMPVarList(panel.columns, panel.mode, panel.keys);
        if (entry_.timeout != 0)
            binder->Request.Timeout = entry_.timeout;
        return binder.release();
    }

    TSNMPEditorPanel* MakePanel(const PanelEntry& panel, bool asTab) {
        MxSNMPRequest2Edits* binder = NewBinder(panel);
        if (panel.kind == PanelKind::ScalarGroup)
            return asTab ? page_.AddEditorPage(panel.caption, binder) : page_.SetEditorPanel(binder);
        const RowStatusWrite& add = panel.add;
        const RowStatusWrite& remove = panel.remove;
        return asTab ? page_.AddListViewPage(panel.caption, binder, add.position, add.value, remove.position,
                                             remove.value)
                     : page_.SetListViewPanel(binder, add.position, add.value, remove.position, remove.value);
    }

    // The settings of one panel, in the order the page framework expects.
    void Adjust(TSNMPEditorPanel& made, const PanelEntry& panel) {
        for (const ColumnFormat& format : panel.formats) {
            if (format.check)
                made.SetVarFormatFunc(format.position, format.format, format.check);
            else
                made.SetVarFormat(format.position, format.format);
        }
        ApplyControlWidth(made, panel);
        for (const RowTag& tag : panel.tags)
            RowControl(made, tag.position)->Tag = tag.tag;
        for (const OctetItem& item : panel.octetItems)
            made.EditsPanel->SetOctetItem(item.position, item.perLine, item.bits);
        if (panel.japaneseListView)
            ListViewOf(made).Font()->SetCharset(SHIFTJIS_CHARSET);
        for (int position : panel.japaneseRows)
            RowControl(made, position)->Font()->SetCharset(SHIFTJIS_CHARSET);
        ApplyButtons(made, panel);
        if (panel.doubleClickCleared)
            ListViewOf(made).OnDblClick = nullptr;
    }

    void ApplyControlWidth(TSNMPEditorPanel& made, const PanelEntry& panel) {
        const ControlWidth& width = panel.controlWidth;
        if (width.pixels.count == 0)
            return;
        const int pixels = PixelsAt(width.pixels, scale_) + (width.addedToFirstRow ? RowControl(made, 0)->Width() : 0);
        if (panel.kind == PanelKind::Table)
            made.EditsPanel->SetCtrlWidth(pixels, 2);
        else
            made.SetCtrlWidth(pixels);
    }

    TListView& ListViewOf(TSNMPEditorPanel& made) const {
        auto* table = dynamic_cast<TSNMPListViewPanel*>(&made);
        if (!table)
            throw std::logic_error(std::string("a list-view setting on a scalar panel of \"") + entry_.title + "\"");
        return *table->ListViewPanel->ListView;
    }

    void ApplySizes() {
        if (entry_.height.kind != SizeChange::Kept)
            page_.SetHeight(ChangedSize(entry_.height, scale_, page_.Height()));
        if (entry_.width.kind != SizeChange::Kept)
            page_.SetWidth(ChangedSize(entry_.width, scale_, page_.Width()));
    }

    TConfigForm& page_;
    const GenericPageEntry& entry_;
    const float scale_;
};

} // namespace

void RunGenericPage(const GenericPageEntry& entry, MainServices& main) {
    if (entry.beforePage)
        entry.beforePage(main);
    // Before any request of the page exists, so that each copies the
    // switched version; put back once the page and its binders are gone.
    const Counter64Switch version(entry.counter64);

    const std::string caption = std::string(entry.title) + entry.separator + main.DeviceAddress();
    ScopeExit forgetPage([] { ConfigForm = nullptr; });
    // The page deletes the binders handed to it, once, when it closes or
    // is destroyed; nothing else frees them.
    std::unique_ptr<TConfigForm> page(new TConfigForm(Application));
    ConfigForm = page.get();
    PageBuild(*page, entry, main.PageScale()).Run();
    page->SetCaption(caption);
    page->ShowModal();
}
