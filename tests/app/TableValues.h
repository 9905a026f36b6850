#pragma once
// The values of behaviour tables against the agent's log: port lists as
// octets, texts mapped to an object's values, and whether a logged binding
// carries an expected value.

#include <string>
#include <vector>

#include "AgentValues.h"
#include "BehaviourTable.h"
#include "tests/gui/PageAgent.h"

namespace apptest {

// A port list of 96 octets in hex ("0x..."): bit k stands for port number
// k + 1, the first octet's most significant bit first.
std::string PortListHex(const std::vector<bool>& bits);

// "ports:1,3-5": the port list of those ports; any other value as it stands.
std::string ValueOfConstant(const std::string& constant);

// The value the object writes for the text the window shows: its value
// where the object lists the text among its values, else the text.
std::string ValueOfText(const TableObject* object, const std::string& text);

// Whether a logged binding carries the expected value: the same text or
// number, the same octets where the expectation is octets in hex
// ("0x0011AB", or as a MAC address is shown, with separators or without),
// or the octets of a dotted quad.
bool CarriesExpected(const guitest::LoggedBinding& binding, const std::string& expected);

// Whether the switch holds the expected value (a table's value: a number,
// a text, 0x octets, a dotted quad, a port list).
bool HoldsExpected(const HeldValue& held, const std::string& expected);

// The change that gives the object the table's value, of the type the
// switch holds there (an integer where it holds none).
AgentChange ChangeTo(const std::string& oid, const HeldValue* held, const std::string& value);

// kswsim's control line that gives the object the change's value as a
// data file would, unchecked: "value OID TYPE VALUE".
std::string ValueLine(const AgentChange& change);

// The same value spelt otherwise, as a user may type it: a number with a
// leading zero, a dotted quad with one before its first part (within three
// digits) or its last (not before 0: "00" is no number), hex digits in the
// other letter case, a MAC address with the other separator. None for a
// text of no such kind.
std::vector<std::string> OtherSpellings(const std::string& text);

} // namespace apptest
