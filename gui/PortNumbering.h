#pragma once
// Port numbering of the stack for the pages: the bit numbers of the port
// pickers, and a port picker hosted with one group per stack unit.

#include <string>

class MainServices;
class TPageControl;
class TStackingPortUitForm;
class TTabSheet;
class TWinControl;

// "0,1,...,767": the bit number of each of the pickers' 768 port boxes.
std::string PortNumberList();

// Puts the picker into the host with twelve unit groups of 64 boxes,
// perRow to a row, and shows the units of the main window's unit table:
// every present unit when stacking, otherwise the master alone. A start
// port that is not a number raises the conversion error.
void HostPicker(TStackingPortUitForm* picker, TWinControl* host, int perRow, MainServices& main);

// Puts the picker into the sheet with twelve unit groups of 64 boxes and
// shows the units of the main window's unit table: every present unit when
// stacking, otherwise the master alone. A start port that is not a number
// raises the conversion error.
void HostFormInUnitTab(TStackingPortUitForm* picker, TTabSheet* sheet, MainServices& main);

// A new tab sheet of the page control, captioned `caption`, hosting the
// picker; the page control keeps showing its active page (the first one
// added).
void AddUnitTabPage(const std::string& caption, TStackingPortUitForm* picker, TPageControl* pages, MainServices& main);
