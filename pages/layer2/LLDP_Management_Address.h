#pragma once
#include "gui/PortListTableForm.h"

// The switch's LLDP management addresses and, for the selected address, the
// ports that advertise it, ticked on a unit and port picker and written by
// Set.
class TLLDP_Management_Address : public TPortListTableForm {
public:
    TLLDP_Management_Address(TComponent* owner, MainServices& main);
};

extern TLLDP_Management_Address* LLDP_Management_Address;
