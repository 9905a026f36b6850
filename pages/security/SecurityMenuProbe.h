#pragma once
// The handler of the Security menu itself, run each time the menu opens:
// it reads the 802.1X system control state into the main window's holder
// and enables "Authentication Mode Settings" while 802.1X is enabled.

class MainServices;

// The read waits ProbeTimeout hundredths of a second at most (less when
// the device settings ask for less) and is not repeated, so that the menu
// opens promptly whether the agent answers or not. A read that fails
// leaves the holder and the item as they were; a framework error is shown
// in the main window's status bar.
inline constexpr int ProbeTimeout = 50;

void ProbeAuthenticationControl(MainServices& main);
