#pragma once
// What the benchmarks of the front panels share: the module's environment
// as a child process, and whether its main window shows the panels of a
// stack with their LEDs lit, which they wait for before they measure.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainUnit.h"
#include "panels/FrontPanelForm.h"
#include "vcl/ExtCtrls.h"

// The power LED of a unit whose power is on, as the agent's data reports it.
inline bool PowerLit(const TFrontPanelForm* panel) {
    constexpr TColor LitPower = 0x00FF00;
    TPanel* placeholder = panel->Placeholder("PowerLedPanel");
    auto* shape =
        placeholder && placeholder->ControlCount() > 0 ? dynamic_cast<TShape*>(placeholder->Controls(0)) : nullptr;
    return shape && shape->Brush()->Color() == LitPower;
}

// The environment of the module run offscreen as a child process: a
// private runtime folder in `folder`, so that the toolkit has nothing to
// complain about on standard error.
inline std::vector<std::string> OffscreenModuleEnvironment(const std::string& folder) {
    const std::filesystem::path runtime = std::filesystem::path(folder) / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    return {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.string()};
}

// Every one of `units` panels hosted, shown and with its power LED lit.
inline bool AllPanelsLit(std::size_t units) {
    if (!MainForm || MainForm->PanelForms.size() != units)
        return false;
    return std::all_of(MainForm->PanelForms.begin(), MainForm->PanelForms.end(),
                       [](const TFrontPanelForm* panel) { return panel->Visible() && PowerLit(panel); });
}
