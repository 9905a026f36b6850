#pragma once
// Builds the main menu from the menu tables and binds every item to its
// command by the handler's name (letter case ignored).

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gui/CaseInsensitiveNames.h"
#include "vcl/SysUtils.h"

class TMainForm;
class TMainMenu;
class TMenuItem;
class TObject;
struct MenuEntry;
struct PageGroup;

using MenuHandler = std::function<void(TObject* sender)>;

// Orders names without regard to letter case.
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const { return CompareText(a, b) < 0; }
};

// The text shown by a command whose page is not part of the module yet.
std::string PageNotAvailableText(const std::string& caption);
// The text shown by a sub-menu whose pages are not part of the module yet.
std::string SubMenuNotAvailableText(const std::string& caption);

class MenuCommands {
public:
    explicit MenuCommands(TMainForm& form);

    void BuildMenu(TMainMenu* menu);
    // The item of a designer name, or nullptr.
    TMenuItem* FindItem(const std::string& name) const;
    // The handler bound to a name; a page whose group has not landed yet
    // gets the command that says so.
    MenuHandler Resolve(const std::string& handlerName, const std::string& caption) const;
    bool HasHandler(const std::string& handlerName) const { return handlers_.count(handlerName) != 0; }
    // Every registered handler name, in name order.
    std::vector<std::string> HandlerNames() const;
    // Binds every command of a page group (entries of static storage, whose
    // names the registry keeps without a copy); a handler name bound twice
    // raises.
    void AddGroup(const PageGroup& group);

private:
    void RegisterCommands();
    void Bind(const char* handlerName, MenuHandler handler);
    TMenuItem* AddItem(TMenuItem* parent, const MenuEntry& entry);
    // Adds items of levels firstLevel and deeper below the parent, an item
    // of level firstLevel - 1.
    void AddItems(TMenuItem* parent, int firstLevel, std::span<const MenuEntry> entries);
    // Items of page groups that are not built yet, once the tree is complete.
    void BindMissingPages();

    TMainForm& form_;
    // Keyed by names of static storage: the page groups' tables and the
    // menu's.
    std::unordered_map<std::string_view, MenuHandler, CaseInsensitiveHash, CaseInsensitiveEqual> handlers_;
    std::unordered_map<std::string_view, TMenuItem*, CaseInsensitiveHash, CaseInsensitiveEqual> items_;
    // Items whose handler belongs to a page group that is not built yet.
    std::vector<TMenuItem*> unbound_;
};
