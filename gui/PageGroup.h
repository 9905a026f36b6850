#pragma once
// What a page group hands to the main window's command registry: its
// generic pages, its dedicated windows, its table-viewer commands and its
// commands of other kinds, each as constant data bound to a handler name,
// and the menu items that name those handlers.

#include <span>
#include <type_traits>

#include "gui/GenericPageEntry.h"
#include "gui/MenuEntry.h"

class MainServices;
class TComponent;
class TForm;

// How a dedicated window comes to be: created for an owner and, where its
// unit has a form variable, kept there until the command forgets it.
struct WindowMaker {
    TForm* (*create)(TComponent* owner, MainServices& main) = nullptr;
    void (*forget)() = nullptr;
};

// A new window for the owner, made with the arguments; a window whose
// constructor takes the main window's services after its owner (to host
// port pickers, say) is given them there.
template <class Window, auto... Arguments> Window* MakeWindow(TComponent* owner, MainServices& main) {
    if constexpr (std::is_constructible_v<Window, TComponent*, MainServices&, decltype(Arguments)...>)
        return new Window(owner, main, Arguments...);
    else
        return new Window(owner, Arguments...);
}

// A window held in a local variable only, made with the arguments given
// after its owner: LocalWindow<TLoginMethodListForm, 1>() makes
// new TLoginMethodListForm(owner, 1).
template <class Window, auto... Arguments> constexpr WindowMaker LocalWindow() {
    return {
        [](TComponent* owner, MainServices& main) -> TForm* { return MakeWindow<Window, Arguments...>(owner, main); },
        nullptr};
}

// A window kept in its unit's form variable while it is shown, made with
// the arguments given after its owner.
template <class Window, Window*& Variable, auto... Arguments> constexpr WindowMaker KeptWindow() {
    return {[](TComponent* owner, MainServices& main) -> TForm* {
                return Variable = MakeWindow<Window, Arguments...>(owner, main);
            },
            [] { Variable = nullptr; }};
}

enum class WindowOwner : uint8_t { Application, MainWindow };

// A command that opens a window class of its own.
struct DedicatedPageEntry {
    const char* handler = nullptr;
    // The caption is the title, the separator and the device address; a
    // window without a title keeps the caption of its own design.
    const char* title = nullptr;
    const char* separator = ": ";
    WindowMaker window = {};
    WindowOwner owner = WindowOwner::Application;
    // The window shows Counter64 columns: while it exists an SNMPv1 device
    // setting is replaced by SNMPv2c.
    bool counter64 = false;
};

// A command that starts the platform's table viewer with one argument,
// "/T", the program, "_" and the table.
struct ViewerEntry {
    const char* handler = nullptr;
    const char* argument = nullptr;
};

// A command of another kind, such as the handler of a sub-menu, which runs
// each time the sub-menu opens.
struct CommandEntry {
    const char* handler = nullptr;
    void (*run)(MainServices& main) = nullptr;
};

struct PageGroup {
    std::span<const GenericPageEntry> genericPages = {};
    std::span<const DedicatedPageEntry> dedicatedPages = {};
    std::span<const ViewerEntry> viewers = {};
    // The group's menu items below the second level.
    std::span<const MenuBranch> menu = {};
    std::span<const CommandEntry> commands = {};
};
