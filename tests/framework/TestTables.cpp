#include "TestTables.h"

namespace fwtest {

std::string AgentData() {
    std::string data = R"(1.3.6.1.2.1.1.1.0 OctetString "KSW-7430-28DU test agent"
1.3.6.1.2.1.1.5.0 OctetString "ksw7430" rw
table 1.3.6.1.4.1.99.1.1 integer
column 1.3.6.1.4.1.99.1.1.2 OctetString rw
column 1.3.6.1.4.1.99.1.1.3 Integer rw
1.3.6.1.4.1.99.1.1.2.1 OctetString "one"
1.3.6.1.4.1.99.1.1.2.2 OctetString "two"
1.3.6.1.4.1.99.1.1.2.3 OctetString "three"
1.3.6.1.4.1.99.1.1.3.1 Integer 10
1.3.6.1.4.1.99.1.1.3.2 Integer 20
1.3.6.1.4.1.99.1.1.3.3 Integer 30
table 1.3.6.1.4.1.99.2.1 integer
column 1.3.6.1.4.1.99.2.1.2 Integer ro
table 1.3.6.1.4.1.99.3.1 integer
column 1.3.6.1.4.1.99.3.1.2 OctetString ro
column 1.3.6.1.4.1.99.3.1.3 Integer ro
1.3.6.1.4.1.99.3.1.2.1 OctetString "a"
1.3.6.1.4.1.99.3.1.2.2 OctetString "b"
1.3.6.1.4.1.99.3.1.2.3 OctetString "c"
1.3.6.1.4.1.99.3.1.3.1 Integer 100
1.3.6.1.4.1.99.3.1.3.3 Integer 300
table 1.3.6.1.4.1.99.4.1 integer
column 1.3.6.1.4.1.99.4.1.2 OctetString rw
rowstatus 1.3.6.1.4.1.99.4.1.3
table 1.3.6.1.4.1.99.5.1 integer
column 1.3.6.1.4.1.99.5.1.2 Counter64 ro
1.3.6.1.4.1.99.5.1.2.1 Counter64 10000000000
1.3.6.1.4.1.99.5.1.2.2 Counter64 18446744073709551615
table 1.3.6.1.4.1.99.8.1 integer
column 1.3.6.1.4.1.99.8.1.2 Integer ro
table 1.3.6.1.4.1.99.9.1 integer
column 1.3.6.1.4.1.99.9.1.2 Integer ro
1.3.6.1.4.1.99.9.1.2.4 Integer 40
1.3.6.1.4.1.99.9.1.2.5 Integer 50
)";
    for (int row = 1; row <= 10; ++row)
        data += "1.3.6.1.4.1.99.2.1.2." + std::to_string(row) + " Integer " + std::to_string(row * 11) + "\n";
    return data;
}

const MxSNMPVarDef SystemGroup[] = {
    {"1.3.6.1.2.1.1.1", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.1.5", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef PortTable[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.1.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.99.1.1.3", "Speed", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef TenRowTable[] = {
    {" ", "Row", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.2.1.2", "Value", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef SparseTable[] = {
    {" ", "Row", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.3.1.2", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.99.3.1.3", "Value", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef CreatedTable[] = {
    {" ", "Row", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.4.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.99.4.1.3", "Status", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef CounterTable[] = {
    {" ", "Row", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.5.1.2", "Octets", SYN_COUNTER64, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef EmptyTable[] = {
    {" ", "Row", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.8.1.2", "Value", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef LastTable[] = {
    {" ", "Row", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.9.1.2", "Value", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

} // namespace fwtest
