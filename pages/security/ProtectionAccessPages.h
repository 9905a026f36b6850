#pragma once
// The Security menu's protection, AAC, SSL, SSH, trusted host and Wardex commands.

#include "gui/PageGroup.h"

PageGroup ProtectionAccessPages();
