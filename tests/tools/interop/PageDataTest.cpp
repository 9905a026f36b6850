// Agent data drafted from pages' column tables: the declarations and
// values by syntax, and kswsim serving them to an independent client.

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "framework/MxOptionList.h"
#include "gui/GenericPageEntry.h"
#include "support/TestProcess.h"
#include "tools/pagedata/PageData.h"

namespace page_data_test {

namespace {

const MxOptionItem StateItems[] = {{1, "enabled"}, {2, "disabled"}, {}};
const MxOptionList States(StateItems, MxOptionList::IntegerValues, 0);

const MxSNMPVarDef Ports[] = {
    {"1.3.6.1.4.1.99.7.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.7.1.2", "Port Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.99.7.1.3", "Members", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.99.7.1.4", "Octets", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.99.7.1.5", "State", SYN_INTEGER, ACC_READWRITE, &States},
    {"1.3.6.1.4.1.99.7.1.6", "Status", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef Hosts[] = {
    {"1.3.6.1.4.1.99.8.1.1", "Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.8.1.2", "Host Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.99.8.1.3", "Seen", SYN_TIMETICKS, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef Settings[] = {
    {"1.3.6.1.4.1.99.9.1", "Mode", SYN_INTEGER, ACC_READWRITE, &States},
    {"1.3.6.1.4.1.99.9.2", "Router", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.99.9.3", "Total", SYN_INTEGER, ACC_DERIVED},
    {nullptr},
};

const PanelEntry HostTabs[] = {
    {.caption = "Hosts", .kind = PanelKind::Table, .columns = Hosts, .mode = MVT_FMV, .keys = 1},
    {.caption = "Settings", .kind = PanelKind::ScalarGroup, .columns = Settings},
};

const GenericPageEntry PortsPage{.handler = "Ports1Click",
                                 .title = "Ports",
                                 .panel = {.kind = PanelKind::Table,
                                           .columns = Ports,
                                           .mode = MVT_FMV,
                                           .keys = 1,
                                           .add = CreateAndGo(5),
                                           .remove = Destroy(5)}};
const GenericPageEntry HostsPage{.handler = "Hosts1Click", .title = "Hosts", .tabs = HostTabs};

std::string Has(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos ? "" : "missing: " + line;
}

TEST(PageData, DeclaresTablesColumnsAndRowsBySyntax) {
    PageDataDraft draft;
    const std::string ports = draft.Page(PortsPage);
    const std::string members = "0x" + std::string("C0000010") + std::string(184, '0');
    for (const std::string& line : {
             std::string("# Ports (Ports1Click)"),
             std::string("table 1.3.6.1.4.1.99.7.1 integer"),
             std::string("column 1.3.6.1.4.1.99.7.1.2 OctetString rw"),
             std::string("column 1.3.6.1.4.1.99.7.1.4 Counter64 ro"),
             std::string("rowstatus 1.3.6.1.4.1.99.7.1.6"),
             std::string("1.3.6.1.4.1.99.7.1.2.1 OctetString \"port-name-1\""),
             "1.3.6.1.4.1.99.7.1.3.1 OctetString " + members,
             std::string("1.3.6.1.4.1.99.7.1.4.3 Counter64 4295337667"),
             std::string("1.3.6.1.4.1.99.7.1.5.2 Integer 2"),
             std::string("1.3.6.1.4.1.99.7.1.6.3 Integer 1"),
         })
        EXPECT_EQ(Has(ports, line), "");
    EXPECT_EQ(ports.find("99.7.1.1"), std::string::npos) << "the index column is not an object";

    const std::string hosts = draft.Page(HostsPage);
    for (const std::string& line : {
             std::string("table 1.3.6.1.4.1.99.8.1 ipaddress"),
             std::string("1.3.6.1.4.1.99.8.1.2.192.168.2.1 OctetString \"host-name-2\""),
             std::string("1.3.6.1.4.1.99.8.1.3.192.168.3.1 TimeTicks 1080000"),
             std::string("1.3.6.1.4.1.99.9.1.0 Integer 1 rw"),
             std::string("1.3.6.1.4.1.99.9.2.0 IpAddress 192.168.1.1"),
         })
        EXPECT_EQ(Has(hosts, line), "");
    EXPECT_EQ(hosts.find("99.9.3"), std::string::npos) << "a derived value is not the agent's";
    EXPECT_EQ(draft.Page(PortsPage), "\n# Ports (Ports1Click)\n") << "nothing declared twice";
}

TEST(PageData, KswsimServesTheDraft) {
    PageDataDraft draft;
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("draft.data"), draft.Page(PortsPage) + draft.Page(HostsPage));
    testsupport::TestProcess agent;
    const int port = testsupport::startKswsim(agent, {"--port", "0", "--data", dir.file("draft.data")});
    ASSERT_NE(port, 0) << "kswsim refused the draft";
    testsupport::TestProcess walk;
    ASSERT_TRUE(walk.start(
        {"snmpbulkwalk", "-v2c", "-c", "quiver", "-On", "-Oq", "127.0.0.1:" + std::to_string(port), ".1.3.6.1.4.1.99"},
        {"MIBS="}));
    // The walk's end is printed with the last OID again.
    std::set<std::string> oids;
    while (const auto reply = walk.readLine(std::chrono::seconds(10)))
        if (reply->rfind(".1.3.6", 0) == 0)
            oids.insert(reply->substr(0, reply->find(' ')));
    // Five columns of three ports, two columns of three hosts, two scalars.
    EXPECT_EQ(oids.size(), 5U * 3 + 2 * 3 + 2) << ::testing::PrintToString(oids);
    EXPECT_TRUE(oids.count(".1.3.6.1.4.1.99.7.1.3.2"));
    EXPECT_TRUE(oids.count(".1.3.6.1.4.1.99.8.1.3.192.168.3.1"));
    EXPECT_TRUE(oids.count(".1.3.6.1.4.1.99.9.2.0"));
}

} // namespace

} // namespace page_data_test
