#include "pages/acl/ACLGroup.h"

#include "pages/acl/AclPages.h"
#include "pages/acl/AclViewWindows.h"
#include "pages/acl/AclWindows.h"

// One group per area of the menu, in menu order.
std::span<const PageGroup> ACLPageGroups() {
    static const PageGroup groups[] = {AclPages(), AclWindows(), AclViewWindows()};
    return groups;
}
