#pragma once
// The ACL menu's generic pages and the sub-menus of its profile and rule commands.

#include "gui/PageGroup.h"

PageGroup AclPages();
