#include <stdexcept>

#include "app/MainUnit.h"
#include "framework/MxOptionList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"

std::string StackMode;
TListView* UnitTableView = nullptr;
int UnitCount = 0;

namespace {

constexpr const char* CurrentModeOid = "1.3.6.1.4.1.64223.12.11.1.9.4.1.7";
constexpr const char* ExistStateOid = "1.3.6.1.4.1.64223.12.11.1.9.4.1.15";
constexpr const char* StackModeOid = "1.3.6.1.4.1.64223.12.11.1.9.6";
constexpr const char* StpVersionOid = "1.3.6.1.4.1.64223.12.15.1.2";

const MxOptionItem CurrentModeItems[] = {
    {1, "other"}, {2, "auto"}, {3, "stand-alone"}, {4, "master"}, {5, "slave"}, {6, "backup-master"}, {}};
const MxOptionItem ExistStateItems[] = {{1, "exist"}, {2, "no-exist"}, {}};
const MxOptionItem StackModeItems[] = {{1, "enabled"}, {2, "disabled"}, {}};
const MxOptionItem StpVersionItems[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {}};

const MxOptionList CurrentModeOptions(CurrentModeItems, MxOptionList::IntegerValues, 0);
const MxOptionList ExistStateOptions(ExistStateItems, MxOptionList::IntegerValues, 0);
const MxOptionList StackModeOptions(StackModeItems, MxOptionList::IntegerValues, 0);
const MxOptionList StpVersionOptions(StpVersionItems, MxOptionList::IntegerValues, 0);

const MxSNMPVarDef* UnitInfoTable() {
    static const MxSNMPVarDef table[] = {
        {"1.3.6.1.4.1.64223.12.11.1.9.4.1.1", "ID", SYN_INTEGER, ACC_NOTACCESS},
        {"1.3.6.1.4.1.64223.12.11.1.9.4.1.2", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
        {"1.3.6.1.4.1.64223.12.11.1.9.4.1.3", "Start Port", SYN_INTEGER, ACC_READONLY},
        {"1.3.6.1.4.1.64223.12.11.1.9.4.1.4", "Port Range", SYN_INTEGER, ACC_READONLY},
        {"1.3.6.1.4.1.64223.12.11.1.9.4.1.5", "Front Panel Led Status", SYN_OCTETSTR, ACC_READONLY},
        {CurrentModeOid, "Current Mode", SYN_INTEGER, ACC_READONLY, &CurrentModeOptions},
        {"1.3.6.1.4.1.64223.12.11.1.9.4.1.8", "Version", SYN_DISPLAYSTR, ACC_READONLY},
        {"1.3.6.1.4.1.64223.12.11.1.9.4.1.9", "Module Name", SYN_DISPLAYSTR, ACC_READONLY},
        {ExistStateOid, "Exist State", SYN_INTEGER, ACC_READONLY, &ExistStateOptions},
        {},
    };
    return table;
}

const MxSNMPVarDef* StackModeTable() {
    static const MxSNMPVarDef table[] = {
        {StackModeOid, "Mode", SYN_INTEGER, ACC_READWRITE, &StackModeOptions},
        {},
    };
    return table;
}

const MxSNMPVarDef* StpVersionTable() {
    static const MxSNMPVarDef table[] = {
        {StpVersionOid, "STP Version", SYN_INTEGER, ACC_READWRITE, &StpVersionOptions},
        {},
    };
    return table;
}

// The status line of a failed read of the unit information, with the
// reason the library gave (an SNMPv3 setting it refused, a time-out).
std::string UnitInformationFailed(const std::string& reason) {
    const std::string failed = "Get Unit Information Failed";
    return reason.empty() ? failed : failed + ": " + reason;
}

std::unique_ptr<MxSNMPRequest2Edits> SynchronousBinder(TForm* owner, const MxSNMPVarDef* table, uint8_t mode,
                                                       int keys) {
    auto binder = std::make_unique<MxSNMPRequest2Edits>(owner);
    binder->Request.VarList = MxSNMPVarList(table, mode, keys);
    binder->Asynchronous = 0;
    return binder;
}

} // namespace

void TMainForm::CreateHolders() {
    UnitListView = new TListView(this, wcWhenShown);
    UnitListView->SetParent(ScrollBox1);
    UnitListView->SetVisible(false);
    ST_StackMode = new TLabel(this);
    ST_StackMode->SetParent(ScrollBox1);
    ST_StackMode->SetVisible(false);
    ST_StackMode->SetText("ST_StackMode");
    ST_STPVersion = new TStaticText(this);
    ST_STPVersion->SetParent(ScrollBox1);
    ST_STPVersion->SetVisible(false);
    ST_STPVersion->SetText("ST_STPVersion");
    ST_8021xStatus = new TStaticText(this);
    ST_8021xStatus->SetParent(ScrollBox1);
    ST_8021xStatus->SetVisible(false);
}

void TMainForm::FormCreate(TObject*) {
    FirstInit = 1;
    Activated = 0;
    if (startupRefused_)
        return;
    try {
        SetText(DeviceIP);
        StpVersionRequest = SynchronousBinder(this, StpVersionTable(), SVT_SV, 0);
        StpVersionRequest->BindStaticText(0, ST_STPVersion);
        InitUnitInformation();
        UpdateStackMenuItems();
    } catch (const std::exception& e) {
        ShowMainStatus(e.what());
    }
}

bool TMainForm::InitUnitInformation() {
    try {
        if (!UnitInfoRequest) {
            UnitInfoRequest = SynchronousBinder(this, UnitInfoTable(), MVT_FMV, 1);
            UnitInfoRequest->SetStatusTarget(StatusBar->Panels()->Items(0));
            UnitInfoRequest->SetListView(UnitListView, false);
        }
    } catch (const std::exception&) {
        ShowMainStatus("Initial  Unit Information Failed");
        return false;
    }
    try {
        if (!StackModeRequest) {
            StackModeRequest = SynchronousBinder(this, StackModeTable(), SVT_SV, 0);
            StackModeRequest->SetStatusTarget(StatusBar->Panels()->Items(0));
            StackModeRequest->BindControl(0, ST_StackMode);
        }
    } catch (const std::exception&) {
        ShowMainStatus("Initial Stack Information Failed");
        return false;
    }
    try {
        StackModeRequest->GetValues();
        ::StackMode = ST_StackMode->Text();
        UnitListView->Items()->Clear();
        bool read = UnitInfoRequest->GetValues();
        ::UnitCount = UnitListView->Items()->Count();
        UnitTableView = UnitListView;
        WaitWhileBusy(UnitInfoRequest.get(), MxSNMPRequest::WaitLimitMs);
        if (!read) {
            // A failed read keeps the panels that are hosted.
            ShowMainStatus(UnitInformationFailed(UnitInfoRequest->Request.LastFailure));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        ShowMainStatus(UnitInformationFailed(e.what()));
        return false;
    }
}

void TMainForm::UpdateStackMenuItems() {
    TMenuItem* unitInformation = FindMenuItem("Unitinformation1");
    TMenuItem* unitTable = FindMenuItem("UnitTable1");
    const std::string mode = ST_StackMode->Text();
    for (TMenuItem* item : {unitInformation, unitTable}) {
        if (!item)
            continue;
        if (mode == "disabled")
            item->SetVisible(false);
        else if (mode == "enabled")
            item->SetVisible(true);
    }
}

void TMainForm::ShowMainStatus(const std::string& text) { StatusBar->Panels()->Items(0)->SetText(text); }
