#pragma once
// The help window: shows the module's help text, read-only, beside the
// main window. One window serves every Help command; a second command
// brings it back with the text read afresh.

#include <string>

#include "vcl/Vcl.h"

class THelpForm : public TForm {
public:
    explicit THelpForm(TComponent* owner);

    // Shows `text` read from `path`, captioned with the file's name.
    void ShowText(const std::string& path, const std::string& text);

    TMemo* HelpText = nullptr;
};

// Installs the help window and the help service's messages for the
// module: the window is owned by the application, created on first use.
void InstallHelpWindow();

// The help window while it exists, else nullptr.
THelpForm* HelpWindow();
