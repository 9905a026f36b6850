#pragma once
// The address checks of the snooping windows' edits, as check functions of
// their key and field descriptors: a required address shows the check's own
// message and then the window's; an optional one shows the check's alone.

class TControl;

// A dotted IPv4 address as the snooping windows take it: four parts of 0 to
// 255, leading zeros allowed (a switch may hold "10.90.01.1"), nothing
// after the last part; otherwise "IP Address in not valid." after the
// check's message.
int CheckIPv4Address(TControl* control);
// 32 hexadecimal digits; otherwise "IPv6 Address in not valid." after the
// check's message.
int CheckIPv6Address(TControl* control);
// The checks below, of an address that may be left empty (then not
// written), also pass one that shows the mark of a cell the switch did not
// give: the write leaves it out, as it would an emptied one, and no value
// the user never typed refuses it.
// An IPv4 address as CheckIPv4Address takes it.
int CheckOptionalIPv4Address(TControl* control);
// 32 hexadecimal digits; otherwise "Invalid Ipv6 Address value" alone: one
// box for one bad address.
int CheckOptionalIPv6Address(TControl* control);
// An address that may be left empty, else as the device writes it: leading
// zeros and characters past the fifteenth are refused, as they would reach
// the switch as typed; otherwise "Please input a valid IP" alone.
int CheckOptionalStrictIPv4Address(TControl* control);
