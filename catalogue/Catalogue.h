// The program-wide enumeration lists and LED colour maps.
#pragma once

#include "catalogue/ConventionLists.h"
#include "catalogue/LedColorMaps.h"
#include "catalogue/MibEnumLists.h"

#include <string_view>

namespace catalogue {

// Built once: the shared conventions first, then the lists of the MIB areas
// (standard MIBs, then the enterprise MIB), then the colour maps 1 to 14.
// Destroyed in the reverse order at exit. Nothing changes it in between.
class Catalogue {
public:
    Catalogue();

    const ConventionLists Conventions;
    const MibEnumLists MibLists;
    const LedColorMaps LedMaps;
};

// The catalogue, built during static initialisation (or earlier, by the first
// call from another static initialiser) and kept until the process ends.
const Catalogue& Enums();

// The option list of an enumerated MIB column by its full OID, or null when
// the column has none in the catalogue's MIB areas.
const MxOptionList* OptionListOf(std::string_view columnOid);

} // namespace catalogue
