// Drafts the simulated agent's data of registered generic pages from their
// column tables, so that a page group's data file starts with rows for
// every column; its values are placeholders for a person to replace.
//
// Usage: pagedata <top-level menu item | handler> [rows]   (default 3)
//   pagedata Monitoring1 > draft.data
//   pagedata PortUtilization1Click 4

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/PageGroups.h"
#include "app/PageMenuItems.h"
#include "tools/pagedata/PageData.h"
#include "vcl/SysUtils.h"

namespace {

bool Selected(const GenericPageEntry& page, const std::string& wanted, const std::vector<HandlerItem>& items) {
    if (SameText(page.handler, wanted))
        return true;
    for (const HandlerItem& item : items)
        if (SameText(item.handler, page.handler) && item.menu == wanted)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pagedata <top-level menu item | handler> [rows]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    const int rows = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::vector<HandlerItem> items = HandlerItems();
    PageDataDraft draft(rows);
    std::string text;
    int pages = 0;
    for (const PageGroup& group : PageGroups())
        for (const GenericPageEntry& page : group.genericPages)
            if (Selected(page, wanted, items)) {
                text += draft.Page(page);
                ++pages;
            }
    if (pages == 0) {
        std::fprintf(stderr, "no registered generic page under %s\n", wanted.c_str());
        return 1;
    }
    std::printf("# Drafted from the column tables of %d pages: every value is a placeholder to review.\n%s", pages,
                text.c_str());
    return 0;
}
