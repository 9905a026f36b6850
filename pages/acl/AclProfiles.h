#pragma once
// The access-profile windows of the ACL menu, each a layout of the one
// profile window.
#include "pages/acl/AclProfileLayout.h"

extern const AclProfileLayout EthernetProfile;
extern const AclProfileLayout EgressEthernetProfile;
extern const AclProfileLayout IPv4Profile;
extern const AclProfileLayout EgressIPv4Profile;
extern const AclProfileLayout IPv6Profile;
extern const AclProfileLayout EgressIPv6Profile;
extern const AclProfileLayout PacketContentProfile;
