#pragma once
// The QoS menu's commands that open windows of their own: the queue
// bandwidth and the 802.1p bridge windows.

#include "gui/PageGroup.h"

PageGroup QosWindows();
