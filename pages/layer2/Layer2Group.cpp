#include "pages/layer2/Layer2Group.h"

std::span<const PageGroup> Layer2PageGroups() { return {}; }
