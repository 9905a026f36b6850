#pragma once
// The commands of the spanning tree, link aggregation, FDB and 802.3ad sub-menus of the Layer 2 menu.

#include "gui/PageGroup.h"

PageGroup SpanningTreeFdbPages();
