// The ACL menu's commands: the mask columns of the CPU ACL profile pages
// take hexadecimal digits of the mask's whole length, so the edit refuses a
// text the agent could not take instead of the write failing on it; the
// profile windows' captions and owners.
#include <gtest/gtest.h>

#include <string>

#include "AclAgent.h"

namespace acl_commands_test {

namespace {

std::string FormatOf(const std::string& handler, int position) {
    for (const ColumnFormat& format : acltest::GenericPage(handler).panel.formats)
        if (format.position == position)
            return format.format;
    return "";
}

TEST(MaskFormats, MasksAreHexDigitsOfTheirFullLength) {
    struct Case {
        const char* handler;
        int position;
        const char* format;
    };
    const Case cases[] = {
        {"EthernetMaskCPUFilter1Click", 3, "%h{l12f}"},
        {"EthernetMaskCPUFilter1Click", 4, "%h{l12f}"},
        {"IPMaskCPUFilter1Click", 11, "%h{l4f}"},
        {"IPMaskCPUFilter1Click", 12, "%h{l4f}"},
        {"IPMaskCPUFilter1Click", 17, "%h{l8f}"},
        {"PacketContentMaskCPUFilter1Click", 1, "%h{l32f}"},
        {"PacketContentMaskCPUFilter1Click", 5, "%h{l32f}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatOf(c.handler, c.position), c.format) << c.handler << " " << c.position;
}

TEST(AclWindows, CaptionsAndOwners) {
    struct Case {
        const char* handler;
        const char* title;
        const char* separator;
        WindowOwner owner;
    };
    const Case cases[] = {
        {"EthernetMask1Click", "ACL Ethernet Profile Table", ": ", WindowOwner::Application},
        {"IPMaskInformation1Click", "ACL IPv4 Profile Table", ": ", WindowOwner::Application},
        {"PayloadMaskInformation1Click", "ACL Packet Content Profile Table", ": ", WindowOwner::Application},
        {"IPv6MaskInformation1Click", "ACL IPv6 Profile Table", ": ", WindowOwner::MainWindow},
        {"EthernetProfile1Click", "Egress ACL Ethernet Profile Table", ": ", WindowOwner::Application},
        {"IPv4Profile1Click", "Egress ACL IPv4 Profile Table", ": ", WindowOwner::Application},
        {"IPv6Profile1Click", "Egress ACL IPv6 Profile Table", " ", WindowOwner::Application},
        {"RuleOfEthernetInformation1Click", "ACL Ethernet Rule Table", ": ", WindowOwner::Application},
        {"PayloadRule1Click", "ACL Packet Content Rule Table", ": ", WindowOwner::Application},
        {"IPv6Rule1Click", "ACL IPv6 Rule Table", ": ", WindowOwner::Application},
        {"IPv6Rule2Click", "Egress ACL IPv6 Rule Table", ": ", WindowOwner::Application},
        {"EthernetRuleCPUFilter1Click", "CPU ACL Ethernet Rule Table", ": ", WindowOwner::MainWindow},
        {"IPRuleCPUFilter1Click", "CPU ACL IPv4 Rule Table", ": ", WindowOwner::MainWindow},
        {"PacketContentRuleCPUFilter1Click", "CPU ACL Packet Content Rule", ": ", WindowOwner::MainWindow},
        {"IPv6RuleCPUFilter1Click", "CPU ACL IPv6 Rule Table", ": ", WindowOwner::MainWindow},
    };
    for (const Case& c : cases) {
        const DedicatedPageEntry& entry = acltest::DedicatedPage(c.handler);
        EXPECT_STREQ(entry.title, c.title);
        EXPECT_STREQ(entry.separator, c.separator) << c.handler;
        EXPECT_EQ(entry.owner, c.owner) << c.handler;
        EXPECT_FALSE(entry.counter64) << c.handler;
    }
}

} // namespace

} // namespace acl_commands_test
