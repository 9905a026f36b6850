#pragma once

class TControl;

// Checks of address texts typed into page controls.

// The check function of MAC edits bound with a custom check: exactly twelve
// hexadecimal digits; otherwise "Please enter a valid MAC address!" and 0.
int CheckMacEditText(TControl* control);
// Twelve hexadecimal digits, or six groups of two separated by "-" or ".";
// otherwise a message and false (an empty text shows two messages).
bool CheckMacText(TControl* control);
// A dotted IPv4 address of four parts 0 to 255 (at most 16 characters); no
// message, never throws.
bool CheckIpText(TControl* control);
