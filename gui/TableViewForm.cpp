#include "gui/TableViewForm.h"

TTableViewForm::TTableViewForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* descriptor)
    : TPortListTableForm(owner, *descriptor, main) {}
