#include "pages/security/SSLManagementForm.h"

#include <algorithm>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"
#include "vcl/Dialogs.h"

namespace ssl_management_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.7.1.1", "Status Administration", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.7.1.2", "Cipher Suites", SYN_BITSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.7.1.3", "Cache Timeout", SYN_GUAGE, ACC_READWRITE},
    {nullptr},
};

constexpr int SuitesColumn = 1;

const SettingRow Rows[] = {
    {"SSL State", SettingKind::Combo, 0, nullptr},
    {"Cache Timeout", SettingKind::Edit, 2, "%i{n60x86400l5}"},
    {"Cipher Suites", SettingKind::HiddenEdit, SuitesColumn, "%s{l2}"},
};

// Each suite's bit in the digit, in list order.
constexpr const char* SuiteNames[TSSLManagementForm::SuiteCount] = {
    "RSA-with-RC4-128-MD5",
    "RSA-with-3DES-EDE-CBC-SHA",
    "DHE-DSS-with-3DES-EDE-CBC-SHA",
    "RSA-EXPORT-with-RC4-40-MD5",
};

constexpr int LabelWidth = 200;
constexpr int FieldWidth = 130;
constexpr int RowHeight = 30;
constexpr int SslGroupCaptionHeight = 18;
constexpr int SslGroupGap = 6;

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "SSLManagementForm",
    .SetCaption = "Set",
    .ClearButton = false,
    .ReadAfterSet = true,
    .Timeout = 0,
    .Width = 492,
    .Height = 240,
    .Scaled = true,
    .LabelWidth = LabelWidth,
    .ControlWidth = FieldWidth,
    .ChangedOnly = true,
};

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

} // namespace
} // namespace ssl_management_form

TSSLManagementForm::TSSLManagementForm(TComponent* owner)
    : TScalarSettingsForm(owner, ssl_management_form::Window), cbxSSLVersion(Combo(0)), edtCacheTimeOut(Edit(1)),
      edtciphersuites(Edit(2)) {
    using namespace ssl_management_form;

    SetName("SSLManagementForm");
    int top = edtCacheTimeOut->Top() + RowHeight;
    for (std::size_t suite = 0; suite < SuiteCount; ++suite, top += RowHeight) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(SuiteNames[suite]);
        label->SetBounds(edtCacheTimeOut->Left() - LabelWidth, top + 4, LabelWidth, 16);
        auto* combo = new TComboBox(this, csDropDownList);
        combo->SetParent(this);
        combo->Items()->Add("disabled");
        combo->Items()->Add("enabled");
        combo->SetBounds(edtCacheTimeOut->Left(), top, FieldWidth, 23);
        cbxciphersuites[suite] = combo;
    }
    FrameGroups();
}

void TSSLManagementForm::FrameGroups() {
    using namespace ssl_management_form;

    // The rows move down under their group's caption: the settings first, the suites below.
    const int suitesTop = cbxciphersuites[0]->Top();
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* control = dynamic_cast<TControl*>(Components(i));
        if (!control || control->Parent() != this || control == StatusBar1 || control->Left() >= GetButton->Left())
            continue;
        const int shift = control->Top() < suitesTop ? SslGroupCaptionHeight : 2 * SslGroupCaptionHeight + SslGroupGap;
        control->SetTop(control->Top() + shift);
    }
    const int width = GetButton->Left() - 2 * SslGroupGap;
    const auto frame = [this, width](const char* caption, int top, int rows) {
        auto* group = new TGroupBox(this);
        group->SetParent(this);
        group->SetText(caption);
        group->SetBounds(SslGroupGap / 2, top, width, SslGroupCaptionHeight + rows * RowHeight);
        group->SendToBack();
        return top + SslGroupCaptionHeight + rows * RowHeight;
    };
    const int settingsBottom = frame("SSL Settings", SslGroupGap / 2, 2);
    const int suitesBottom = frame("SSL Ciphersuite Settings", settingsBottom + SslGroupGap, SuiteCount);
    SetClientHeight(std::max(ClientHeight(), suitesBottom + SslGroupGap + StatusBar1->Height()));
}

std::optional<TSSLManagementForm::Suites> TSSLManagementForm::SuitesOfText(const std::string& text) {
    if (text.size() != 2)
        return std::nullopt;
    const int digit = ssl_management_form::HexDigit(text[0]);
    if (digit < 0)
        return std::nullopt;
    Suites suites{};
    for (std::size_t suite = 0; suite < SuiteCount; ++suite)
        suites[suite] = (digit & (8 >> suite)) != 0;
    return suites;
}

std::string TSSLManagementForm::TextOfSuites(const Suites& suites) {
    int digit = 0;
    for (std::size_t suite = 0; suite < SuiteCount; ++suite)
        if (suites[suite])
            digit |= 8 >> suite;
    return std::string(1, "0123456789ABCDEF"[digit]) + "0";
}

std::array<int, TSSLManagementForm::SuiteCount> TSSLManagementForm::ShownChoices() const {
    std::array<int, SuiteCount> choices{};
    for (std::size_t suite = 0; suite < SuiteCount; ++suite)
        choices[suite] = cbxciphersuites[suite]->ItemIndex();
    return choices;
}

void TSSLManagementForm::ReadDone(bool succeeded) {
    if (!succeeded)
        return;
    if (const std::optional<Suites> suites = SuitesOfText(edtciphersuites->Text()))
        for (std::size_t suite = 0; suite < SuiteCount; ++suite)
            cbxciphersuites[suite]->SetItemIndex((*suites)[suite] ? 1 : 0);
    ReadChoices = ShownChoices();
}

void TSSLManagementForm::MarkLeftOut(MxSNMPVarList& list) const {
    // Suites nobody chose since the read keep the switch's octet, bits
    // beyond the four and a value of another length included: packing the
    // choices would put back or clear bits nobody asked to change.
    if (ShownChoices() == ReadChoices)
        list.GetVar(ssl_management_form::SuitesColumn)->Access |= ACC_INVALID;
}

void TSSLManagementForm::WriteSettings() {
    bool empty = cbxSSLVersion->Text().empty() || edtCacheTimeOut->Text().empty();
    Suites suites{};
    for (std::size_t suite = 0; suite < SuiteCount; ++suite) {
        empty = empty || cbxciphersuites[suite]->ItemIndex() < 0;
        suites[suite] = cbxciphersuites[suite]->ItemIndex() == 1;
    }
    if (empty) {
        MessageDlg(ItemsEmpty, mtWarning, mbOK);
        return;
    }
    if (ShownChoices() != ReadChoices)
        edtciphersuites->SetText(TextOfSuites(suites));
    TScalarSettingsForm::WriteSettings();
}
