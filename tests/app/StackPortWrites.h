#pragma once
// The stack's port lists as a window binds them to its port picker: the
// last unit of each model in the main window's unit table, and the port
// lists whose boxes are the picker's twelve unit slots.

#include <string>
#include <vector>

#include "gui/MainServices.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class MxSNMPRequest2Edits;
struct MxControlBinding;

namespace apptest {

// The unit IDs of the last present unit of each model, by unit ID.
std::vector<int> LastUnitOfEachModel(MainServices& main);

// A port list of the window bound box for box to the picker's slots.
struct StackPortList {
    MxSNMPRequest2Edits* binder = nullptr;
    const MxControlBinding* binding = nullptr;
    std::string oid; // the list's object, without instance
    bool writable = false;
};

// The port lists of the window's binders bound to the twelve unit slots
// of a port picker.
std::vector<StackPortList> StackPortListsOf(const TForm& window);

// The box of the unit's first port in the list, and the bit of the list's
// object that a unit's slot gives that port: 64 bits to a unit.
TCheckBox* FirstPortBox(const StackPortList& list, int unit);
TCheckBox* SecondPortBox(const StackPortList& list, int unit);
int FirstPortBit(const StackPortList& list, int unit);

// Shows the tab that holds the control, as the user clicks it, in each
// page control around it.
void ShowTabOf(const TControl& control);

} // namespace apptest
