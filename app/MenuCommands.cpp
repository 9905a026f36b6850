#include "app/MenuCommands.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "app/MainUnit.h"
#include "app/MenuTree.h"
#include "app/PageGroups.h"
#include "gui/PageRunners.h"

namespace {

// Handlers that do nothing.
const char* const EmptyCommands[] = {"BasicInfo1Click", "PingTest1Click", "PortErrorTable1Click"};

// Entries of the registry's tables: every handler and item, and room to spare.
constexpr size_t MenuRegistrySize = 1024;

} // namespace

std::string PageNotAvailableText(const std::string& caption) {
    return "The page \"" + caption + "\" is not available in this version of the module yet.";
}

std::string SubMenuNotAvailableText(const std::string& caption) {
    return "The pages under \"" + caption + "\" are not available in this version of the module yet.";
}

MenuCommands::MenuCommands(TMainForm& form) : form_(form) {
    handlers_.reserve(MenuRegistrySize);
    items_.reserve(MenuRegistrySize);
    RegisterCommands();
}

void MenuCommands::RegisterCommands() {
    for (const PageGroup& group : PageGroups())
        AddGroup(group);
    for (const char* name : EmptyCommands)
        handlers_[name] = [](TObject*) {};
    handlers_["Help2Click"] = [this](TObject* sender) { form_.Help2Click(sender); };
    handlers_["About1Click"] = [this](TObject* sender) { form_.About1Click(sender); };
    handlers_["RefreshPanel1Click"] = [this](TObject* sender) { form_.RefreshPanel1Click(sender); };
}

void MenuCommands::AddGroup(const PageGroup& group) {
    for (const GenericPageEntry& page : group.genericPages)
        Bind(page.handler, [this, &page](TObject*) { RunGenericPage(page, form_); });
    for (const DedicatedPageEntry& page : group.dedicatedPages)
        Bind(page.handler, [this, &page](TObject*) { RunDedicatedPage(page, form_); });
    for (const ViewerEntry& viewer : group.viewers)
        Bind(viewer.handler, [this, argument = viewer.argument](TObject*) { form_.LaunchTool(argument); });
    for (const CommandEntry& command : group.commands)
        Bind(command.handler, [this, &command](TObject*) { command.run(form_); });
}

void MenuCommands::Bind(const char* handlerName, MenuHandler handler) {
    if (!handlers_.emplace(handlerName, std::move(handler)).second)
        throw std::logic_error(std::string("a second command for the handler ") + handlerName);
}

MenuHandler MenuCommands::Resolve(const std::string& handlerName, const std::string& caption) const {
    auto found = handlers_.find(handlerName);
    if (found != handlers_.end())
        return found->second;
    return [caption](TObject*) { Application->MessageBox(PageNotAvailableText(caption), Application->Title()); };
}

TMenuItem* MenuCommands::AddItem(TMenuItem* parent, const MenuEntry& entry) {
    auto* item = new TMenuItem(parent);
    item->SetName(entry.name);
    item->SetCaption(entry.caption);
    item->SetVisible(!entry.hidden);
    if (entry.handler) {
        const auto bound = handlers_.find(entry.handler);
        if (bound != handlers_.end()) {
            item->OnClick = bound->second;
        } else {
            item->OnClick = Resolve(entry.handler, entry.caption);
            unbound_.push_back(item);
        }
    }
    parent->Add(item);
    // Items are found by their designer names, so a name given twice
    // would leave one of the two out of reach.
    if (!items_.emplace(entry.name, item).second)
        throw std::logic_error(std::string("menu item named twice: ") + entry.name);
    return item;
}

void MenuCommands::BuildMenu(TMainMenu* menu) {
    for (const MenuEntry& entry : MenuBarEntries())
        AddItem(menu->Items(), entry);
    for (const MenuGroup& group : MenuGroups()) {
        TMenuItem* top = FindItem(group.topLevelName);
        if (!top)
            throw std::logic_error(std::string("menu group under an unknown item ") + group.topLevelName);
        AddItems(top, 2, group.entries);
    }
    std::set<std::string, CaseInsensitiveLess> branched;
    for (const PageGroup& group : PageGroups())
        for (const MenuBranch& branch : group.menu) {
            TMenuItem* parent = FindItem(branch.parent);
            if (!parent || !parent->Parent() || parent->Parent()->Parent() != menu->Items())
                throw std::logic_error(std::string("menu branch under an unknown second-level item ") + branch.parent);
            if (!branched.insert(branch.parent).second)
                throw std::logic_error(std::string("a second menu branch under ") + branch.parent);
            AddItems(parent, 3, branch.items);
        }
    BindMissingPages();
}

void MenuCommands::AddItems(TMenuItem* parent, int firstLevel, std::span<const MenuEntry> entries) {
    // The latest item of each level, so that deeper items find their parent.
    std::vector<TMenuItem*> latest(static_cast<size_t>(firstLevel));
    latest.back() = parent;
    for (const MenuEntry& entry : entries) {
        if (entry.level < firstLevel || entry.level > static_cast<int>(latest.size()))
            throw std::logic_error(std::string("menu item out of place: ") + entry.name);
        latest.resize(static_cast<size_t>(entry.level));
        latest.push_back(AddItem(latest[static_cast<size_t>(entry.level - 1)], entry));
    }
}

void MenuCommands::BindMissingPages() {
    // A sub-menu's own handler runs whenever the sub-menu opens; until its
    // group lands the sub-menu opens quietly.
    for (TMenuItem* item : unbound_)
        if (item->Count() != 0)
            item->OnClick = nullptr;
    // A shown sub-menu whose group has not added its items yet would be an
    // item that does nothing; it says why instead.
    for (const auto& [name, item] : items_) {
        if (item->OnClick || item->Count() != 0 || !item->Visible() || item->Caption() == "-")
            continue;
        item->OnClick = [caption = item->Caption()](TObject*) {
            Application->MessageBox(SubMenuNotAvailableText(caption), Application->Title());
        };
    }
}

std::vector<std::string> MenuCommands::HandlerNames() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : handlers_)
        names.emplace_back(name);
    std::sort(names.begin(), names.end(), CaseInsensitiveLess());
    return names;
}

TMenuItem* MenuCommands::FindItem(const std::string& name) const {
    auto found = items_.find(name);
    return found == items_.end() ? nullptr : found->second;
}
