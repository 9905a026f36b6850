#include "pages/acl/AclViewWindows.h"

#include "pages/acl/EgressACLPortGroupForm.h"

namespace {

const DedicatedPageEntry Windows[] = {
    {.handler = "PortGroup1Click",
     .title = "Egress ACL Port Group Table",
     .window = LocalWindow<TEgressACLPortGroupForm>()},
};

} // namespace

PageGroup AclViewWindows() { return {.dedicatedPages = Windows}; }
