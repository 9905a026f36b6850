#pragma once
// The ACL menu's egress port group window and its read-only views of the
// IP-MAC binding masks and rules.

#include "gui/PageGroup.h"

PageGroup AclViewWindows();
