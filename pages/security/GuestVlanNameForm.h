#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/MxSNMPVarDef.h"
#include "gui/BasicForm.h"
#include "gui/ScalarSettingsForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

class MainServices;
class MxSNMPRequest2Edits;
class PageReadiness;
class TStackingPortUitForm;

// What makes one guest VLAN window differ from another.
struct GuestVlanNameDescriptor {
    // One group of scalars: the settings, the guest VLAN's name and ports,
    // and the action that deletes the guest VLAN.
    const MxSNMPVarDef* Columns;
    // Settings shown above the name (combo boxes and edits), written before
    // the guest VLAN by Set.
    std::span<const SettingRow> Settings;
    int NameColumn;
    int PortsColumn;
    int DeleteColumn;
    // A setting written only when its text differs from the one read (-1: none).
    int PasswordColumn;
    const char* NameLabel;
    // The name of an existing guest VLAN is fixed: a different one is
    // refused with this message before anything is written, and without a
    // guest VLAN an empty name writes no guest VLAN at all. nullptr: a
    // changed name is written with the ports.
    const char* RenameRefused;
    const char* Caption;
    int Width;
    int Height;
    // Where a name is fixed: member ports ticked while the switch holds no
    // guest VLAN and no name is given are refused with this message before
    // anything is written (nullptr: they go unwritten).
    const char* PortsNeedName = nullptr;
};

// The single guest VLAN of an authentication method: its name and member
// ports on a unit and port picker, with settings of the method above them.
// Set writes the settings and then the guest VLAN, each only as far as it
// changed since the read, each stage named if refused; Delete starts the agent's delete
// action without asking. Every write is followed by a read.
class TGuestVlanNameForm : public TBasicForm {
public:
    TGuestVlanNameForm(TComponent* owner, const GuestVlanNameDescriptor& descriptor, MainServices& main);
    ~TGuestVlanNameForm() override;

    void BT_GetClick(TObject* sender);
    void SetBtnClick(TObject* sender);
    void DelBtnClick(TObject* sender);
    void BT_CloseClick(TObject* sender);

    // The control of a setting row: a TComboBox or a TEdit.
    std::vector<TWinControl*> SettingControls;
    TEdit* edtName = nullptr;
    TPageControl* pgc1 = nullptr;
    TStackingPortUitForm* PortForm = nullptr;
    TButton* BT_Get = nullptr;
    TButton* SetBtn = nullptr;
    TButton* DelBtn = nullptr;
    TButton* BT_Close = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* Binder = nullptr;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* GuestVlanStage = "Guest VLAN";
    static constexpr const char* SettingsStage = "Settings";
    static constexpr const char* DeleteStage = "Delete";

private:
    void BuildControls(MainServices& main);
    TButton* NewButton(const char* caption, int top, void (TGuestVlanNameForm::*click)(TObject*));
    int NewRow(const char* caption, TWinControl* control, int top);
    void Bind();
    // The columns of the guest VLAN that Set writes, by the name the switch holds.
    std::vector<int> GuestVlanColumns(const std::string& held) const;
    void FormClose(TObject* sender, TCloseAction& action);

    // The guest VLAN's name as the switch holds it: as read, or as a write
    // since left it (a read after it may have failed).
    std::string HeldName() const;
    // Where a given name is fixed: the name the switch holds as Set is
    // pressed, read then; as far as the window knows where that read fails.
    std::string HeldNameAtPress();
    // Member ports the user ticked for a guest VLAN that neither the switch
    // holds nor the name gives.
    bool PortsWithoutName(const std::string& held);

    const GuestVlanNameDescriptor& Descriptor;
    TEdit* PasswordEdit = nullptr;
    // Reads the guest VLAN's name alone, blocking, where a given name is
    // fixed (nullptr otherwise).
    std::array<MxSNMPVarDef, 2> NameColumn{};
    MxSNMPRequest2Edits* NameBinder = nullptr;
    // Whether a read has given the guest VLAN: until then an empty name
    // and unticked ports are no values of the switch's.
    bool GuestVlanRead = false;
};
