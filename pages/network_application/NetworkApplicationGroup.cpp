#include "pages/network_application/NetworkApplicationGroup.h"

std::span<const PageGroup> NetworkApplicationPageGroups() { return {}; }
