#include "pages/layer2/MulticastWindows.h"

#include "pages/layer2/SnoopingStaticGroupForm.h"

namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "StaticGroupTable1Click",
     .title = "IGMP Snooping Static Group Table",
     .window = KeptWindow<TSnoopingStaticGroupForm, IGMPSnoopingStaticGroupForm, &IGMPStaticGroups>()},
    {.handler = "StaticGroupTable2Click",
     .title = "MLD Snooping Static Group Table",
     .window = KeptWindow<TSnoopingStaticGroupForm, MLDSnoopingStaticGroupForm, &MLDStaticGroups>()},
};

} // namespace

std::span<const DedicatedPageEntry> MulticastWindows() { return DedicatedPages; }
