#pragma once
#include "gui/BasicForm.h"

class TSystemLogHostForm;

// The editor of one syslog server of the server list: its controls are
// bound to the list's binder, so a selected row shows in them and Set writes
// through the list. Add creates the row of the chosen index; Edit rewrites
// the selected row without its row status. The port, the address and
// addresses shared with another server are checked before anything is
// written.
class TLogHostEditForm : public TBasicForm {
public:
    TLogHostEditForm(TComponent* owner, TSystemLogHostForm& list);

    enum EditMode { EditRow = 1, AddRow = 2 };
    // Makes the dialog ready for the mode before it is shown.
    void Prepare(EditMode mode);

    void SetButtonClick(TObject* sender);
    void CloseButtonClick(TObject* sender);
    // The UDP port's text is 514 or a number from 6000 to 65535.
    bool IsValidSyslogPort() const;

    int Mode = AddRow;
    TComboBox* cbxIndex = nullptr;
    TComboBox* FacComboBox = nullptr;
    TComboBox* SevComboBox = nullptr;
    TEdit* PortEdit = nullptr;
    TComboBox* AddressTypeComboBox = nullptr;
    TEdit* IPAddrEdit = nullptr;
    TComboBox* StateComboBox = nullptr;
    TComboBox* RowComboBox = nullptr;
    TButton* SetButton = nullptr;
    TButton* CloseButton = nullptr;

    static constexpr const char* IndexNeeded = "Index is needed.";
    static constexpr const char* PortRange = "The range of UDP Port for syslog is 514 or 6000-65535.";
    static constexpr const char* AddressNeeded = "IP Address should be set.";
    static constexpr const char* AddressTaken = "IP Address must be different.";
    static constexpr const char* InvalidIp = "Please input a valid IP.";

private:
    void BuildControls();
    // Each check of the entry in turn, with its message; false stops the write.
    bool EntryValid();
    bool AddressFitsType();
    bool AddressInUse(const std::string& address) const;
    // Shows the message and puts the focus on the control when it can take it.
    static bool Refuse(const char* message, TWinControl* control);
    std::vector<int> ColumnsToWrite() const;

    TSystemLogHostForm& List;
};
