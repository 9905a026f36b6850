#include "app/tools/PageShots.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/MainUnit.h"
#include "app/PageMenuItems.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/GUIConfigForm.h"
#include "gui/PageCells.h"
#include "gui/SNMPEditorPanel.h"
#include "netlyx/eventlist.h"
#include "netlyx/msgqueue.h"
#include "vcl/Testing.h"

namespace {

constexpr int ReadLimitMs = 10000;
// A dedicated window starts its reads when it likes; its picture waits
// that long and then for the requests to end.
constexpr int SettleMs = 300;
constexpr int PassMs = 20;

bool NoRequestOutstanding() { return snmpMessageQueue().GetCount() == 0; }

// The items at and below the item whose handler opens a page window.
void CollectPageItems(TMenuItem* item, const std::vector<HandlerItem>& named, std::vector<TMenuItem*>& found) {
    for (const HandlerItem& entry : named)
        if (entry.item == item->Name() && OpensPageWindow(entry.handler)) {
            found.push_back(item);
            break;
        }
    for (int i = 0; i < item->Count(); ++i)
        CollectPageItems(item->Items(i), named, found);
}

class PageShot {
public:
    explicit PageShot(std::filesystem::path stem) : stem_(std::move(stem)) {}

    void Take(TForm& window) {
        if (auto* page = dynamic_cast<TConfigForm*>(&window))
            Generic(*page);
        else
            Dedicated(window);
    }
    bool Saved() const { return saved_; }

private:
    void Generic(TConfigForm& page) {
        const size_t panels = page.Requests.size();
        std::string cells;
        for (size_t index = 0; index < panels; ++index) {
            if (index != 0)
                vcl::testing::selectTab(page.Pages, static_cast<int>(index));
            TSNMPEditorPanel* panel = PanelOfRequest(page, index);
            if (!panel)
                return;
            if (!vcl::testing::waitUntil([panel] { return !panel->EditCtrl->Busy && !StatusText(*panel).empty(); },
                                         ReadLimitMs))
                std::fprintf(stderr, "%s: the read did not end\n", stem_.filename().c_str());
            const std::string suffix = panels > 1 ? "-" + std::to_string(index + 1) : "";
            if (!Picture(page, suffix))
                return;
            cells += (index != 0 ? "\n" : "") + TabSeparated(PanelCells(*panel));
        }
        const std::string path = stem_.string() + ".tsv";
        std::ofstream(path) << cells;
        std::printf("%s\n", path.c_str());
        saved_ = true;
    }

    void Dedicated(TForm& window) {
        vcl::testing::runFor(SettleMs);
        vcl::testing::waitUntil(NoRequestOutstanding, ReadLimitMs);
        saved_ = Picture(window, "");
    }

    bool Picture(TForm& window, const std::string& suffix) {
        // The lists size their columns to the rows read at the next pass
        // of the message loop.
        vcl::testing::runFor(PassMs);
        const std::string path = stem_.string() + suffix + ".png";
        if (!vcl::testing::screenshot(&window, path)) {
            std::fprintf(stderr, "could not save %s\n", path.c_str());
            return false;
        }
        std::printf("%s\n", path.c_str());
        return true;
    }

    std::filesystem::path stem_;
    bool saved_ = false;
};

} // namespace

bool SavePagesOfItem(TMainForm& form, const std::string& itemName, const std::string& folder) {
    TMenuItem* item = form.FindMenuItem(itemName);
    if (!item) {
        std::fprintf(stderr, "no menu item %s\n", itemName.c_str());
        return false;
    }
    std::vector<TMenuItem*> items;
    CollectPageItems(item, HandlerItems(), items);
    if (items.empty())
        items.push_back(item);
    // A message box is answered and its text printed, so that a headless
    // run never waits for a user.
    vcl::testing::MessageBoxResponder boxes(
        [](const std::string& problem) { std::fprintf(stderr, "%s\n", problem.c_str()); });
    boxes.allow("", mrOk);
    bool all = true;
    for (TMenuItem* page : items) {
        PageShot shot(std::filesystem::path(folder) / page->Name());
        vcl::testing::whenModal([&shot](TForm& window) {
            shot.Take(window);
            window.Close();
        });
        boxes.clear();
        vcl::testing::click(page);
        for (const std::string& text : boxes.texts())
            std::fprintf(stderr, "%s: message box \"%s\"\n", page->Name().c_str(), text.c_str());
        if (vcl::testing::pendingModalActions() != 0) {
            vcl::testing::clearModalActions();
            std::fprintf(stderr, "%s opened no window\n", page->Name().c_str());
        }
        all = all && shot.Saved();
    }
    return all;
}
