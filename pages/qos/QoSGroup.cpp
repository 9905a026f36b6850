#include "pages/qos/QoSGroup.h"

std::span<const PageGroup> QoSPageGroups() { return {}; }
