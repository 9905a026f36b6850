#include "pages/acl/ACLGroup.h"

std::span<const PageGroup> ACLPageGroups() { return {}; }
