#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "vcl/Testing.h"

// Runs the module's main window headless and saves a picture of it:
//   ksw7430-screenshot <picture.png> /I<address> [module arguments...]
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ksw7430-screenshot <picture.png> /I<address> [arguments...]\n");
        return 2;
    }
    Application->Initialize(argc, argv);
    Application->SetTitle("KSW-7430-28DU");
    TMainForm::SetCommandLine(std::vector<std::string>(argv + 2, argv + argc));
    try {
        Application->CreateForm(MainForm);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    MainForm->Show();
    vcl::testing::runFor(1500);
    if (!vcl::testing::screenshot(MainForm, argv[1])) {
        std::fprintf(stderr, "could not save %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
