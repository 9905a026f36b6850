#pragma once
// The Network Application menu's SMTP and PPPoE circuit ID commands.

#include "gui/PageGroup.h"

PageGroup SmtpPppoePages();
