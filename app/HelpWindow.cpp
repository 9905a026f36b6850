#include "app/HelpWindow.h"

#include "platform/Help.h"

namespace {
THelpForm*& Window() {
    static THelpForm* window = nullptr;
    return window;
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

THelpForm::THelpForm(TComponent* owner) : TForm(owner) {
    SetPosition(poMainFormCenter);
    SetClientWidth(560);
    SetClientHeight(420);
    HelpText = new TMemo(this);
    HelpText->SetParent(this);
    HelpText->SetAlign(alClient);
    HelpText->SetReadOnly(true);
    HelpText->SetWordWrap(false);
    HelpText->SetScrollBars(ssBoth);
    OnDestroy = [this](TObject*) {
        if (Window() == this)
            Window() = nullptr;
    };
}

void THelpForm::ShowText(const std::string& path, const std::string& text) {
    SetText(FileNameOf(path));
    HelpText->SetText(text);
    Show();
}

void InstallHelpWindow() {
    SetHelpViewer([](const std::string& path, const std::string& text) {
        if (!Window())
            Window() = new THelpForm(Application);
        Window()->ShowText(path, text);
    });
    SetHelpMessage([](const std::string& message) { Application->MessageBox(message, Application->Title()); });
}

THelpForm* HelpWindow() { return Window(); }
