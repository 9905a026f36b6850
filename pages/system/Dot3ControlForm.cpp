#include "pages/system/Dot3ControlForm.h"

#include <vector>

#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/WindowParts.h"
#include "vcl/StdCtrls.h"

namespace dot3_control_form {
namespace {

const MxSNMPVarDef TableColumns[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.10.7.9.1.1", "Function Supported", SYN_BITSTR, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef CounterColumns[] = {
    {"1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

constexpr const char* CounterNames[] = {"Recived Unknown Opcodes"};

// The list shows "Function Supported" as read, in hex: a name for the pause
// bit alone would leave every other bit out of the cell.
constexpr int FunctionsColumn = 1;

const Dot3InterfaceDescriptor Window{
    .TableColumns = TableColumns,
    .CounterColumns = CounterColumns,
    .CounterNames = CounterNames,
    // Wide enough for the counter's name whole in this program's font.
    .NameWidth = 175,
    .Caption = "dot3 Control Table",
    .Width = 426,
    .Height = 444,
    .AreaLabel = "Function Support",
};

} // namespace
} // namespace dot3_control_form

Tdot3ControlForm::Tdot3ControlForm(TComponent* owner) : TDot3InterfaceForm(owner, dot3_control_form::Window) {
    Build();
}

void Tdot3ControlForm::BuildArea(int top) {
    const WindowParts parts(this);
    parts.Label(Descriptor.AreaLabel, 8, top, 110);
    for (std::size_t bit = 0; bit < FunctionBoxes.size(); ++bit) {
        FunctionBoxes[bit] = parts.Check("pause", 130, top + 2, 80);
        FunctionBoxes[bit]->SetVisible(bit == 0);
    }
}

void Tdot3ControlForm::BindArea() {
    TableEdits->BindCheckBoxes(dot3_control_form::FunctionsColumn, "0,1,2,3,4,5,6,7",
                               std::vector<TCheckBox*>(FunctionBoxes.begin(), FunctionBoxes.end()));
}

void Tdot3ControlForm::ListRead() {
    for (TCheckBox* box : FunctionBoxes)
        if (box->Visible())
            box->SetEnabled(true);
}

void Tdot3ControlForm::AreaReset() {
    for (TCheckBox* box : FunctionBoxes)
        if (box->Visible())
            box->SetChecked(false);
}
