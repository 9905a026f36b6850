#pragma once
#include <cstdint>
#include <string>
#include <vector>

class OctetStr;
class TEdit;

// One value shown in several edits, each holding a field of it: a byte in
// hexadecimal, a sub-identifier, a part of an address, of a time or of a
// date. Too few edits for the syntax raise framework error [22].

// Shows the value (its text and its octets by the syntax) in the edits.
void ShowMultiEdits(const std::vector<TEdit*>& edits, int32_t syntax, const std::string& text, const OctetStr& octets);

// The value text that the edits hold together.
std::string ReadMultiEdits(const std::vector<TEdit*>& edits, int32_t syntax);
