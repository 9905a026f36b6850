#pragma once
#include <string_view>

// A typed key and a key of a list name the same entry when their values
// agree, whatever the spelling: whole numbers as numbers ("01" is 1), IPv4
// addresses as the address checks read them (DottedQuadParts:
// "010.090.090.002" is 10.90.90.2, "10.1.1.0013" is 10.1.1.13), IPv6 and MAC
// addresses without regard to letter case (a MAC also without regard to
// its separators). Other texts, such as names, must be equal.
bool SameKeyValue(std::string_view typed, std::string_view listed);
