#include "pages/layer2/MSTPPortStateEditForm.h"

#include "pages/layer2/MSTPPortStateForm.h"

namespace mstp_port_state_edit_form {
namespace {

// One row per column of the port table, in column order.
struct EditRow {
    const char* Label;
    bool Combo;
};

const EditRow Rows[] = {
    {"Port Index", false},    {"Operate Hello Time", false}, {"Admin Hello Time", false},
    {"Port Enable", true},    {"External Path Cost", false}, {"Migration", true},
    {"Admin Edge", true},     {"Operate Edge", true},        {"Admin P2P", true},
    {"Operate P2P", true},    {"BPDU Filtering", true},      {"Restricted Role", true},
    {"Restricted TCN", true},
};

constexpr int Margin = 12;
constexpr int RowHeight = 30;
constexpr int LabelWidth = 140;
constexpr int FieldWidth = 200;

} // namespace
} // namespace mstp_port_state_edit_form

TMSTPPortStateEditForm::TMSTPPortStateEditForm(TComponent* owner, TMSTPPortStateForm& list)
    : TBasicForm(owner, 401, 482), List(list) {
    using namespace mstp_port_state_edit_form;

    SetName("MSTPPortStateEditForm");
    SetCaption("MSTP Port State Edit ");
    SetBorderStyle(bsDialog);
    int top = Margin;
    for (const EditRow& row : Rows) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(row.Label);
        label->SetBounds(Margin, top + 4, LabelWidth, 16);
        TWinControl* control = row.Combo ? static_cast<TWinControl*>(new TComboBox(this)) : new TEdit(this);
        control->SetParent(this);
        control->SetBounds(Margin + LabelWidth, top, FieldWidth, 21);
        ColumnControls.push_back(control);
        top += RowHeight;
    }
    const auto edit = [this](int column) { return static_cast<TEdit*>(ColumnControls[column]); };
    const auto combo = [this](int column) { return static_cast<TComboBox*>(ColumnControls[column]); };
    edtPortIndex = edit(0);
    edtOperHelloTime = edit(1);
    edtAdminHelloTime = edit(2);
    cbxPortEnable = combo(3);
    edtExtPathCost = edit(4);
    cbxMigration = combo(5);
    cbxAdminEdgePort = combo(6);
    cbxOperEdgePort = combo(7);
    cbxAdminP2P = combo(8);
    cbxOperP2P = combo(9);
    cbxBPDUFlt = combo(10);
    cbxSTPRole = combo(11);
    cbxSTPTCN = combo(12);

    const auto button = [this, top](const char* caption, int left, void (TMSTPPortStateEditForm::*click)(TObject*)) {
        auto* made = new TButton(this);
        made->SetParent(this);
        made->SetCaption(caption);
        made->SetBounds(left, top + 6, 96, 25);
        made->OnClick = BindMethod(this, click);
        return made;
    };
    btnEdit = button("Set", Margin + LabelWidth, &TMSTPPortStateEditForm::btnEditClick);
    btnClose = button("Close", Margin + LabelWidth + FieldWidth - 96, &TMSTPPortStateEditForm::btnCloseClick);
    OnActivate = BindMethod(this, &TMSTPPortStateEditForm::FormActivate);
}

void TMSTPPortStateEditForm::FormActivate(TObject*) {
    for (TControl* shown : {static_cast<TControl*>(edtPortIndex), static_cast<TControl*>(edtOperHelloTime),
                            static_cast<TControl*>(cbxOperEdgePort), static_cast<TControl*>(cbxOperP2P)})
        shown->SetEnabled(false);
    // A hello time the write leaves out would be typed in vain: the dialog
    // would close as written while the switch kept its own.
    if (!List.WritesHelloTime())
        edtAdminHelloTime->SetEnabled(false);
}

void TMSTPPortStateEditForm::btnEditClick(TObject*) {
    if (List.WritePort())
        Close();
}

void TMSTPPortStateEditForm::btnCloseClick(TObject*) { Close(); }
