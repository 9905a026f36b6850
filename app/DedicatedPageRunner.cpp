#include <memory>
#include <string>

#include "app/MainUnit.h"
#include "app/PageRunners.h"
#include "gui/PageGroup.h"
#include "gui/ScopeExit.h"

void RunDedicatedPage(const DedicatedPageEntry& entry, TMainForm& form) {
    TComponent* owner = entry.owner == WindowOwner::MainWindow ? static_cast<TComponent*>(&form) : Application;
    ScopeExit forget([&] {
        if (entry.window.forget)
            entry.window.forget();
    });
    std::unique_ptr<TForm> window(entry.window.create(owner));
    if (entry.title)
        window->SetCaption(std::string(entry.title) + entry.separator + form.DeviceIP);
    window->ShowModal();
}
