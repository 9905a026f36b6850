#pragma once
#include <array>

#include "gui/PortListTableForm.h"

// The AAA server groups with the servers of their eight slots, which the
// list shows and the server settings window fills. A group is added by its
// name and deleted, except the built-in groups of the protocols.
class TServerGroupForm : public TPortListTableForm {
public:
    TServerGroupForm(TComponent* owner, MainServices& main);

    static constexpr std::size_t Slots = 8;

    TEdit* edtServerName;
    // The selected group's slots, shown and never edited.
    std::array<TEdit*, Slots> edtIP{};
    std::array<TComboBox*, Slots> cbxProt{};

    static constexpr const char* NameMissing = "Server Group Name can not be null.";
    static constexpr const char* NameTaken = "Has already a record with the same Server Group Name. Please change it.";
    static constexpr const char* BuiltIn = "Default Server Group can not be deleted.";

protected:
    void WriteNewRow() override;
    bool MayDelete(TListItem* row) override;
    void SelectionChanged() override;

private:
    // The slots' captions and controls in two columns where the pickers would stand.
    void BuildSlots();
};
