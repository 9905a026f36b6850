#include "pages/security/LoginMethodListForm.h"

#include <algorithm>
#include <string>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxSNMPVarList.h"
#include "vcl/Dialogs.h"

namespace login_method_list_form {
namespace {

using catalogue::OptionListOf;

enum Column { Name, RowStatus = 9 };
constexpr int TypeColumn(int method) { return 2 * method + 1; }
constexpr int ServerColumn(int method) { return 2 * method + 2; }

// Items of the type lists.
constexpr int ServerGroupItem = 5;
constexpr int LocalItem = 6;
constexpr int NoneItem = 7;

const MxOptionList* const RowStatusList = &catalogue::Enums().Conventions.RowStatus;

const MxSNMPVarDef LoginListColumns[] = {
    {"1.3.6.1.4.1.64223.12.5.3.1.1", "Login Method List Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.5.3.1.2", "Method 1 Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.5.3.1.2")},
    {"1.3.6.1.4.1.64223.12.5.3.1.3", "Method 1 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.3.1.4", "Method 2 Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.5.3.1.4")},
    {"1.3.6.1.4.1.64223.12.5.3.1.5", "Method 2 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.3.1.6", "Method 3 Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.5.3.1.6")},
    {"1.3.6.1.4.1.64223.12.5.3.1.7", "Method 3 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.3.1.8", "Method 4 Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.5.3.1.8")},
    {"1.3.6.1.4.1.64223.12.5.3.1.9", "Method 4 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.3.1.10", "Row Status", SYN_INTEGER, ACC_READWRITE, RowStatusList},
    {nullptr},
};

const MxSNMPVarDef EnableListColumns[] = {
    {"1.3.6.1.4.1.64223.12.5.4.1.1", "Enable Method List Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.5.4.1.2", "Method 1 Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.5.4.1.2")},
    {"1.3.6.1.4.1.64223.12.5.4.1.3", "Method 1 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.4.1.4", "Method 2 Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.5.4.1.4")},
    {"1.3.6.1.4.1.64223.12.5.4.1.5", "Method 2 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.4.1.6", "Method 3 Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.5.4.1.6")},
    {"1.3.6.1.4.1.64223.12.5.4.1.7", "Method 3 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.4.1.8", "Method 4 Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.5.4.1.8")},
    {"1.3.6.1.4.1.64223.12.5.4.1.9", "Method 4 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.5.4.1.10", "Row Status", SYN_INTEGER, ACC_READWRITE, RowStatusList},
    {nullptr},
};

constexpr const char* NameMissing = "Name must be set.";

const PortListField Keys[] = {{Name, "Name", "%s{l15}"}};
const PortListField Fields[] = {
    {TypeColumn(0), "Method 1 Type", nullptr}, {ServerColumn(0), "Method 1 Server Group", "%s{l15}"},
    {TypeColumn(1), "Method 2 Type", nullptr}, {ServerColumn(1), "Method 2 Server Group", "%s{l15}"},
    {TypeColumn(2), "Method 3 Type", nullptr}, {ServerColumn(2), "Method 3 Server Group", "%s{l15}"},
    {TypeColumn(3), "Method 4 Type", nullptr}, {ServerColumn(3), "Method 4 Server Group", "%s{l15}"},
};
// Add writes every column of a method; the window leaves out what the
// rules say.
const int AddColumns[] = {TypeColumn(0),   ServerColumn(0), TypeColumn(1),   ServerColumn(1), TypeColumn(2),
                          ServerColumn(2), TypeColumn(3),   ServerColumn(3), RowStatus};
const PortListStage AddStages[] = {{"Method list", AddColumns, "createAndGo"}};
const PortListStage EditStages[] = {{"Method list", AddColumns, nullptr}};

// The columns of a method list's write without those left out.
std::vector<int> Written(const std::vector<int>& leftOut) {
    std::vector<int> columns(std::begin(AddColumns), std::end(AddColumns));
    std::erase_if(columns, [&](int column) { return std::ranges::count(leftOut, column) > 0; });
    return columns;
}

constexpr PortListTableDescriptor MethodListWindow(const MxSNMPVarDef* columns) {
    return {
        .Columns = columns,
        .ItemType = MVT_UMV,
        .KeyCount = 1,
        .StatusColumn = RowStatus,
        .Keys = Keys,
        .Pickers = {},
        .AddStages = AddStages,
        .SetStages = EditStages,
        .DeleteStatus = "destroy",
        .KeysMissing = NameMissing,
        .NotReady = nullptr,
        .Width = 600,
        .Height = 520,
        .Fields = Fields,
        .SetCaption = "Edit",
        .DeleteAsks = true,
        .GreyWhileSelected = true,
        .SetBeforeAdd = true,
    };
}

const PortListTableDescriptor LoginListWindow = MethodListWindow(LoginListColumns);
const PortListTableDescriptor EnableListWindow = MethodListWindow(EnableListColumns);

} // namespace
} // namespace login_method_list_form

TLoginMethodListForm::TLoginMethodListForm(TComponent* owner, MainServices& main, int isLoginList)
    : TPortListTableForm(
          owner, isLoginList ? login_method_list_form::LoginListWindow : login_method_list_form::EnableListWindow,
          main),
      IsLoginList(isLoginList), ListnameEdit(KeyEdit(0)) {
    // No ports: the methods fill the window below the list.
    PageControl1->SetVisible(false);
    for (int method = 0; method < Methods; ++method) {
        const auto at = static_cast<std::size_t>(method);
        ComboBoxType[at] = static_cast<TComboBox*>(FieldControls[2 * at]);
        ServerEdit[at] = static_cast<TEdit*>(FieldControls[2 * at + 1]);
        ComboBoxType[at]->OnChange = [this, method](TObject*) { TypeChanged(method); };
    }
    SelectionChanged();
}

bool TLoginMethodListForm::CheckMethodOrder() {
    using namespace login_method_list_form;

    for (std::size_t method = 0; method < Methods; ++method) {
        const std::string text = ComboBoxType[method]->Text();
        MethodIndex[method] = text.empty() || text == "other" ? -1 : ComboBoxType[method]->ItemIndex();
    }
    const auto last = std::find_if(MethodIndex.begin(), MethodIndex.end(),
                                   [](int item) { return item == LocalItem || item == NoneItem; });
    return last == MethodIndex.end() || std::none_of(last + 1, MethodIndex.end(), [](int item) { return item >= 0; });
}

std::vector<int> TLoginMethodListForm::SkipIneffectiveMethods() {
    using namespace login_method_list_form;

    const auto last = std::find_if(MethodIndex.begin(), MethodIndex.end(),
                                   [](int item) { return item == LocalItem || item == NoneItem; });
    if (last != MethodIndex.end())
        std::fill(last + 1, MethodIndex.end(), -1);
    std::vector<int> columns;
    for (int method = 0; method < Methods; ++method)
        if (MethodIndex[static_cast<std::size_t>(method)] < 0) {
            columns.push_back(TypeColumn(method));
            columns.push_back(ServerColumn(method));
        }
    return columns;
}

bool TLoginMethodListForm::MethodOrderAccepted(std::vector<int>& leftOut) {
    if (CheckMethodOrder())
        return true;
    if (MessageDlg(Ineffective, mtConfirmation, mbYes | mbNo) == mrYes)
        return false;
    const std::vector<int> skipped = SkipIneffectiveMethods();
    leftOut.insert(leftOut.end(), skipped.begin(), skipped.end());
    return true;
}

void TLoginMethodListForm::TypeChanged(int method) {
    TEdit* server = ServerEdit[static_cast<std::size_t>(method)];
    server->Clear();
    if (ComboBoxType[static_cast<std::size_t>(method)]->ItemIndex() == login_method_list_form::ServerGroupItem)
        EnableCtrl(server);
    else
        DisableCtrl(server);
}

void TLoginMethodListForm::SelectionChanged() {
    TPortListTableForm::SelectionChanged();
    TListItem* selected = ListView1->Selected();
    for (std::size_t method = 0; method < Methods; ++method) {
        // An entry without a row starts every method at the first type.
        if (!selected && ComboBoxType[method]->ItemIndex() < 0)
            ComboBoxType[method]->SetItemIndex(0);
        if (ComboBoxType[method]->ItemIndex() == login_method_list_form::ServerGroupItem)
            EnableCtrl(ServerEdit[method]);
        else
            DisableCtrl(ServerEdit[method]);
    }
    // The default list can be changed but not removed.
    DeleteBtn->SetEnabled(selected && selected->Caption() != "default");
}

void TLoginMethodListForm::WriteNewRow() {
    using namespace login_method_list_form;

    const std::string name = ListnameEdit->Text();
    for (int i = 0; i < ListView1->Items()->Count(); ++i)
        if (ListView1->Items()->Item(i)->Caption() == name) {
            ShowMessage("Has already a record with the same Login Method List Name. Please Change Login Method "
                        "List Name.");
            if (ListnameEdit->Enabled())
                ListnameEdit->SetFocus();
            return;
        }
    std::vector<int> leftOut;
    if (!MethodOrderAccepted(leftOut))
        return;
    for (int method = 0; method < Methods; ++method)
        if (ServerEdit[static_cast<std::size_t>(method)]->Text().empty())
            leftOut.push_back(ServerColumn(method));
    WriteStages({{AddStages[0].Name, Written(leftOut),
                  [](MxSNMPVarList& list) { *list.GetVar(RowStatus)->Value = AddStages[0].Status; }}});
}

void TLoginMethodListForm::WriteSelectedRow() {
    using namespace login_method_list_form;

    if (ListnameEdit->Text().empty()) {
        ShowMessage(NameMissing);
        return;
    }
    std::vector<int> leftOut{RowStatus};
    if (!MethodOrderAccepted(leftOut))
        return;
    for (int method = 0; method < Methods; ++method) {
        const auto at = static_cast<std::size_t>(method);
        if (ServerEdit[at]->Text().empty())
            leftOut.push_back(ServerColumn(method));
        else if (ComboBoxType[at]->Text() != "server-group")
            // A server group kept for a method of another type: the method stays as it is.
            leftOut.insert(leftOut.end(), {TypeColumn(method), ServerColumn(method)});
    }
    WriteStages({{EditStages[0].Name, Written(leftOut), nullptr}});
}
