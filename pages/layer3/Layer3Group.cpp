#include "pages/layer3/Layer3Group.h"

std::span<const PageGroup> Layer3PageGroups() { return {}; }
