#include "app/ModuleEntry.h"

#include <exception>

#include "app/HelpWindow.h"
#include "app/MainUnit.h"

bool StartMainWindow(int argc, char** argv, std::vector<std::string> moduleArgs) {
    Application->Initialize(argc, argv);
    Application->SetTitle("KSW-7430-28DU");
    InstallHelpWindow();
    TMainForm::SetCommandLine(std::move(moduleArgs));
    try {
        Application->CreateForm(MainForm);
    } catch (const std::exception& e) {
        Application->ShowException(e);
        return false;
    }
    return !MainForm->StartupRefused();
}
