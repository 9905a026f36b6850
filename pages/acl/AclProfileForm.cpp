#include "pages/acl/AclProfileForm.h"

#include <algorithm>
#include <exception>

#include "framework/KeyCompare.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/ScopeExit.h"
#include "pages/acl/RowCounter.h"
#include "vcl/Dialogs.h"

namespace acl_profile_form {
namespace {

// Design pixels of the window: the list on top, the boxes of fields below
// it, the button column on the right, the status line at the bottom.
constexpr int Margin = 8;
constexpr int ListHeight = 170;
constexpr int LabelWidth = 236;
constexpr int LineHeight = 28;
constexpr int BoxTitle = 20;
constexpr int ButtonWidth = 96;
constexpr int StatusHeight = 24;

constexpr ProfileBox Boxes[] = {ProfileBox::Profile, ProfileBox::Options, ProfileBox::Other};

int CellWidth(const AclProfileLayout& layout) { return LabelWidth + layout.controlWidth + 16; }

bool IsShown(const ProfileField& field) { return field.kind != FieldKind::Status; }

int FieldsIn(const AclProfileLayout& layout, ProfileBox box) {
    return static_cast<int>(std::count_if(layout.fields.begin(), layout.fields.end(),
                                          [box](const ProfileField& f) { return f.box == box && IsShown(f); }));
}

int BoxHeight(const AclProfileLayout& layout, ProfileBox box) {
    const int lines = (FieldsIn(layout, box) + layout.optionsPerLine - 1) / layout.optionsPerLine;
    return BoxTitle + lines * LineHeight + 4;
}

int BoxWidth(const AclProfileLayout& layout) { return layout.optionsPerLine * CellWidth(layout) + 8; }

int DesignWidth(const AclProfileLayout& layout) { return Margin + BoxWidth(layout) + Margin + ButtonWidth + Margin; }

int DesignHeight(const AclProfileLayout& layout) {
    int height = Margin + ListHeight + Margin;
    for (ProfileBox box : Boxes)
        if (FieldsIn(layout, box) > 0)
            height += BoxHeight(layout, box) + 6;
    return height + StatusHeight;
}

TButton* PlaceButton(TWinControl* parent, const char* caption, int left, int top, TNotifyEvent click) {
    auto* button = Place<TButton>(parent, left, top, ButtonWidth, 25);
    button->SetCaption(caption);
    button->OnClick = std::move(click);
    return button;
}

bool IsNoneOrOther(const std::string& text) { return text == "none" || text == "other"; }

} // namespace
} // namespace acl_profile_form

TAclProfileForm::TAclProfileForm(TComponent* owner, const AclProfileLayout* layout)
    : TAclTableForm(owner, layout->formCaption, acl_profile_form::DesignWidth(*layout),
                    acl_profile_form::DesignHeight(*layout), layout->columns, 1),
      Layout(*layout) {
    BuildControls();
    OnClose = BindMethod(this, &TAclProfileForm::FormClose);
    Bind();
    Preset();
    ResetEditor();
    Readiness->Read();
}

TAclProfileForm::~TAclProfileForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
}

void TAclProfileForm::BuildControls() {
    using namespace acl_profile_form;

    const int boxWidth = BoxWidth(Layout);
    const int right = Margin + boxWidth + Margin;
    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->Panels()->Add()->SetWidth(50);
    ListView1 = Place<TListView>(this, Margin, Margin, boxWidth, ListHeight);
    int top = Margin + ListHeight + Margin;
    for (ProfileBox box : Boxes) {
        if (FieldsIn(Layout, box) == 0)
            continue;
        const char* caption = box == ProfileBox::Profile   ? "Profile"
                              : box == ProfileBox::Options ? Layout.optionsCaption
                                                           : "Other";
        BuildBox(box, caption, top, boxWidth);
        top += BoxHeight(Layout, box) + 6;
    }
    for (const ProfileField& field : Layout.fields)
        if (!IsShown(field)) {
            auto* status = Place<TComboBox>(this, 0, 0, Layout.controlWidth, 21);
            status->SetVisible(false);
            RowCtrls[static_cast<std::size_t>(field.column)] = status;
        }

    txtEntries = PlaceRowCounter(this, right, Margin, ButtonWidth, SamplesLabel::BelowCount);
    BT_Get = PlaceButton(this, "Refresh", right, 60, BindMethod(this, &TAclProfileForm::BT_GetClick));
    AddBtn = PlaceButton(this, "Add", right, 90, BindMethod(this, &TAclProfileForm::AddBtnClick));
    BT_Delete = PlaceButton(this, "Delete", right, 120, BindMethod(this, &TAclProfileForm::BT_DeleteClick));
    CloseButton = PlaceButton(this, "Close", right, 150, BindMethod(this, &TAclProfileForm::CloseButtonClick));
}

void TAclProfileForm::BuildBox(ProfileBox box, const std::string& caption, int top, int width) {
    using namespace acl_profile_form;

    auto* group = Place<TGroupBox>(this, Margin, top, width, BoxHeight(Layout, box));
    group->SetCaption(caption);
    int place = 0;
    for (const ProfileField& field : Layout.fields) {
        if (field.box != box || !IsShown(field))
            continue;
        const int left = 8 + (place % Layout.optionsPerLine) * CellWidth(Layout);
        const int line = BoxTitle + (place / Layout.optionsPerLine) * LineHeight;
        ++place;
        auto* label = Place<TLabel>(group, left, line + 3, LabelWidth - 6, 16);
        label->SetCaption(field.label);
        TWinControl* control = nullptr;
        if (field.kind == FieldKind::Choice || field.kind == FieldKind::ShownChoice) {
            auto* choice = Place<TComboBox>(group, left + LabelWidth, line, Layout.controlWidth, 21, csDropDownList);
            control = choice;
        } else {
            control = Place<TEdit>(group, left + LabelWidth, line, Layout.controlWidth, 21);
        }
        RowCtrls[static_cast<std::size_t>(field.column)] = control;
    }
}

void TAclProfileForm::Bind() {
    Binder = new MxSNMPRequest2Edits(this);
    Binder->Request.VarList = MxSNMPVarList(Layout.columns, MVT_UMV, 1);
    Binder->SetListView(ListView1, true);
    // After the binder has shown the selected row in the controls.
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        SelectionChanged();
    };
    // A click on an empty part of the list leaves no row selected.
    ListView1->OnClick = [this](TObject*) { SelectionChanged(); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) {
        MakeShownReadOnly();
        ShowCount();
    };
    for (const ProfileField& field : Layout.fields) {
        if (auto* choice = Choice(field.column)) {
            // Before binding: the binder keeps a handler it finds and calls it.
            choice->OnChange = [this](TObject*) { ApplyFieldRules(); };
            Binder->BindComboBox(field.column, choice);
        } else if (field.check) {
            Binder->BindEditValidated(field.column, field.format, Edit(field.column), field.check);
        } else {
            Binder->BindEdits(field.column, field.format, Edit(field.column));
        }
    }
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) { ShowAfterRead(); };
}

void TAclProfileForm::Preset() {
    for (const ProfileField& field : Layout.fields)
        if (auto* choice = Choice(field.column); choice && field.kind != FieldKind::Status)
            choice->SetItemIndex(std::min(field.preset, choice->Items()->Count() - 1));
    SelectStatus("createAndGo");
}

void TAclProfileForm::ShowCount() { txtEntries->SetCaption(std::to_string(ListView1->Items()->Count())); }

void TAclProfileForm::SelectionChanged() {
    if (!ListView1->Selected()) {
        ResetEditor();
        return;
    }
    AddBtn->SetEnabled(false);
    BT_Delete->SetEnabled(true);
    Control(0)->SetEnabled(false);
    Control(Layout.nameColumn)->SetEnabled(false);
    ApplyFieldRules();
    MakeShownReadOnly();
}

void TAclProfileForm::ShowAfterRead() {
    // A profile picked while the profiles came in is still selected: shown
    // with Delete, as a click shows it, never as a new profile's empty
    // fields beside a highlighted row that Delete cannot reach.
    if (ListView1->Selected()) {
        Binder->ShowSelectedRow();
        SelectionChanged();
        return;
    }
    ResetEditor();
}

void TAclProfileForm::ResetEditor() {
    AddBtn->SetEnabled(true);
    BT_Delete->SetEnabled(false);
    EnableCtrls({Control(0), Control(Layout.nameColumn)});
    MakeShownReadOnly();
    for (const ProfileField& field : Layout.fields)
        if (TComboBox* choice = Choice(field.column); choice && field.reset != KeepOnReset)
            choice->SetItemIndex(field.reset);
    SelectStatus("createAndGo");
    ApplyFieldRules();
    ClearEdits();
}

void TAclProfileForm::ClearEdits() {
    for (const ProfileField& field : Layout.fields)
        if (TEdit* edit = Edit(field.column))
            edit->SetText("");
    ShowCount();
}

bool TAclProfileForm::Holds(const EnableWhen& when) const {
    const TComboBox* choice = Choice(when.column);
    if (!choice || !choice->Enabled())
        return false;
    const int item = choice->ItemIndex();
    return item >= 0 && item < 32 && ((when.items >> item) & 1u) != 0;
}

void TAclProfileForm::ApplyFieldRules() {
    // The fields come in column order, each after the choice it follows.
    std::vector<const ProfileField*> ruled;
    for (const ProfileField& field : Layout.fields)
        if (field.when.column >= 0)
            ruled.push_back(&field);
    std::sort(ruled.begin(), ruled.end(),
              [](const ProfileField* a, const ProfileField* b) { return a->column < b->column; });
    for (const ProfileField* field : ruled) {
        if (Holds(field->when) || Holds(field->orWhen))
            EnableCtrl(Control(field->column));
        else
            DisableCtrl(Control(field->column));
    }
}

void TAclProfileForm::MakeShownReadOnly() {
    for (const ProfileField& field : Layout.fields)
        if (field.kind == FieldKind::ShownEdit || field.kind == FieldKind::ShownChoice)
            SetCtrlReadOnly(Control(field.column));
}

void TAclProfileForm::SelectStatus(const std::string& text) {
    if (TComboBox* status = Choice(Layout.statusColumn))
        status->SetItemIndex(status->Items()->IndexOf(text));
}

bool TAclProfileForm::IsListed(int column, const std::string& text) const {
    TListItems* items = ListView1->Items();
    for (int row = 0; row < items->Count(); ++row) {
        const TListItem* item = items->Item(row);
        const std::string cell = column == 0                              ? item->Caption()
                                 : column - 1 < item->SubItems()->Count() ? item->SubItems()->Strings(column - 1)
                                                                          : std::string();
        // The profile ID is a key and compared by value; a name must be equal.
        if (column == 0 ? SameKeyValue(text, cell) : cell == text)
            return true;
    }
    return false;
}

bool TAclProfileForm::Refuse(const char* message, TWinControl* focus) {
    ShowMessage(message);
    if (focus && focus->Enabled())
        SetActiveControl(focus);
    return false;
}

bool TAclProfileForm::CheckDuplicates() {
    if (Layout.sameIdMessage && IsListed(0, Control(0)->Text()))
        return Refuse(Layout.sameIdMessage, Control(0));
    TWinControl* name = Control(Layout.nameColumn);
    if (Layout.sameNameMessage && IsListed(Layout.nameColumn, name->Text()))
        return Refuse(Layout.sameNameMessage, name);
    return true;
}

bool TAclProfileForm::CheckInput() {
    for (const ProfileCheck& check : Layout.checks) {
        TWinControl* control = Control(check.column);
        const bool enabled = control && control->Enabled();
        const bool empty = control && control->Text().empty();
        bool failed = false;
        switch (check.kind) {
        case CheckKind::Filled:
            failed = empty;
            break;
        case CheckKind::FilledWhenEnabled:
            failed = enabled && empty;
            break;
        case CheckKind::ValidWhenEnabled:
            failed = enabled && (empty || !check.valid(Edit(check.column)));
            break;
        case CheckKind::AnyEnabled:
            failed = std::none_of(check.columns.begin(), check.columns.end(),
                                  [this](int column) { return Control(column)->Enabled(); });
            control = nullptr;
            break;
        case CheckKind::ReadEnded:
            failed = !Readiness->DataComplete();
            control = nullptr;
            break;
        }
        if (failed)
            return Refuse(check.message, control);
    }
    return true;
}

std::vector<int> TAclProfileForm::WrittenColumns() const {
    std::vector<int> columns;
    for (const ProfileField& field : Layout.fields) {
        const TWinControl* control = Control(field.column);
        bool written = false;
        switch (field.kind) {
        case FieldKind::Status:
            written = true;
            break;
        case FieldKind::Edit:
            written = field.column != 0 && control->Enabled() && !control->Text().empty();
            break;
        case FieldKind::Choice:
            written = control->Enabled() && !(Layout.skipNoneOther && acl_profile_form::IsNoneOrOther(control->Text()));
            break;
        case FieldKind::ShownEdit:
        case FieldKind::ShownChoice:
            break;
        }
        if (written)
            columns.push_back(field.column);
    }
    return columns;
}

bool TAclProfileForm::Write(const std::vector<int>& columns, bool deletes) {
    // The values are taken from the row and the controls with every column
    // the write leaves out marked: an empty or disabled field is never read.
    MxSNMPVarList& list = Binder->Request.VarList;
    for (int column = list.KeyCount; column < list.GetCount(); ++column)
        if (std::find(columns.begin(), columns.end(), column) == columns.end())
            list.GetVar(column)->Access |= ACC_INVALID;
    const ScopeExit unmark([&] {
        for (int column = list.KeyCount; column < list.GetCount(); ++column)
            list.GetVar(column)->Access &= ~ACC_INVALID;
    });
    try {
        Binder->PrepareSet();
    } catch (const std::exception& e) {
        Readiness->Refuse(e.what());
        return false;
    }
    return Readiness->Write({{.Name = "Profile", .Columns = columns, .Deletes = deletes}}, false, true);
}

void TAclProfileForm::WriteProfile() {
    SelectStatus("createAndGo");
    Write(WrittenColumns(), false);
}

void TAclProfileForm::BT_GetClick(TObject*) {
    Readiness->Read();
    // The read empties the list: Delete has no profile to delete until one
    // is selected again.
    SelectionChanged();
}

void TAclProfileForm::AddBtnClick(TObject*) {
    if (Layout.checksFirst ? !CheckInput() || !CheckDuplicates() : !CheckDuplicates() || !CheckInput())
        return;
    WriteProfile();
}

void TAclProfileForm::BT_DeleteClick(TObject*) {
    if (!ListView1->Selected())
        return;
    SelectStatus("destroy");
    std::vector<int> columns = {Layout.statusColumn};
    if (Layout.deleteNamesProfile)
        columns.push_back(Layout.nameColumn);
    Write(columns, true);
}

void TAclProfileForm::CloseButtonClick(TObject*) { Close(); }

void TAclProfileForm::FormClose(TObject*, TCloseAction&) {
    ListView1->SetSelected(nullptr);
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
    Binder = nullptr;
}
