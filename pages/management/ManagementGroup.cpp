#include "pages/management/ManagementGroup.h"

std::span<const PageGroup> ManagementPageGroups() { return {}; }
