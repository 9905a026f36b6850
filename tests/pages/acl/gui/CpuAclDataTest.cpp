// The agent's CPU access profiles and rules hold what a switch would hold:
// the profile IDs 1 to 5 are shared by the four kinds of profile, each rule
// lies in a profile of its own kind, and an IPv4 rule's protocol (which the
// rule cannot set) is its profile's. The ingress profiles share the IDs 1
// to 6 and the egress profiles the IDs 1 to 4 in the same way.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "support/TestProcess.h"

namespace cpu_acl_data_test {

namespace {

constexpr const char* CpuAcl = "1.3.6.1.4.1.64223.12.9.";
constexpr const char* EgressAcl = "1.3.6.1.4.1.64223.12.89.";

// The value of every instance line of the ACL data under `prefix`, by OID.
std::map<std::string, std::string> AclObjects(const char* prefix = CpuAcl) {
    std::map<std::string, std::string> objects;
    std::istringstream lines(testsupport::readFile(testsupport::sourceDir() + "/simulator/data/groups/acl.data"));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string oid, type, value;
        if (words >> oid >> type >> value && oid.rfind(prefix, 0) == 0)
            objects[oid] = value;
    }
    return objects;
}

// The instances (after "column.") of one column.
std::set<std::string> InstancesOf(const std::map<std::string, std::string>& objects, const std::string& column) {
    std::set<std::string> instances;
    for (const auto& [oid, value] : objects)
        if (oid.rfind(column + ".", 0) == 0)
            instances.insert(oid.substr(column.size() + 1));
    return instances;
}

std::string ProfileOf(const std::string& ruleInstance) { return ruleInstance.substr(0, ruleInstance.find('.')); }

struct Kind {
    const char* name;
    // Entries under 1.3.6.1.4.1.64223.12.9.: the profile table's, the rule table's.
    const char* profiles;
    const char* rules;
    // The row-status columns.
    int profileStatus;
    int ruleStatus;
};

const Kind Kinds[] = {
    {"Ethernet", "4.1.1", "5.1.1", 8, 9},
    {"IPv4", "4.2.1", "5.2.1", 19, 16},
    {"packet content", "4.3.1", "5.3.1", 7, 9},
    {"IPv6", "4.4.1", "5.4.1", 7, 8},
};

// The ingress tables lie under the CPU tables' prefix, the egress ones under their own.
const Kind IngressKinds[] = {
    {"Ethernet", "2.1.1", "3.1.1", 8, 15},
    {"IPv4", "2.2.1", "3.2.1", 19, 22},
    {"IPv6", "2.4.1", "3.4.1", 7, 12},
    {"packet content", "2.8.1", "3.7.1", 14, 18},
};

const Kind EgressKinds[] = {
    {"Ethernet", "2.1.1", "3.1.1", 2, 3},
    {"IPv4", "2.2.1", "3.2.1", 2, 3},
    {"IPv6", "2.3.1", "3.3.1", 2, 3},
};

std::string Column(const char* entry, int column, const char* prefix = CpuAcl) {
    return std::string(prefix) + entry + "." + std::to_string(column);
}

// The kinds of one family of profiles share their profile IDs, as a switch
// numbers its profiles: each ID names one profile of one kind, and each
// rule lies in a profile of its own kind. Returns the kind of each profile.
std::map<std::string, std::string> CheckKindsOfProfiles(const char* prefix, std::span<const Kind> kinds) {
    const auto objects = AclObjects(prefix);
    std::map<std::string, std::string> kindOfProfile;
    for (const Kind& kind : kinds)
        for (const std::string& profile : InstancesOf(objects, Column(kind.profiles, kind.profileStatus, prefix)))
            EXPECT_TRUE(kindOfProfile.emplace(profile, kind.name).second)
                << prefix << " profile " << profile << " twice";
    for (const Kind& kind : kinds) {
        const auto rules = InstancesOf(objects, Column(kind.rules, kind.ruleStatus, prefix));
        EXPECT_FALSE(rules.empty()) << prefix << " " << kind.name;
        for (const std::string& rule : rules)
            EXPECT_EQ(kindOfProfile[ProfileOf(rule)], kind.name) << prefix << " " << kind.name << " rule " << rule;
    }
    return kindOfProfile;
}

TEST(CpuAclData, EachRuleLiesInAProfileOfItsKind) {
    for (const auto& [profile, kind] : CheckKindsOfProfiles(CpuAcl, Kinds))
        EXPECT_TRUE(profile >= "1" && profile <= "5" && profile.size() == 1) << profile;
}

TEST(CpuAclData, AnIPv4RuleHasItsProfilesProtocol) {
    const auto objects = AclObjects();
    const std::string protocol = Column("5.2.1", 7);
    for (const std::string& rule : InstancesOf(objects, protocol))
        EXPECT_EQ(objects.at(protocol + "." + rule), objects.at(Column("4.2.1", 7) + "." + ProfileOf(rule)))
            << "rule " << rule;
}

TEST(AclData, IngressAndEgressRulesLieInProfilesOfTheirKind) {
    CheckKindsOfProfiles(CpuAcl, IngressKinds);
    CheckKindsOfProfiles(EgressAcl, EgressKinds);
}

} // namespace

} // namespace cpu_acl_data_test
