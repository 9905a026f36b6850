#pragma once
// What a column's caption means within its table entry, taken from every
// generic page's table and the catalogue's enumerated columns together: a
// caption that names one object of an entry there names it everywhere. A
// column pointed at a neighbour of its object (another column of the same
// entry, of the same type, that no page reads) shows that neighbour's
// values as the agent holds them, and only what the caption means tells
// that it is not the object the user reads the caption as.

#include <map>
#include <string>

#include "framework/MxSNMPVarDef.h"

namespace apptest {

// The objects that a trimmed caption names in one table entry, each with
// the first page (or "the catalogue") that names it so.
struct CaptionUses {
    std::map<std::string, std::string> objects;
    // The caption names two objects of the entry in one page or in the
    // catalogue ("State" of two protocols side by side): it tells no
    // object apart, and is not checked.
    bool ambiguous = false;
};

// By table entry OID and trimmed caption.
const std::map<std::pair<std::string, std::string>, CaptionUses>& TableCaptionObjects();

// Empty where the column reads the object its caption names in its table
// entry, or its caption names none there; otherwise what it reads against
// what the caption names.
std::string CaptionMismatch(const MxSNMPVarDef& column);

} // namespace apptest
