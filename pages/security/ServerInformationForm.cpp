#include "pages/security/ServerInformationForm.h"

#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/KeyCompare.h"
#include "framework/MxSNMPVarDef.h"
#include "gui/AddressChecks.h"
#include "vcl/Dialogs.h"

namespace server_information_form {
namespace {

using catalogue::OptionListOf;

enum Column { Address, Protocol, Port, Key, Timeout, Retries, RowStatus };

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.5.10.1.1", "IP", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.5.10.1.2", "Authentication Protocol", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.12.5.10.1.2")},
    {"1.3.6.1.4.1.64223.12.5.10.1.3", "Authentication Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.10.1.4", "Authentication Key", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.10.1.5", "Timeout", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.10.1.6", "Retry Count", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.10.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {nullptr},
};

// An address that is none would name a server row nobody typed.
int DottedQuadCheck(TControl* edit) { return CheckIpText(edit) ? 1 : 0; }

const PortListField Keys[] = {
    {Address, "IP Address", "%s{l16}", DottedQuadCheck, "Server IP must be set."},
    // The protocol chosen stays for the next server.
    {.Column = Protocol,
     .Caption = "Authentication Protocol",
     .Format = nullptr,
     .Missing = "Protocol must be set.",
     .KeepsText = true},
};
const PortListField Fields[] = {
    {Port, "Authentication Port", "%i{n1x65535l5}"},
    {Key, "Authentication Key", "%s{l254}"},
    {Timeout, "Timeout", "%i{n1x255l3}"},
    {Retries, "Retry Count", "%i{n1x255l3}"},
};
const int AddColumns[] = {Port, Key, Timeout, Retries, RowStatus};
const int EditColumns[] = {Port, Key, Timeout, Retries};
const PortListStage AddStages[] = {{"Server", AddColumns, "createAndGo"}};
const PortListStage EditStages[] = {{"Server", EditColumns, nullptr}};

const PortListTableDescriptor Window{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 2,
    .StatusColumn = RowStatus,
    .Keys = Keys,
    .Pickers = {},
    .AddStages = AddStages,
    .SetStages = EditStages,
    .DeleteStatus = "destroy",
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 600,
    .Height = 420,
    .Fields = Fields,
    .SetCaption = "Edit",
    .DeleteAsks = true,
    .GreyWhileSelected = true,
    .SetBeforeAdd = true,
};

} // namespace
} // namespace server_information_form

TServerInformationForm::TServerInformationForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, server_information_form::Window, main), IPEdit(TPortListTableForm::KeyEdit(0)),
      ProtocolComboBox(static_cast<TComboBox*>(KeyControls[1])), PortEdit(static_cast<TEdit*>(FieldControls[0])),
      KeyEdit(static_cast<TEdit*>(FieldControls[1])), TimeoutEdit(static_cast<TEdit*>(FieldControls[2])),
      RetryCEdit(static_cast<TEdit*>(FieldControls[3])) {
    // Nothing but the list and the server's values.
    PageControl1->SetVisible(false);
    // The whole address.
    ListView1->Columns()->Items(server_information_form::Address)->SetWidth(110);
}

void TServerInformationForm::WriteNewRow() {
    for (int i = 0; i < ListView1->Items()->Count(); ++i) {
        TListItem* row = ListView1->Items()->Item(i);
        if (SameKeyValue(IPEdit->Text(), row->Caption()) &&
            CellText(row, server_information_form::Protocol) == ProtocolComboBox->Text()) {
            ShowMessage(Listed);
            IPEdit->SetFocus();
            return;
        }
    }
    TPortListTableForm::WriteNewRow();
}

// A row whose protocol the list does not name is written at its own
// instance rather than refused for the empty protocol: it could never be edited.
void TServerInformationForm::WriteSelectedRow() {
    using namespace server_information_form;

    std::vector<int> columns;
    for (std::size_t i = 0; i < FieldControls.size(); ++i)
        if (!static_cast<TEdit*>(FieldControls[i])->Text().empty())
            columns.push_back(Fields[i].Column);
    WriteStages({{EditStages[0].Name, columns, nullptr}});
}
