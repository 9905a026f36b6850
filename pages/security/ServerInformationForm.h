#pragma once
#include "gui/PortListTableForm.h"

// The AAA server hosts, one per address and protocol, with the port, key
// (shown in clear), timeout and retry count the switch uses for them.
class TServerInformationForm : public TPortListTableForm {
public:
    TServerInformationForm(TComponent* owner, MainServices& main);

    TEdit* IPEdit;
    TComboBox* ProtocolComboBox;
    TEdit* PortEdit;
    TEdit* KeyEdit;
    TEdit* TimeoutEdit;
    TEdit* RetryCEdit;

    static constexpr const char* Listed =
        "Has already a record with the same Server IP and Protocol. Please Change Server IP or Protocol.";

protected:
    // Add and Edit leave out the values left empty.
    void WriteNewRow() override;
    void WriteSelectedRow() override;
};
