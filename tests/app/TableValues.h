#pragma once
// The values of behaviour tables against the agent's log: port lists as
// octets, texts mapped to an object's values, and whether a logged binding
// carries an expected value.

#include <string>
#include <vector>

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

} // namespace apptest
