#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/MainUnit.h"
#include "app/ModuleEntry.h"
#include "app/tools/PageShots.h"
#include "vcl/Testing.h"

// Runs the module's main window headless against the agent that its
// arguments name and saves a picture of it:
//   [KSW_SCREENSHOT_PAGE=<menu item>] ksw7430-screenshot <picture.png> /I<address> [module arguments...]
// With KSW_SCREENSHOT_PAGE, also the pictures and cells of the item's page,
// or of every page below it, beside the main window's picture.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ksw7430-screenshot <picture.png> /I<address> [arguments...]\n");
        return 2;
    }
    if (!StartMainWindow(argc, argv, std::vector<std::string>(argv + 2, argv + argc)))
        return 1;
    MainForm->Show();
    vcl::testing::runFor(1500);
    if (!vcl::testing::screenshot(MainForm, argv[1])) {
        std::fprintf(stderr, "could not save %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", argv[1]);
    const char* item = std::getenv("KSW_SCREENSHOT_PAGE");
    if (!item)
        return 0;
    return SavePagesOfItem(*MainForm, item, std::filesystem::path(argv[1]).parent_path().string()) ? 0 : 1;
}
