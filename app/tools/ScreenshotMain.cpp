#include <cstdio>

#include "app/MainUnit.h"
#include "app/ModuleEntry.h"
#include "vcl/Testing.h"

// Runs the module's main window headless and saves a picture of it:
//   ksw7430-screenshot <picture.png> /I<address> [module arguments...]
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
    return 0;
}
