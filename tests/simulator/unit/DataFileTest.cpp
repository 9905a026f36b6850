#include <gtest/gtest.h>

#include "simulator/DataFile.h"
#include "support/TestProcess.h"

namespace data_file_test {

using namespace kswsim;

namespace {

MibData parse(const std::string& text) {
    MibData data;
    parseDataText(text, "test.data", data);
    return data;
}

std::string errorOf(const std::string& text) {
    try {
        parse(text);
    } catch (const DataFileError& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(DataFile, ReadsObjectsOfEveryType) {
    MibData data = parse(R"(# system group
1.3.6.1.2.1.1.1.0 OctetString "KSW \"7430\"\x01"   # description
1.3.6.1.2.1.1.2.0 ObjectId 1.3.6.1.4.1.64223.10.118.3
1.3.6.1.2.1.1.3.0 TimeTicks 4294967295
1.3.6.1.2.1.1.5.0 String 0x41420a rw
1.3.6.1.2.1.4.20.1.1.10.0.0.1 IpAddress 10.0.0.1
1.3.6.1.2.1.2.2.1.10.1 Counter32 7
1.3.6.1.2.1.31.1.1.1.6.1 Counter64 18446744073709551615
1.3.6.1.2.1.2.2.1.5.1 Gauge32 1000000000
1.3.6.1.2.1.2.2.1.3.1 INTEGER -6
)");
    ASSERT_EQ(data.objects.size(), 9u);
    EXPECT_EQ(data.objects[0].value.octets, "KSW \"7430\"\x01");
    EXPECT_FALSE(data.objects[0].writable);
    EXPECT_EQ(oidText(data.objects[1].value.oid), "1.3.6.1.4.1.64223.10.118.3");
    EXPECT_EQ(data.objects[2].value.number, 4294967295);
    EXPECT_EQ(data.objects[3].value.octets, "AB\n");
    EXPECT_TRUE(data.objects[3].writable);
    EXPECT_EQ(data.objects[4].value.octets, std::string("\x0a\x00\x00\x01", 4));
    EXPECT_EQ(static_cast<uint64_t>(data.objects[6].value.number), 18446744073709551615u);
    EXPECT_EQ(data.objects[8].value.number, -6);
}

TEST(DataFile, ReadsTableDeclarations) {
    MibData data = parse(R"(
table 1.3.6.1.4.1.1.5.1 ipaddress,string
column 1.3.6.1.4.1.1.5.1.3 Integer rw 7
column 1.3.6.1.4.1.1.5.1.4 OctetString ro
column 1.3.6.1.4.1.1.5.1.5 Integer ro free=1101-1199
column 1.3.6.1.4.1.1.5.1.6 OctetString ro index=2
rowstatus 1.3.6.1.4.1.1.5.1.9 allow=createAndGo,destroy require=3,4
1.3.6.1.4.1.1.5.1.4.10.0.0.1.2.65.66 OctetString "x"
fault error:genErr@1.3.6.1.4.1.1.6
)");
    ASSERT_EQ(data.tables.size(), 1u);
    const TableDecl& table = data.tables[0];
    EXPECT_EQ(table.index, (std::vector<IndexForm>{IndexForm::IpAddress, IndexForm::String}));
    EXPECT_EQ(table.rowStatusColumn, 9u);
    EXPECT_EQ(table.states, (std::map<int32_t, StateValue>{{CreateAndGo, {StateRole::Create, Active}},
                                                           {Destroy, {StateRole::Delete, 0}}}));
    EXPECT_EQ(table.required, (std::vector<uint32_t>{3, 4}));
    EXPECT_EQ(table.columns.at(3).defaultValue->number, 7);
    EXPECT_FALSE(table.columns.at(4).writable);
    ASSERT_TRUE(table.columns.at(5).freeValue);
    EXPECT_EQ(table.columns.at(5).freeValue->low, 1101);
    EXPECT_EQ(table.columns.at(5).freeValue->high, 1199);
    EXPECT_FALSE(table.columns.at(5).defaultValue);
    EXPECT_EQ(table.columns.at(6).indexValue, 1u);
    EXPECT_EQ(data.faults, std::vector<std::string>{"error:genErr@1.3.6.1.4.1.1.6"});
}

TEST(DataFile, ReadsStatusValuesIndexesActionsAndRules) {
    MibData data = parse(R"(
table 1.3.6.1.4.1.1.7.1 integer,integer
column 1.3.6.1.4.1.1.7.1.3 Integer rw
rowstate 1.3.6.1.4.1.1.7.1.4 9:put require=3
rowstate 1.3.6.1.4.1.1.7.1.4 3:put 2:delete 1:change=7 5:create require=3
autoindex 1.3.6.1.4.1.1.7.1 2 1-256
1.3.6.1.4.1.1.8.0 Integer 1 rw
1.3.6.1.4.1.1.9.0 Integer 2
action 1.3.6.1.4.1.1.8.0 2 empty=1.3.6.1.4.1.1.7.1 zero=1.3.6.1.2.1.2.2.1.10 blank=1.3.6.1.4.1.1.12 steps=1.3.6.1.4.1.1.9.0:3,1 reads=1
rule 2*1.3.6.1.4.1.1.10.0-200 < 1.3.6.1.4.1.1.11.0+7
)");
    const TableDecl& table = data.tables.at(0);
    EXPECT_EQ(table.rowStatusColumn, 4u);
    EXPECT_EQ(table.states, (std::map<int32_t, StateValue>{{1, {StateRole::Change, 7}},
                                                           {2, {StateRole::Delete, 2}},
                                                           {3, {StateRole::Put, 3}},
                                                           {5, {StateRole::Create, 5}}}));
    EXPECT_EQ(table.required, std::vector<uint32_t>{3});
    ASSERT_TRUE(table.autoIndex);
    EXPECT_EQ(table.autoIndex->position, 1u);
    EXPECT_EQ(table.autoIndex->low, 1u);
    EXPECT_EQ(table.autoIndex->high, 256u);
    ASSERT_EQ(data.actions.size(), 1u);
    const ActionDecl& action = data.actions[0];
    EXPECT_EQ(action.value, 2);
    EXPECT_EQ(action.empties, std::vector<Oid>{*parseOid("1.3.6.1.4.1.1.7.1")});
    EXPECT_EQ(action.zeroes, std::vector<Oid>{*parseOid("1.3.6.1.2.1.2.2.1.10")});
    EXPECT_EQ(action.blanks, std::vector<Oid>{*parseOid("1.3.6.1.4.1.1.12")});
    ASSERT_TRUE(action.steps);
    EXPECT_EQ(action.steps->second, (std::vector<SimValue>{SimValue::integer(3), SimValue::integer(1)}));
    EXPECT_EQ(action.readsBack, SimValue::integer(1));
    ASSERT_EQ(data.rules.size(), 1u);
    EXPECT_EQ(data.rules[0].left.factor, 2);
    EXPECT_EQ(data.rules[0].left.oid, *parseOid("1.3.6.1.4.1.1.10.0"));
    EXPECT_EQ(data.rules[0].left.offset, -200);
    EXPECT_EQ(data.rules[0].right.offset, 7);
    EXPECT_EQ(data.rules[0].comparison, Comparison::Less);
    EXPECT_EQ(data.rules[0].right.oid, *parseOid("1.3.6.1.4.1.1.11.0"));
}

TEST(DataFile, ReadsWhatSetsMayWrite) {
    MibData data = parse(R"(
table 1.3.6.1.4.1.1.7.1 integer
column 1.3.6.1.4.1.1.7.1.2 OctetString rw
column 1.3.6.1.4.1.1.7.1.3 Integer rw
1.3.6.1.4.1.1.8.0 Integer 1 rw
syntax 1.3.6.1.4.1.1.7.1.2 size=6
syntax 1.3.6.1.4.1.1.7.1.3 values=-5--1,1-4094,7
syntax 1.3.6.1.4.1.1.8.0 values=1
syntax 1.3.6.1.4.1.1.8.0 values=2,3
)");
    EXPECT_EQ(data.syntaxes, (std::map<Oid, ValueSyntax>{
                                 {*parseOid("1.3.6.1.4.1.1.7.1.2"), {{{6, 6}}, {}}},
                                 {*parseOid("1.3.6.1.4.1.1.7.1.3"), {{}, {{-5, -1}, {1, 4094}, {7, 7}}}},
                                 {*parseOid("1.3.6.1.4.1.1.8.0"), {{}, {{2, 2}, {3, 3}}}},
                             }));
}

TEST(DataFile, GeneratesRowsFromTheRowNumber) {
    MibData data = parse(R"(
table 1.3.6.1.4.1.9.9.1 integer,mac
column 1.3.6.1.4.1.9.9.1.2 Integer ro
column 1.3.6.1.4.1.9.9.1.3 OctetString rw
column 1.3.6.1.4.1.9.9.1.4 IpAddress ro
column 1.3.6.1.4.1.9.9.1.5 OctetString ro
rows 3 1.3.6.1.4.1.9.9.1 {n*10}.{n+0x001B7A0000FE:octets=6} 2={n%2+1} 3="port {n}" 4={n+0x0A0000FE:octets=4} 5=0x00{n*256+n:hex=2}
)");
    std::vector<std::pair<std::string, SimValue>> cells;
    for (const ObjectDecl& object : data.objects)
        cells.emplace_back(oidText(object.oid), object.value);
    const std::pair<const char*, const char*> expected[] = {
        {"1.3.6.1.4.1.9.9.1.2.10.0.27.122.0.0.255", "2"},
        {"1.3.6.1.4.1.9.9.1.3.10.0.27.122.0.0.255", "\"port 1\""},
        {"1.3.6.1.4.1.9.9.1.4.10.0.27.122.0.0.255", "10.0.0.255"},
        {"1.3.6.1.4.1.9.9.1.5.10.0.27.122.0.0.255", "0x000101"},
        {"1.3.6.1.4.1.9.9.1.2.20.0.27.122.0.1.0", "1"},
        {"1.3.6.1.4.1.9.9.1.3.20.0.27.122.0.1.0", "\"port 2\""},
        {"1.3.6.1.4.1.9.9.1.4.20.0.27.122.0.1.0", "10.0.1.0"},
        {"1.3.6.1.4.1.9.9.1.5.20.0.27.122.0.1.0", "0x000202"},
        {"1.3.6.1.4.1.9.9.1.2.30.0.27.122.0.1.1", "2"},
        {"1.3.6.1.4.1.9.9.1.3.30.0.27.122.0.1.1", "\"port 3\""},
        {"1.3.6.1.4.1.9.9.1.4.30.0.27.122.0.1.1", "10.0.1.1"},
        {"1.3.6.1.4.1.9.9.1.5.30.0.27.122.0.1.1", "0x000303"},
    };
    ASSERT_EQ(cells.size(), std::size(expected));
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& [oid, value] = cells[i];
        EXPECT_EQ(oid, expected[i].first);
        EXPECT_EQ(valueText(value), expected[i].second) << oid;
    }
    EXPECT_TRUE(data.objects[1].writable);
    EXPECT_FALSE(data.objects[0].writable);
}

TEST(DataFile, BadLinesNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.3.6.1 Integer 5\n1.3.6.1.2 Integer five\n", "test.data:2: bad Integer value 'five'"},
        {"\n\n1.3.6.1.2 Integer 2147483648\n", "test.data:3: bad Integer value '2147483648'"},
        {"1.3.x Integer 5\n", "test.data:1: bad object identifier '1.3.x'"},
        {"1.3.6 Float 5\n", "test.data:1: unknown type 'Float'"},
        {"1.3.6 OctetString \"abc\n", "test.data:1: unterminated string"},
        {"1.3.6 OctetString abc\n", "test.data:1: bad OctetString value 'abc'"},
        {"1.3.6 OctetString 0x123\n", "test.data:1: bad OctetString value '0x123'"},
        {"1.3.6 IpAddress 1.2.3\n", "test.data:1: bad IpAddress value '1.2.3'"},
        {"1.3.6 Integer 5 rx\n", "test.data:1: expected ro or rw, not 'rx'"},
        {"1.3.6 Integer\n", "test.data:1: missing value"},
        {"column 1.3.6.1.5 Integer rw\n", "test.data:1: no table declared for column 1.3.6.1.5"},
        {"table 1.3.6.1 integer\n1.3.6.1.2.5 Integer 1\n", "test.data:2: column 2 is not declared in table 1.3.6.1"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro\n1.3.6.1.2.5 Counter32 1\n",
         "test.data:3: column 2 holds Integer values"},
        {"table 1.3.6.1 ipaddress\ncolumn 1.3.6.1.2 Integer ro\n1.3.6.1.2.1.2.3 Integer 1\n",
         "test.data:3: instance 1.2.3 does not match the table's index"},
        {"table 1.3.6.1 widget\n", "test.data:1: unknown index form 'widget'"},
        {"table 1.3.6.1 integer\nrowstatus 1.3.6.1.9 allow=notReady\n", "test.data:2: unknown row status 'notReady'"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer rw\nrowstatus 1.3.6.1.9 require=2,3\n",
         "test.data:3: required column 3 is not declared in table 1.3.6.1"},
        {"fault\n", "test.data:1: expected: fault SPEC"},
        {"\ninclude /nonexistent/other.data\n", "test.data:2: cannot read included file /nonexistent/other.data"},
        {"fault explode\n", "test.data:1: unknown fault 'explode'"},
        {"fault drop:0\n", "test.data:1: bad number '0' in fault 'drop:0'"},
        {"cycle 100 1.3.6 Integer 1 2\n", "test.data:1: cycle of an undeclared object 1.3.6"},
        {"1.3.6 Integer 1\ncycle 100 1.3.6 Counter32 1 2\n", "test.data:2: the object holds Integer values"},
        {"1.3.6 Integer 1\ncycle 0 1.3.6 Integer 1 2\n", "test.data:2: bad period '0'"},
        {"1.3.6 Integer 1\ncycle 10 1.3.6 Integer 1\n", "test.data:2: expected: cycle MS OID TYPE VALUE VALUE..."},
        {"table 1.3.6.1 integer\nrowstate 1.3.6.1.9 3:keep\n",
         "test.data:2: expected VALUE:ROLE[=STORED], not '3:keep'"},
        {"table 1.3.6.1 integer\nrowstate 1.3.6.1.9 3:put=x\n",
         "test.data:2: expected VALUE:ROLE[=STORED], not '3:put=x'"},
        {"table 1.3.6.1 integer\nrowstate 1.3.6.1.9 require=9\n", "test.data:2: no status values in table 1.3.6.1"},
        {"table 1.3.6.1 integer,string\nautoindex 1.3.6.1 2 1-9\n",
         "test.data:2: index value 2 of table 1.3.6.1 is no integer"},
        {"table 1.3.6.1 integer\nautoindex 1.3.6.1 1 9-1\n", "test.data:2: bad range '9-1'"},
        {"table 1.3.6.1 integer\nautoindex 1.3.6.1 1 0-8\n", "test.data:2: bad range '0-8'"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 OctetString ro free=1-9\n",
         "test.data:2: a column of free values holds Integer values"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro free=9\n", "test.data:2: bad range '9'"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro index=2\n",
         "test.data:2: index value 2 of table 1.3.6.1 gives no Integer value"},
        {"table 1.3.6.1 mac\ncolumn 1.3.6.1.2 Integer ro index=1\n",
         "test.data:2: index value 1 of table 1.3.6.1 gives no Integer value"},
        {"table 1.3.6.1 mac\ncolumn 1.3.6.1.2 OctetString ro index=1:0x00\n",
         "test.data:2: an octet after a prefix needs an integer index value and an OctetString column"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro index=1:0x00\n",
         "test.data:2: an octet after a prefix needs an integer index value and an OctetString column"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 OctetString ro index=1:x\n",
         "test.data:2: bad OctetString value 'x'"},
        {"autoindex 1.3.6.2 1 1-8\n", "test.data:1: no table declared at 1.3.6.2"},
        {"action 1.3.6 2 reads=1\n", "test.data:1: action of an undeclared object 1.3.6"},
        {"1.3.6 OctetString \"\" rw\naction 1.3.6 2 reads=1\n", "test.data:2: an action object holds Integer values"},
        {"1.3.6 Integer 1 rw\naction 1.3.6 2 explode=1\n", "test.data:2: unknown action effect 'explode=1'"},
        {"1.3.6 Integer 1 rw\naction 1.3.6 2 steps=1.3.7:1\n", "test.data:2: steps of an undeclared object 1.3.7"},
        {"1.3.6 Integer 1 rw\naction 1.3.6 2 empty=x\n", "test.data:2: bad object identifier 'x'"},
        {"rule 1.3.6 =< 1.3.7\n", "test.data:1: unknown comparison '=<'"},
        {"rule x*1.3.6 < 1.3.7\n", "test.data:1: bad factor in 'x*1.3.6'"},
        {"rule 1.3.6 <\n", "test.data:1: expected: rule [N*]OID[+M] OP [N*]OID[+M]"},
        {"rule 1.3.6-x < 1.3.7\n", "test.data:1: bad offset in '1.3.6-x'"},
        {"syntax 1.3.6 size=6\n", "test.data:1: syntax of an undeclared object 1.3.6"},
        {"table 1.3.6.1 integer\nsyntax 1.3.6.1.2 size=6\n", "test.data:2: no column declared at 1.3.6.1.2"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer rw\nsyntax 1.3.6.1.2.7 values=1\n",
         "test.data:3: no column declared at 1.3.6.1.2.7"},
        {"1.3.6 Integer 1 rw\nsyntax 1.3.6 size=6\n", "test.data:2: a column or object of Integer values has no size"},
        {"1.3.6 OctetString \"\" rw\nsyntax 1.3.6 values=1-2\n",
         "test.data:2: a column or object of OctetString values has no values"},
        {"1.3.6 OctetString \"\" rw\nsyntax 1.3.6 size=8-6\n", "test.data:2: bad list of values or ranges 'size=8-6'"},
        {"1.3.6 OctetString \"\" rw\nsyntax 1.3.6 size=6,\n", "test.data:2: bad list of values or ranges 'size=6,'"},
        {"1.3.6 Integer 1 rw\nsyntax 1.3.6 range=1-2\n", "test.data:2: unknown syntax option 'range=1-2'"},
        {"syntax\n", "test.data:1: expected: syntax OID [size=N[-M],...] [values=N[-M],...]"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro\nrows 2 1.3.6.1 {n}\n",
         "test.data:3: expected: rows N ENTRY-OID INSTANCE COLUMN=VALUE..."},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro\nrows 0 1.3.6.1 {n} 2=1\n",
         "test.data:3: bad number of rows '0'"},
        {"rows 2 1.3.6.1 {n} 2=1\n", "test.data:1: no table declared at 1.3.6.1"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro\nrows 2 1.3.6.1 {n} 3=1\n",
         "test.data:3: expected a declared COLUMN=VALUE, not '3=1'"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro\nrows 2 1.3.6.1 {m} 2=1\n",
         "test.data:3: bad row pattern '{m}'"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro\nrows 2 1.3.6.1 {n 2=1\n",
         "test.data:3: bad row pattern '{n'"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro\nrows 2 1.3.6.1 {n:octets=9} 2=1\n",
         "test.data:3: bad row pattern '{n:octets=9}'"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro\nrows 2 1.3.6.1 {n} 2={n%0}\n",
         "test.data:3: row 1 has no value for column 1.3.6.1.2"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro\nrows 300 1.3.6.1 {n+1:octets=1} 2=1\n",
         "test.data:3: row 255 has no instance '{n+1:octets=1}'"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro\nrows 2 1.3.6.1 {n}.{n} 2=1\n",
         "test.data:3: instance 1.1 does not match the table's index"},
        {"table 1.3.6.1 integer\ncolumn 1.3.6.1.2 Integer ro\nrows 2 1.3.6.1 {n} 2=\"{n}\"\n",
         "test.data:3: bad Integer value '\"1\"'"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(errorOf(text), message) << text;
}

TEST(DataFile, IncludedFilesNameTheirOwnLines) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("inner.data"), "1.3.6.1 Integer 1\n1.3.6.2 Integer x\n");
    testsupport::writeFile(dir.file("self.data"), "include self.data\n");
    EXPECT_EQ(errorOf("include " + dir.file("inner.data")), dir.file("inner.data") + ":2: bad Integer value 'x'");
    EXPECT_EQ(errorOf("include " + dir.file("self.data")), dir.file("self.data") + ":1: includes nest too deep");
}

TEST(DataFile, IndexFormsCheckInstances) {
    using F = IndexForm;
    struct Case {
        std::vector<F> forms;
        Oid instance;
        bool matches;
    } cases[] = {
        {{F::Integer}, {7}, true},
        {{F::Integer}, {7, 1}, false},
        {{F::IpAddress, F::Integer}, {10, 0, 0, 1, 5}, true},
        {{F::IpAddress}, {10, 0, 300, 1}, false},
        {{F::String, F::Integer}, {3, 65, 66, 67, 9}, true},
        {{F::String}, {3, 65, 66}, false},
        {{F::ImpliedString}, {97, 98, 99}, true},
        {{F::MacAddress}, {0, 1, 2, 3, 4, 5}, true},
        {{F::ObjectId}, {2, 1, 3}, true},
        {{F::ImpliedObjectId}, {1, 3, 6}, true},
        {{F::Integer}, {}, false},
        {{F::Ipv6Address}, {254, 128, 0, 0, 0, 0, 0, 0, 2, 27, 122, 255, 254, 67, 1, 0}, true},
        {{F::Ipv6Address}, {254, 128, 0, 0, 0, 0, 0, 0, 2, 27, 122, 255, 254, 67, 1}, false},
        {{F::Ipv6Address, F::Integer}, {254, 128, 0, 0, 0, 0, 0, 0, 2, 27, 122, 255, 254, 67, 1, 0, 9}, true},
        {{F::Integer, F::Integer, F::String, F::IpAddress, F::MacAddress, F::ObjectId, F::ImpliedString},
         {1, 2, 1, 65, 10, 0, 0, 1, 0, 1, 2, 3, 4, 5, 2, 1, 3, 104, 105},
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(instanceMatches(c.forms, c.instance), c.matches) << oidText(c.instance);
}

} // namespace data_file_test
