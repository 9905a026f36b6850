#include "catalogue/Catalogue.h"

#include "catalogue/mibs/MibAreas.h"

namespace catalogue {

Catalogue::Catalogue() : MibLists(AllMibAreas())
{
}

const Catalogue& Enums()
{
    static const Catalogue catalogue;
    return catalogue;
}

const MxOptionList* OptionListOf(std::string_view columnOid)
{
    return Enums().MibLists.ListOfColumn(columnOid);
}

} // namespace catalogue
