#pragma once
#include <string_view>

// Whether the object identifier written `a` ("1.3.6.1.2.1.17") comes before
// the one written `b` in a walk's order, subidentifier by subidentifier,
// a prefix before what it begins. A walk compares the identifiers of each
// reply: plain dotted numbers are compared as they are written, anything
// else as the protocol library reads it.
bool DottedOidLess(std::string_view a, std::string_view b);
