#include "gui/ScalarSettingsForm.h"

#include <algorithm>
#include <utility>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/WindowMetrics.h"

namespace {

constexpr int RowHeight = 30;
// The line of a label over its control.
constexpr int LabelLine = 24;
constexpr int ControlHeight = 23;
constexpr int ButtonSpacing = 6;

} // namespace

TScalarSettingsForm::TScalarSettingsForm(TComponent* owner, const ScalarSettingsDescriptor& descriptor)
    : TBasicForm(owner, descriptor.Scaled ? descriptor.Width : 0, descriptor.Scaled ? descriptor.Height : 0),
      Descriptor(descriptor) {
    if (!descriptor.Scaled) {
        SetClientWidth(descriptor.Width);
        SetClientHeight(descriptor.Height);
    }
    SetCaption(descriptor.Caption);
    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->SetLines(descriptor.StatusLines);
    FitContent(BuildRows());
    StatusBar1->Panels()->Add()->SetWidth(ClientWidth());
    BuildButtons();
    OnClose = BindMethod(this, &TScalarSettingsForm::FormClose);
    Bind();
    Readiness->Read();
}

TScalarSettingsForm::~TScalarSettingsForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
}

TComboBox* TScalarSettingsForm::Combo(int row) const { return dynamic_cast<TComboBox*>(Control(row)); }

TEdit* TScalarSettingsForm::Edit(int row) const { return dynamic_cast<TEdit*>(Control(row)); }

void TScalarSettingsForm::FitContent(int rowsHeight) {
    const int buttons =
        2 + (Descriptor.SetCaption ? 1 : 0) + (Descriptor.CheckAllButton ? 1 : 0) + (Descriptor.ClearButton ? 1 : 0);
    int right = WindowMetrics::Margin + Descriptor.LabelWidth + Descriptor.ControlWidth;
    for (const TWinControl* control : Controls)
        if (control->Visible())
            right = std::max(right, control->Left() + control->Width());
    const int width = right + 2 * WindowMetrics::Margin + WindowMetrics::ButtonWidth;
    const int height = std::max(rowsHeight, buttons * (WindowMetrics::ButtonHeight + ButtonSpacing)) +
                       2 * WindowMetrics::Margin + StatusBar1->Height();
    if (ClientWidth() < width)
        SetClientWidth(width);
    if (ClientHeight() < height)
        SetClientHeight(height);
}

int TScalarSettingsForm::BuildRows() {
    int top = WindowMetrics::Margin;
    for (const SettingRow& row : Descriptor.Rows) {
        TWinControl* control = nullptr;
        int width = Descriptor.ControlWidth;
        switch (row.Kind) {
        case SettingKind::Combo:
            control = new TComboBox(this, csDropDownList);
            break;
        case SettingKind::Edit:
        case SettingKind::HiddenEdit:
            control = new TEdit(this);
            break;
        case SettingKind::Text:
        case SettingKind::FixedText: {
            auto* text = new TStaticText(this);
            text->SetBorderStyle(sbsSunken);
            // Cut at the control's width, the end of a fixed text would be shown nowhere.
            if (row.Kind == SettingKind::FixedText) {
                text->SetCaption(row.Format);
                width = std::max(width, text->Width());
            }
            text->SetAutoSize(false);
            control = text;
            break;
        }
        }
        control->SetParent(this);
        Controls.push_back(control);
        TCheckBox* tick = nullptr;
        if (row.Kind == SettingKind::HiddenEdit) {
            control->SetVisible(false);
            Ticks.push_back(tick);
            continue;
        }
        // A fixed text wider than the controls stands on a line of its own under its label.
        const bool underLabel = width > Descriptor.ControlWidth;
        const int labelWidth = underLabel ? width : Descriptor.LabelWidth;
        if (row.Tick) {
            tick = new TCheckBox(this);
            tick->SetParent(this);
            tick->SetCaption(row.Label);
            tick->SetBounds(WindowMetrics::Margin, top + 3, labelWidth, 17);
        } else {
            auto* label = new TLabel(this);
            label->SetParent(this);
            label->SetCaption(row.Label);
            label->SetBounds(WindowMetrics::Margin, top + 4, labelWidth, 16);
        }
        Ticks.push_back(tick);
        if (underLabel) {
            top += LabelLine;
            control->SetBounds(WindowMetrics::Margin, top, width, ControlHeight);
        } else {
            control->SetBounds(WindowMetrics::Margin + Descriptor.LabelWidth, top, width, ControlHeight);
        }
        if (!row.Enabled)
            DisableCtrl(control);
        top += RowHeight;
    }
    return top - WindowMetrics::Margin;
}

TButton* TScalarSettingsForm::NewButton(const char* caption, int top, void (TScalarSettingsForm::*click)(TObject*)) {
    auto* button = new TButton(this);
    button->SetParent(this);
    button->SetCaption(caption);
    button->SetBounds(ClientWidth() - WindowMetrics::Margin - WindowMetrics::ButtonWidth, top,
                      WindowMetrics::ButtonWidth, WindowMetrics::ButtonHeight);
    button->OnClick = BindMethod(this, click);
    return button;
}

void TScalarSettingsForm::BuildButtons() {
    int top = WindowMetrics::Margin;
    const auto next = [&top] { return std::exchange(top, top + WindowMetrics::ButtonHeight + ButtonSpacing); };
    GetButton = NewButton("Refresh", next(), &TScalarSettingsForm::GetButtonClick);
    if (Descriptor.SetCaption)
        SetButton = NewButton(Descriptor.SetCaption, next(), &TScalarSettingsForm::SetButtonClick);
    if (Descriptor.CheckAllButton)
        CheckAllButton = NewButton("Check All", next(), &TScalarSettingsForm::CheckAllButtonClick);
    if (Descriptor.ClearButton)
        ClearButton = NewButton(Descriptor.ClearCaption, next(), &TScalarSettingsForm::ClearButtonClick);
    if (Descriptor.CloseButtonShown)
        CloseButton = NewButton("Close", next(), &TScalarSettingsForm::CloseButtonClick);
}

void TScalarSettingsForm::Bind() {
    Binder = new MxSNMPRequest2Edits(this);
    Binder->Request.VarList = MxSNMPVarList(Descriptor.Columns, SVT_SV, 0);
    if (Descriptor.Timeout > 0)
        Binder->Request.Timeout = Descriptor.Timeout;
    for (std::size_t i = 0; i < Descriptor.Rows.size(); ++i) {
        const SettingRow& row = Descriptor.Rows[i];
        if (row.Column < 0)
            continue;
        switch (row.Kind) {
        case SettingKind::Combo:
            Binder->BindComboBox(row.Column, Combo(static_cast<int>(i)));
            break;
        case SettingKind::Edit:
        case SettingKind::HiddenEdit:
            if (row.Check)
                Binder->BindEditValidated(row.Column, row.Format, Edit(static_cast<int>(i)), row.Check);
            else
                Binder->BindEdits(row.Column, row.Format, Edit(static_cast<int>(i)));
            break;
        case SettingKind::Text:
            Binder->BindStaticText(row.Column, static_cast<TStaticText*>(Controls[i]));
            break;
        case SettingKind::FixedText:
            break;
        }
    }
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError& error) { ReadDone(error.Code == 0); };
}

void TScalarSettingsForm::ReadDone(bool) {}

void TScalarSettingsForm::FollowChoice(TComboBox* combo, const TNotifyEvent& handler) {
    const TNotifyEvent bound = combo->OnChange;
    combo->OnChange = [bound, handler](TObject* sender) {
        if (bound)
            bound(sender);
        handler(sender);
    };
}

void TScalarSettingsForm::MarkUnticked(MxSNMPVarList& list) const {
    for (std::size_t i = 0; i < Ticks.size(); ++i)
        if (Ticks[i] && !(Ticks[i]->Checked() && Ticks[i]->Enabled()))
            list.GetVar(Descriptor.Rows[i].Column)->Access |= ACC_INVALID;
}

void TScalarSettingsForm::MarkLeftOut(MxSNMPVarList&) const {}

void TScalarSettingsForm::WriteSettings() {
    Readiness->Write({{"Settings",
                       {},
                       [this](MxSNMPVarList& list) {
                           MarkUnticked(list);
                           MarkLeftOut(list);
                           if (Descriptor.ChangedOnly)
                               Binder->LeaveOutUnchanged(list);
                       }}},
                     true, Descriptor.ReadAfterSet);
}

void TScalarSettingsForm::GetButtonClick(TObject*) {
    if (Readiness->DataComplete())
        Readiness->Read();
}

void TScalarSettingsForm::SetButtonClick(TObject*) {
    if (SetButton && !Readiness->RefusedWhileOut())
        WriteSettings();
}

void TScalarSettingsForm::ClearButtonClick(TObject*) {
    for (TCheckBox* tick : Ticks)
        if (tick)
            tick->SetChecked(false);
}

void TScalarSettingsForm::CheckAllButtonClick(TObject*) {
    for (TCheckBox* tick : Ticks)
        if (tick && tick->Enabled())
            tick->SetChecked(true);
}

void TScalarSettingsForm::CloseButtonClick(TObject*) { Close(); }

void TScalarSettingsForm::FormClose(TObject*, TCloseAction&) {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
    Binder = nullptr;
}
