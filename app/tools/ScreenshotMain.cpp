#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/MainUnit.h"
#include "app/ModuleEntry.h"
#include "vcl/Testing.h"

namespace {

// With KSW_SCREENSHOT_PAGE naming a menu item, opens its page, lets it
// read and saves page.png beside the main window's picture.
int SavePageOfItem(const std::string& mainPicture) {
    const char* itemName = std::getenv("KSW_SCREENSHOT_PAGE");
    if (!itemName)
        return 0;
    TMenuItem* item = MainForm->FindMenuItem(itemName);
    if (!item) {
        std::fprintf(stderr, "no menu item %s\n", itemName);
        return 1;
    }
    const std::string path = (std::filesystem::path(mainPicture).parent_path() / "page.png").string();
    bool saved = false;
    vcl::testing::whenModal([&](TForm& page) {
        vcl::testing::runFor(1000);
        saved = vcl::testing::screenshot(&page, path);
        page.Close();
    });
    vcl::testing::click(item);
    if (!saved) {
        std::fprintf(stderr, "could not save %s\n", path.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}

} // namespace

// Runs the module's main window headless and saves a picture of it:
//   [KSW_SCREENSHOT_PAGE=<menu item>] ksw7430-screenshot <picture.png> /I<address> [module arguments...]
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
    return SavePageOfItem(argv[1]);
}
