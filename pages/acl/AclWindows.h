#pragma once
// The ACL menu's commands that open windows of their own.
#include "gui/PageGroup.h"

PageGroup AclWindows();
