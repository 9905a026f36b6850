#include "pages/monitoring/TRSPANForm.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxSNMPVarList.h"
#include "framework/MxText.h"
#include "gui/StackingPortUitForm.h"
#include "vcl/Dialogs.h"

namespace rspan_form {
namespace {

enum Column { VlanID, Ingress, Egress, Redirect, RowStatus, MirrorGroup };
enum Picker { IngressPicker, EgressPicker, RedirectPicker };

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.68.3.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.68.3.1.1.2", "Ingress Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.68.3.1.1.3", "Egress Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.68.3.1.1.4", "Redirect Port", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.68.3.1.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {"1.3.6.1.4.1.64223.12.68.3.1.1.6", "Mirror Group ID", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

// No mirror group: none typed, 0 however spelt, or none the switch gave (a
// row without one counted as bound locked the others' source ports, and its
// Set was refused for a group nobody typed).
bool Unbound(const std::string& group) {
    return group.empty() || group == NullValueText || group == NotDone || ParseInt32(group) == 0;
}

// 1 to 4, digits only.
bool GroupInRange(const std::string& group) {
    const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    if (group.empty() || group.size() > 4 || !std::all_of(group.begin(), group.end(), digit))
        return false;
    const int number = std::stoi(group);
    return number >= 1 && number <= 4;
}

// No mirror group, or one of 1 to 4. Set checks only a group typed: one the
// switch holds outside them would otherwise refuse every change of the VLAN.
int CheckMirrorGroup(TControl* control) {
    const std::string group = static_cast<TEdit*>(control)->Text();
    if (Unbound(group) || GroupInRange(group))
        return 1;
    ShowMessage(TRSPANForm::GroupOutOfRange);
    return 0;
}

const PortListField Keys[] = {{VlanID, "VLAN ID", "%i{n1x4094l4}"}};
const PortListField Fields[] = {{MirrorGroup, "Mirror Group ID", "%i", CheckMirrorGroup}};
const PortListPickerTab Pickers[] = {
    {Ingress, "Ingress Ports", true}, {Egress, "Egress Ports", true}, {Redirect, "Redirect Port", true}};
const int StatusOnly[] = {RowStatus};
// What Set may write; the window leaves out what its rules say.
const int SetColumns[] = {Ingress, Egress, Redirect, MirrorGroup};
const PortListStage AddStages[] = {{"Row", StatusOnly, "createAndGo"}};
const PortListStage SetStages[] = {{"Ports and mirror group", SetColumns, nullptr}};

const PortListTableDescriptor Window{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = RowStatus,
    .Keys = Keys,
    .Pickers = Pickers,
    .AddStages = AddStages,
    .SetStages = SetStages,
    .DeleteStatus = "destroy",
    .KeysMissing = "VLAN ID need to input.",
    .NotReady = "Get data not complete",
    .Width = 646,
    .Height = 483,
    .Fields = Fields,
    .WhileBusy = {.Add = "Get data not complete", .Set = "Get data not complete", .Delete = "Get data not complete"},
    .GreyWhileSelected = true,
    .SetBeforeAdd = true,
};

// A port list cell without a port, however many octets the switch holds:
// a shorter empty list is no source port either, and writing it would send
// source lists with a redirect port meant to go alone.
bool EmptyPortList(const std::string& cell) { return cell.starts_with("0["); }

} // namespace
} // namespace rspan_form

TRSPANForm::TRSPANForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, rspan_form::Window, main), ED_VLANID(KeyEdit(0)),
      MirrorIDEdit(static_cast<TEdit*>(FieldControls[0])) {
    SetName("RSPANForm");
    SetCaption("RSPAN Information Table");
}

bool TRSPANForm::RedirectCleared() const {
    TListItem* selected = ListView1->Selected();
    return selected && !rspan_form::EmptyPortList(CellText(selected, rspan_form::Redirect));
}

bool TRSPANForm::AnyPortTicked(int picker) const {
    return PortPickers[static_cast<std::size_t>(picker)]->CountCheckedPorts() > 0;
}

void TRSPANForm::SelectionChanged() {
    using namespace rspan_form;

    TPortListTableForm::SelectionChanged();
    TListItem* selected = ListView1->Selected();
    if (!selected)
        return;
    bool anyBound = false;
    for (int i = 0; i < ListView1->Items()->Count(); ++i)
        anyBound = anyBound || !Unbound(CellText(ListView1->Items()->Item(i), MirrorGroup));
    // With no VLAN bound, every VLAN keeps its source ports to edit.
    if (!anyBound)
        return;
    const bool bound = !Unbound(CellText(selected, MirrorGroup));
    for (Picker picker : {IngressPicker, EgressPicker})
        if (bound)
            PortPickers[picker]->EnableAllPorts();
        else
            PortPickers[picker]->DisableAllPorts();
    if (bound)
        EnableCtrl(MirrorIDEdit);
    else
        DisableCtrl(MirrorIDEdit);
}

void TRSPANForm::WriteSelectedRow() {
    using namespace rspan_form;

    TListItem* selected = ListView1->Selected();
    const std::string group = MirrorIDEdit->Text();
    std::vector<int> columns(SetColumns, SetColumns + std::size(SetColumns));
    const auto leaveOut = [&columns](int column) { std::erase(columns, column); };
    if (Unbound(group))
        leaveOut(MirrorGroup);
    if (!AnyPortTicked(RedirectPicker)) {
        // A redirect port the user cleared goes as cleared: left out, no
        // redirect port could ever be taken off, and Set said there was
        // nothing to set.
        if (!RedirectCleared())
            leaveOut(Redirect);
    } else if (EmptyPortList(CellText(selected, Ingress)) && EmptyPortList(CellText(selected, Egress)) &&
               !AnyPortTicked(IngressPicker) && !AnyPortTicked(EgressPicker)) {
        // A redirect port alone for a VLAN without source ports.
        leaveOut(Ingress);
        leaveOut(Egress);
    }
    WriteStages({{SetStages[0].Name, columns, nullptr}});
}
