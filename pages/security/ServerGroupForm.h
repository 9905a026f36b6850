#pragma once
#include "gui/PortListTableForm.h"

// The AAA server groups with the servers of their eight slots, which the
// list shows and the server settings window fills. A group is added by its
// name and deleted, except the built-in groups of the protocols.
class TServerGroupForm : public TPortListTableForm {
public:
    TServerGroupForm(TComponent* owner, MainServices& main);

    TEdit* edtServerName;

    static constexpr const char* NameMissing = "Server Group Name can not be null.";
    static constexpr const char* NameTaken = "Has already a record with the same Server Group Name. Please change it.";
    static constexpr const char* BuiltIn = "Default Server Group can not be deleted.";

protected:
    void WriteNewRow() override;
    bool MayDelete(TListItem* row) override;
};
