#include <memory>
#include <string>

#include "gui/Counter64Switch.h"
#include "gui/MainServices.h"
#include "gui/PageGroup.h"
#include "gui/PageRunners.h"
#include "gui/ScopeExit.h"
#include "vcl/Forms.h"

void RunDedicatedPage(const DedicatedPageEntry& entry, MainServices& main) {
    TComponent* owner = entry.owner == WindowOwner::MainWindow ? static_cast<TComponent*>(main.MainWindow())
                                                               : static_cast<TComponent*>(Application);
    // Before the window and its binders exist; put back once it is gone.
    const Counter64Switch version(entry.counter64);
    ScopeExit forget([&] {
        if (entry.window.forget)
            entry.window.forget();
    });
    std::unique_ptr<TForm> window(entry.window.create(owner, main));
    if (entry.title)
        window->SetCaption(std::string(entry.title) + entry.separator + main.DeviceAddress());
    window->ShowModal();
}
