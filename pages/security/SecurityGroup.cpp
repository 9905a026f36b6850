#include "pages/security/SecurityGroup.h"

std::span<const PageGroup> SecurityPageGroups() { return {}; }
