#include "pages/system/SystemGroup.h"

std::span<const PageGroup> SystemPageGroups() { return {}; }
