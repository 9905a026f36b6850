#include "pages/layer3/EntryListForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarList.h"
#include "framework/MxText.h"
#include "gui/ListColumns.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "pages/layer3/ListWindowFrame.h"
#include "pages/layer3/RowColumnsWrite.h"
#include "vcl/Dialogs.h"

namespace entry_list_form {
namespace {

constexpr int Margin = 8;
constexpr int ButtonWidth = 120;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;

} // namespace
} // namespace entry_list_form

TEntryListForm::TEntryListForm(TComponent* owner, const EntryListDescriptor& descriptor)
    : TBasicForm(owner, descriptor.Width, descriptor.Height), Descriptor(descriptor) {
    BuildControls();
    OnCloseQuery = BindMethod(this, &TEntryListForm::FormCloseQuery);
    OnClose = BindMethod(this, &TEntryListForm::FormClose);
    Dialog = new TEntryDialog(this, descriptor);
    Bind();
    SelectionChanged();
    ShowRowCount();
    Readiness->Read();
}

TEntryListForm::~TEntryListForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
}

TButton* TEntryListForm::NewButton(const char* caption, int top) {
    using namespace entry_list_form;

    auto* button = new TButton(this);
    button->SetParent(this);
    button->SetCaption(caption);
    button->SetBounds(ClientWidth() - Margin - ButtonWidth, top, ButtonWidth, ButtonHeight);
    return button;
}

void TEntryListForm::BuildControls() {
    using namespace entry_list_form;

    const int right = ClientWidth() - Margin - ButtonWidth;
    const ListWindowFrame frame = BuildListWindowFrame(this, right, ButtonWidth, ButtonGap);
    StatusBar1 = frame.StatusLine;
    StaticText1 = frame.Counter;
    int top = frame.FirstButtonTop;
    const auto next = [&top] { return std::exchange(top, top + ButtonHeight + ButtonGap); };
    GetButton = NewButton("Refresh", next());
    GetButton->OnClick = BindMethod(this, &TEntryListForm::GetButtonClick);
    for (std::size_t mode = 0; mode < Descriptor.Modes.size(); ++mode) {
        TButton* button = NewButton(Descriptor.Modes[mode].Button, next());
        button->OnClick = [this, mode](TObject*) { ModeButtonClick(mode); };
        button->SetDefault(Descriptor.Modes[mode].Default);
        ModeButtons.push_back(button);
    }
    DeleteButton = NewButton("Delete", next());
    DeleteButton->OnClick = BindMethod(this, &TEntryListForm::DeleteButtonClick);
    CloseButton = NewButton("Close", next());
    CloseButton->OnClick = BindMethod(this, &TEntryListForm::CloseButtonClick);

    ListView1 = BuildListWindowRows(this, right, StatusBar1);
}

void TEntryListForm::Bind() {
    Binder = new MxSNMPRequest2Edits(this);
    Binder->Request.VarList = MxSNMPVarList(Descriptor.Columns, MVT_UMV, Descriptor.KeyCount);
    Binder->SetListView(ListView1, true);
    // After the binder has copied the selected row into the dialog.
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        SelectionChanged();
    };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    for (std::size_t i = 0; i < Descriptor.Fields.size(); ++i) {
        const EntryField& field = Descriptor.Fields[i];
        if (field.Check)
            Binder->BindEditValidated(field.Column, field.Format, static_cast<TEdit*>(Dialog->Controls[i]),
                                      field.Check);
        else if (field.Format)
            Binder->BindEdits(field.Column, field.Format, static_cast<TEdit*>(Dialog->Controls[i]));
        else
            Binder->BindComboBox(field.Column, static_cast<TComboBox*>(Dialog->Controls[i]));
    }
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) {
        ShowRowCount();
        FitColumnsToCells(ListView1);
        SelectionChanged();
    };
    Readiness->OnWriteDone = [this](const MxSNMPError&) {
        ListView1->SetSelected(nullptr);
        SelectionChanged();
        ShowRowCount();
    };
}

bool TEntryListForm::Ready() const { return Readiness->DataComplete(); }

void TEntryListForm::ShowRowCount() { StaticText1->SetCaption(std::to_string(ListView1->Items()->Count())); }

void TEntryListForm::SelectionChanged() {
    const bool selected = ListView1->Selected() != nullptr;
    DeleteButton->SetEnabled(selected);
    for (TButton* button : ModeButtons)
        button->SetEnabled(!(selected && Descriptor.AddOnlyWithoutSelection));
}

void TEntryListForm::GetButtonClick(TObject*) {
    if (!Ready())
        return;
    Readiness->Read();
    SelectionChanged();
}

void TEntryListForm::ModeButtonClick(std::size_t mode) {
    if (Descriptor.AddWaitsForRead && !Ready()) {
        ShowMessage(NotComplete);
        return;
    }
    const EntryMode& chosen = Descriptor.Modes[mode];
    Dialog->Open(chosen,
                 std::string(Descriptor.DialogTitle) + ": " + Binder->Request.Device.Address + chosen.CaptionSuffix);
    // A write ends with its own read; after a dialog closed without one the
    // rows are as they were, the selected one no longer in the dialog.
    if (!Readiness->Writing() && Readiness->DataComplete()) {
        ListView1->SetSelected(nullptr);
        SelectionChanged();
    }
}

bool TEntryListForm::WriteEntry() {
    const int status = Descriptor.StatusColumn;
    std::vector<int> columns = {status};
    for (const EntryField& field : Descriptor.Fields) {
        const bool writable = field.Column >= Descriptor.KeyCount && field.Column != status && !field.Disabled;
        if (writable && !(field.Optional && Dialog->Text(field.Column).empty()))
            columns.push_back(field.Column);
    }
    const std::string value = Descriptor.CreateStatus;
    return WriteRowColumns(*Readiness, Binder, Descriptor.EntryName, columns,
                           [status, value](MxSNMPVarList& list) { *list.GetVar(status)->Value = value; });
}

void TEntryListForm::DeleteButtonClick(TObject*) {
    if (!ListView1->Selected()) {
        if (Descriptor.NothingSelected)
            ShowMessage(Descriptor.NothingSelected);
        return;
    }
    if (Descriptor.DeleteWaitsForRead && !Ready()) {
        ShowMessage(NotComplete);
        return;
    }
    // The selected row's keys as they are now, never what the dialog last
    // held nor what a read stopped for the write left behind.
    Binder->ReadSelectedRow();
    std::vector<int> columns;
    for (int i = 0; i < Descriptor.KeyCount; ++i)
        columns.push_back(i);
    // Prevents a carried column the row lacks from going out empty, which the agent would refuse.
    for (int column : Descriptor.DeleteCarries)
        if (const std::string& held = *Binder->Request.VarList.GetVar(column)->Value;
            !held.empty() && held != NotDone && held != NullValueText)
            columns.push_back(column);
    std::vector<std::string> values;
    for (int column : columns)
        values.push_back(*Binder->Request.VarList.GetVar(column)->Value);
    const int status = Descriptor.StatusColumn;
    const std::string value = Descriptor.DeleteStatus;
    std::vector<int> written(columns.begin() + Descriptor.KeyCount, columns.end());
    written.insert(written.begin(), status);
    Readiness->Write({{.Name = Descriptor.EntryName,
                       .Columns = written,
                       .Adjust =
                           [columns, values, status, value](MxSNMPVarList& list) {
                               for (std::size_t i = 0; i < columns.size(); ++i)
                                   *list.GetVar(columns[i])->Value = values[i];
                               *list.GetVar(status)->Value = value;
                           },
                       .Deletes = true}},
                     false, true);
    SelectionChanged();
}

void TEntryListForm::CloseButtonClick(TObject*) { Close(); }

void TEntryListForm::FormCloseQuery(TObject*, bool& canClose) {
    canClose = !Descriptor.CloseWaitsForRead || Readiness->DataComplete();
    if (!canClose)
        ShowMessage(NotComplete);
}

void TEntryListForm::FormClose(TObject*, TCloseAction&) {
    ListView1->SetSelected(nullptr);
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
    Binder = nullptr;
}

TEntryDialog::TEntryDialog(TEntryListForm* page, const EntryListDescriptor& descriptor)
    : TBasicForm(page, descriptor.DialogWidth, descriptor.DialogHeight), Page(page), Descriptor(descriptor) {
    using namespace entry_list_form;

    constexpr int RowHeight = 28;
    constexpr int LabelWidth = 110;
    const int buttonLeft = ClientWidth() - Margin - 80;
    const int controlWidth = buttonLeft - 3 * Margin - LabelWidth;
    int top = Margin + 4;
    for (const EntryField& field : descriptor.Fields) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(field.Caption);
        label->SetBounds(Margin, top + 3, LabelWidth, 16);
        TWinControl* control = nullptr;
        if (field.Format) {
            control = new TEdit(this);
        } else {
            control = new TComboBox(this, csDropDownList);
        }
        control->SetParent(this);
        control->SetBounds(2 * Margin + LabelWidth, top, controlWidth, 21);
        Controls.push_back(control);
        top += RowHeight;
    }
    SetButton = new TButton(this);
    SetButton->SetParent(this);
    SetButton->SetCaption(descriptor.DialogButton);
    SetButton->SetBounds(buttonLeft, Margin + 4, 80, ButtonHeight);
    SetButton->OnClick = BindMethod(this, &TEntryDialog::SetButtonClick);
    CloseButton = new TButton(this);
    CloseButton->SetParent(this);
    CloseButton->SetCaption("Close");
    CloseButton->SetBounds(buttonLeft, Margin + 4 + ButtonHeight + ButtonGap, 80, ButtonHeight);
    CloseButton->OnClick = BindMethod(this, &TEntryDialog::CloseButtonClick);
}

void TEntryDialog::Open(const EntryMode& mode, const std::string& caption) {
    Mode = &mode;
    SetCaption(caption);
    for (std::size_t i = 0; i < Descriptor.Fields.size(); ++i) {
        const EntryField& field = Descriptor.Fields[i];
        const auto preset = std::find_if(mode.Presets.begin(), mode.Presets.end(),
                                         [&](const EntryPreset& p) { return p.Column == field.Column; });
        const std::string text = preset == mode.Presets.end() ? "" : preset->Text;
        if (field.Format) {
            static_cast<TEdit*>(Controls[i])->SetText(text);
        } else {
            auto* list = static_cast<TComboBox*>(Controls[i]);
            list->SetItemIndex(text.empty() ? -1 : list->Items()->IndexOf(text));
        }
        Controls[i]->SetEnabled(!field.Disabled && (preset == mode.Presets.end() || !preset->Locked));
    }
    ShowModal();
}

std::string TEntryDialog::Text(int column) const {
    TWinControl* control = Control(column);
    return control ? control->Text() : std::string();
}

TWinControl* TEntryDialog::Control(int column) const {
    for (std::size_t i = 0; i < Descriptor.Fields.size(); ++i)
        if (Descriptor.Fields[i].Column == column)
            return Controls[i];
    return nullptr;
}

void TEntryDialog::Focus(int column) const {
    TWinControl* control = Control(column);
    if (control && control->Enabled())
        control->SetFocus();
}

std::string TEntryDialog::DeviceAddress() const { return Page->Binder->Request.Device.Address; }

void TEntryDialog::SetButtonClick(TObject*) {
    // An edit that refused its text as the focus left it keeps the focus:
    // the entry is not complete yet.
    if (std::ranges::find(Controls, ActiveControl()) != Controls.end())
        return;
    const EntryCheck check = Mode->Check ? Mode->Check(*this) : EntryCheck::Write;
    if (check == EntryCheck::Stay)
        return;
    // A value refused before anything is sent keeps the entry here.
    if (check == EntryCheck::Write && !Page->WriteEntry() && Page->Readiness->ShowUnsent())
        return;
    Close();
}

void TEntryDialog::CloseButtonClick(TObject*) { Close(); }

EntryCheck FirstFailure(TEntryDialog& dialog, std::span<const EntryRule> rules) {
    for (const EntryRule& rule : rules)
        if (rule.Failed) {
            if (rule.Message)
                ShowMessage(rule.Message);
            dialog.Focus(rule.Focus);
            return EntryCheck::Stay;
        }
    return EntryCheck::Write;
}

bool IsWholeNumberIn(const std::string& text, int low, int high) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int number = std::stoi(text);
    return number >= low && number <= high;
}
