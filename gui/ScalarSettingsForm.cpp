#include "gui/ScalarSettingsForm.h"

#include <algorithm>
#include <utility>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/WindowMetrics.h"

namespace {

constexpr int RowHeight = 30;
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
    FitContent();
    StatusBar1->Panels()->Add()->SetWidth(ClientWidth());
    BuildRows();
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

void TScalarSettingsForm::FitContent() {
    const auto rows = std::count_if(Descriptor.Rows.begin(), Descriptor.Rows.end(),
                                    [](const SettingRow& row) { return row.Kind != SettingKind::HiddenEdit; });
    const int buttons =
        2 + (Descriptor.SetCaption ? 1 : 0) + (Descriptor.CheckAllButton ? 1 : 0) + (Descriptor.ClearButton ? 1 : 0);
    const int width =
        3 * WindowMetrics::Margin + Descriptor.LabelWidth + Descriptor.ControlWidth + WindowMetrics::ButtonWidth;
    const int height =
        std::max(static_cast<int>(rows) * RowHeight, buttons * (WindowMetrics::ButtonHeight + ButtonSpacing)) +
        2 * WindowMetrics::Margin + StatusBar1->Height();
    if (ClientWidth() < width)
        SetClientWidth(width);
    if (ClientHeight() < height)
        SetClientHeight(height);
}

void TScalarSettingsForm::BuildRows() {
    int top = WindowMetrics::Margin;
    for (const SettingRow& row : Descriptor.Rows) {
        TWinControl* control = nullptr;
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
            text->SetAutoSize(false);
            if (row.Kind == SettingKind::FixedText)
                text->SetCaption(row.Format);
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
        if (row.Tick) {
            tick = new TCheckBox(this);
            tick->SetParent(this);
            tick->SetCaption(row.Label);
            tick->SetBounds(WindowMetrics::Margin, top + 3, Descriptor.LabelWidth, 17);
        } else {
            auto* label = new TLabel(this);
            label->SetParent(this);
            label->SetCaption(row.Label);
            label->SetBounds(WindowMetrics::Margin, top + 4, Descriptor.LabelWidth, 16);
        }
        Ticks.push_back(tick);
        control->SetBounds(WindowMetrics::Margin + Descriptor.LabelWidth, top, Descriptor.ControlWidth, ControlHeight);
        if (!row.Enabled)
            DisableCtrl(control);
        top += RowHeight;
    }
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

void TScalarSettingsForm::WriteSettings() {
    Readiness->Write({{"Settings", {}, [this](MxSNMPVarList& list) { MarkUnticked(list); }}}, true,
                     Descriptor.ReadAfterSet);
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
