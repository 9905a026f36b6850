#pragma once
// The single switch's data (the Layer 3 menu's among it) for the Layer 3
// window tests, and the instance texts they compare.
#include <string>

namespace layer3test {

// The single switch's data and extra lines after it.
std::string Layer3Data(const std::string& extra = "");

// The OID instance of a text as a string index: its length, then its bytes.
std::string StringIndex(const std::string& text);
// The OID instance of octets given in hexadecimal digits, one number each,
// without a length (IPv6 and MAC addresses).
std::string OctetIndex(const std::string& hex);

} // namespace layer3test
