#include "pages/oam/OAMGroup.h"

std::span<const PageGroup> OAMPageGroups() { return {}; }
