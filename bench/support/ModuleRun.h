#pragma once
// What the benchmarks that open the module's windows in their own process
// share: the module offscreen with a registry of the run's own, its menu
// items found by handler, and its message boxes answered.

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/MainUnit.h"
#include "app/PageMenuItems.h"
#include "support/TestProcess.h"
#include "vcl/Testing.h"

// Offscreen, unless the caller chose a platform, with the registry in the
// run's folder; before anything of the module is made.
inline void PrepareModule(const testsupport::TempDir& folder) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KSW_REGISTRY", folder.file("registry.ini").c_str(), 1);
}

// The window's item of the first menu entry that names the handler (letter
// case ignored); nullptr for none.
inline TMenuItem* MenuItemOf(TMainForm& form, const std::string& handler) {
    for (const HandlerItem& named : HandlerItems())
        if (strcasecmp(named.handler.c_str(), handler.c_str()) == 0)
            return form.FindMenuItem(named.item);
    return nullptr;
}

// Every message box answered OK, and what went wrong with one printed.
class AnsweredBoxes : public vcl::testing::MessageBoxResponder {
public:
    AnsweredBoxes()
        : MessageBoxResponder([](const std::string& problem) { std::fprintf(stderr, "%s\n", problem.c_str()); }) {
        allow("", mrOk);
    }
};
