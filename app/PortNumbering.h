#pragma once
// Port numbering of the stack for the pages: the usable ports of a unit's
// model, the bit numbers of the port pickers, and a port picker hosted with
// one group per stack unit.

#include <string>

class TPageControl;
class TStackingPortUitForm;
class TTabSheet;

// 26 or 50 usable ports with stacking enabled (the last two uplinks carry
// the stack), 28 or 52 without; 0 for a text that names none of the seven
// models (compared without regard to letter case).
int PortsPerUnit(const std::string& model);

// "0,1,...,767": the bit number of each of the pickers' 768 port boxes.
std::string PortNumberList();

// Puts the picker into the sheet with twelve unit groups of 64 boxes and
// shows the units of the unit table: every present unit when stacking,
// otherwise the master alone. A start port that is not a number raises
// the conversion error.
void HostFormInUnitTab(TStackingPortUitForm* picker, TTabSheet* sheet);

// A new tab sheet of the page control, captioned `caption`, hosting the
// picker.
void AddUnitTabPage(const std::string& caption, TStackingPortUitForm* picker, TPageControl* pages);
