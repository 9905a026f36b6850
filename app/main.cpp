#include <exception>
#include <string>
#include <vector>

#include "app/MainUnit.h"

// The module's entry: ksw7430 /I<address> [/R<community>] [/W<community>] [/v<0|1|3>] ...
int main(int argc, char** argv) {
    Application->Initialize(argc, argv);
    Application->SetTitle("KSW-7430-28DU");
    TMainForm::SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    try {
        Application->CreateForm(MainForm);
    } catch (const std::exception& e) {
        Application->ShowException(e);
        return 1;
    }
    if (MainForm->StartupRefused())
        return 1;
    Application->Run();
    return 0;
}
