#include "catalogue/Catalogue.h"

#include "catalogue/mibs/MibAreas.h"

namespace catalogue {

Catalogue::Catalogue() : MibLists(AllMibAreas()) {}

const Catalogue& Enums() {
    static const Catalogue catalogue;
    return catalogue;
}

namespace {

// Builds the catalogue during static initialisation, before the application
// and its windows exist, whenever this unit is part of the program.
[[maybe_unused]] const Catalogue& builtAtStart = Enums();

} // namespace

const MxOptionList* OptionListOf(std::string_view columnOid) { return Enums().MibLists.ListOfColumn(columnOid); }

} // namespace catalogue
