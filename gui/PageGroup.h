#pragma once
// What a page group hands to the main window's command registry: its
// generic pages, its dedicated windows and its table-viewer commands, each
// as constant data bound to a handler name, and the menu items that name
// those handlers.

#include <span>

#include "gui/GenericPageEntry.h"
#include "gui/MenuEntry.h"

class TComponent;
class TForm;

// How a dedicated window comes to be: created for an owner and, where its
// unit has a form variable, kept there until the command forgets it.
struct WindowMaker {
    TForm* (*create)(TComponent* owner) = nullptr;
    void (*forget)() = nullptr;
};

// A window held in a local variable only.
template <class Window> constexpr WindowMaker LocalWindow() {
    return {[](TComponent* owner) -> TForm* { return new Window(owner); }, nullptr};
}

// A window kept in its unit's form variable while it is shown.
template <class Window, Window*& Variable> constexpr WindowMaker KeptWindow() {
    return {[](TComponent* owner) -> TForm* { return Variable = new Window(owner); }, [] { Variable = nullptr; }};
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
};

// A command that starts the platform's table viewer with one argument,
// "/T", the program, "_" and the table.
struct ViewerEntry {
    const char* handler = nullptr;
    const char* argument = nullptr;
};

struct PageGroup {
    std::span<const GenericPageEntry> genericPages = {};
    std::span<const DedicatedPageEntry> dedicatedPages = {};
    std::span<const ViewerEntry> viewers = {};
    // The group's menu items below the second level.
    std::span<const MenuBranch> menu = {};
};
