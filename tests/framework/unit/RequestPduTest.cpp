#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Completions.h"
#include "ErrorCode.h"
#include "TestTables.h"
#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/target.h"
#include "netlyx/v3status.h"

namespace request_pdu_test {

namespace {

using namespace fwtest;

std::vector<std::string> OidsOf(const Pdu& pdu) {
    std::vector<std::string> oids;
    for (int i = 0; i < pdu.get_vb_count(); ++i)
        oids.push_back(pdu.vb_at(i).get_printable_oid());
    return oids;
}

TEST(RequestPduTest, ScalarGroupReadsEveryObjectAtInstanceZero) {
    MxSNMPRequest request;
    request.VarList = MxSNMPVarList(SystemGroup, SVT_SV, 0);
    Pdu pdu;
    request.BuildPdu(PDU_READ_COLUMNS, pdu);
    EXPECT_EQ(OidsOf(pdu), (std::vector<std::string>{"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.5.0"}));
    EXPECT_EQ(CodeOf([&] { request.BuildPdu(PDU_READ_LAST, pdu); }), -510);
}

TEST(RequestPduTest, TableReadStartsAtTheReadableColumnsAndGoesOnFromTheLastOids) {
    MxSNMPRequest request;
    request.VarList = MxSNMPVarList(PortTable, MVT_FMV, 1);
    Pdu first;
    request.BuildPdu(PDU_READ_COLUMNS, first);
    EXPECT_EQ(OidsOf(first), (std::vector<std::string>{"1.3.6.1.4.1.99.1.1.2", "1.3.6.1.4.1.99.1.1.3"}));
    *request.VarList.GetVar(1)->LastOid = "1.3.6.1.4.1.99.1.1.2.7";
    *request.VarList.GetVar(2)->LastOid = "1.3.6.1.4.1.99.1.1.3.7";
    Pdu next;
    request.BuildPdu(PDU_READ_LAST, next);
    EXPECT_EQ(OidsOf(next), (std::vector<std::string>{"1.3.6.1.4.1.99.1.1.2.7", "1.3.6.1.4.1.99.1.1.3.7"}));
}

TEST(RequestPduTest, SetCarriesTheSettableColumnsAtTheRowOfTheKeys) {
    MxSNMPRequest request;
    request.VarList = MxSNMPVarList(PortTable, MVT_FMV, 1);
    *request.VarList.GetVar(0)->Value = "12";
    *request.VarList.GetVar(1)->Value = "uplink";
    *request.VarList.GetVar(2)->Value = "1000";
    Pdu pdu;
    request.BuildPdu(PDU_WRITE, pdu);
    EXPECT_EQ(OidsOf(pdu), (std::vector<std::string>{"1.3.6.1.4.1.99.1.1.2.12", "1.3.6.1.4.1.99.1.1.3.12"}));
    EXPECT_STREQ(pdu.vb_at(0).get_printable_value(), "uplink");
    request.VarList.GetVar(1)->Access |= ACC_INVALID;
    Pdu fewer;
    request.BuildPdu(PDU_WRITE, fewer);
    EXPECT_EQ(OidsOf(fewer), std::vector<std::string>{"1.3.6.1.4.1.99.1.1.3.12"});
}

TEST(RequestPduTest, AWriteOfMoreThanFiftyBindingsIsRefusedBeforeSending) {
    std::vector<std::string> oids;
    std::vector<MxSNMPVarDef> table;
    for (int i = 0; i < 51; ++i)
        oids.push_back("1.3.6.1.4.1.99.3." + std::to_string(i + 1));
    for (const std::string& oid : oids)
        table.push_back({oid.c_str(), "Column", SYN_INTEGER, ACC_READWRITE});
    table.push_back({nullptr});
    MxSNMPRequest request;
    request.VarList = MxSNMPVarList(table.data(), MVT_SV, 0);
    for (int i = 0; i < request.VarList.GetCount(); ++i)
        *request.VarList.GetVar(i)->Value = "1";
    Pdu pdu;
    EXPECT_EQ(CodeOf([&] { request.BuildPdu(PDU_WRITE, pdu); }), -13);
    EXPECT_EQ(pdu.get_vb_count(), 0);
    request.VarList.GetVar(50)->Access |= ACC_INVALID;
    request.BuildPdu(PDU_WRITE, pdu);
    EXPECT_EQ(pdu.get_vb_count(), 50);
}

TEST(RequestPduTest, AFailedWriteLeavesValuesAndFlagsAsTheyWere) {
    struct Provider : MxValueProvider {
        explicit Provider(const char* speed) : Speed(speed) {}
        void GetValue(int position, std::string& text) override { text = position == 0 ? "after" : Speed; }
        const char* Speed;
    };
    const struct {
        const char* Address;
        const char* Speed;
        int32_t Code;
    } cases[] = {
        {"", "20", -509},                   // no target
        {"127.0.0.1", "99999999999", -511}, // a value that cannot be built
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        MxSNMPRequest request;
        request.Device.Address = c.Address;
        request.VarList = MxSNMPVarList(PortTable, MVT_FMV, 1);
        *request.VarList.GetVar(1)->Value = "before";
        *request.VarList.GetVar(2)->Value = "10";
        Provider provider(c.Speed);
        bool ok = true;
        MxSNMPError error;
        EXPECT_EQ(CodeOf([&] { request.Write(ok, error, false, "1,2", &provider); }), c.Code);
        EXPECT_EQ(*request.VarList.GetVar(1)->Value, "before");
        EXPECT_EQ(*request.VarList.GetVar(2)->Value, "10");
        for (int i = 0; i < request.VarList.GetCount(); ++i)
            EXPECT_EQ(request.VarList.GetVar(i)->Access, PortTable[i].Access) << i;
    }
}

TEST(RequestPduTest, AnSnmpV3UserTheLibraryRefusesStopsTheRequestWithItsMessage) {
    MxSNMPRequest request;
    request.Device.Address = "127.0.0.1";
    request.Security.Version = version3;
    request.Security.SecurityName = "operator";
    request.Security.AuthProtocol = SNMP_AUTHPROTOCOL_HMACMD5;
    request.Security.AuthPassword = "";
    request.VarList = MxSNMPVarList(SystemGroup, SVT_SV, 0);
    bool ok = true;
    EXPECT_EQ(CodeOf([&] { request.Read(ok, true); }), -301);
    EXPECT_EQ(request.Outstanding, 0);
}

TEST(RequestPduTest, AnInactiveRequestSendsNothing) {
    MxSNMPRequest request;
    request.VarList = MxSNMPVarList(SystemGroup, SVT_SV, 0);
    request.Active = 0;
    bool ok = true;
    EXPECT_FALSE(request.Read(ok, true));
    EXPECT_FALSE(ok);
    ok = true;
    request.ReadAsync(ok, nullptr, nullptr, true);
    EXPECT_FALSE(ok);
    EXPECT_EQ(request.Outstanding, 0);
}

std::vector<int32_t> ReportedCodes;
void RecordCode(MxSNMPError* error) { ReportedCodes.push_back(error->Code); }

// Without a session nothing can be sent: every attempt is counted and
// reported, and nothing is left outstanding.
TEST(RequestPduTest, ASendThatFailsAtOnceIsReportedAndLeavesNothingOutstanding) {
    ASSERT_EQ(GlobalSession, nullptr);
    int32_t code = 0;
    std::string message;
    MapSnmpStatus(SNMP_STATUS_FAILED, code, message);
    MxSNMPRequest request;
    request.Device.Address = "127.0.0.1";
    request.VarList = MxSNMPVarList(SystemGroup, SVT_SV, 0);
    request.OnError = RecordCode;
    ReportedCodes.clear();
    Completions completions;
    bool ok = true;
    request.ReadAsync(ok, &Completions::Done, &completions, true);
    EXPECT_FALSE(ok);
    ok = true;
    request.WriteAsync(ok, &Completions::Done, &completions, false, "", nullptr);
    EXPECT_FALSE(ok);
    EXPECT_EQ(request.Outstanding, 0);
    EXPECT_EQ(ReportedCodes, (std::vector<int32_t>{code, code}));
    MxSNMPError error;
    EXPECT_FALSE(request.Write(ok, error, false, "", nullptr));
    EXPECT_FALSE(ok);
    EXPECT_EQ(error.Code, code);
    EXPECT_EQ(error.Message, message);
    EXPECT_EQ(error.ErrorCount, 3u);
    EXPECT_EQ(ReportedCodes.size(), 2u) << "a blocking write reports into the caller's record alone";
    EXPECT_EQ(request.GetErrorCount(), 3u);
    EXPECT_EQ(completions.Count, 0);
}

struct ColumnEndCase {
    const char* Name;
    const char* Previous;
    const char* Returned;
    bool Ended;
};

void PrintTo(const ColumnEndCase& c, std::ostream* os) { *os << c.Name; }

class ColumnEndTest : public ::testing::TestWithParam<ColumnEndCase> {};

TEST_P(ColumnEndTest, ATableColumnEndsWhenItLeavesItsSubtreeOrStopsMovingForward) {
    MxSNMPRequest request;
    request.VarList = MxSNMPVarList(PortTable, MVT_FMV, 1);
    const ColumnEndCase& c = GetParam();
    EXPECT_EQ(request.IsColumnEnd("1.3.6.1.4.1.99.1.1.1", c.Previous, c.Returned), c.Ended);
    request.VarList.ItemType = SVT_SV;
    EXPECT_FALSE(request.IsColumnEnd("1.3.6.1.4.1.99.1.1.1", c.Previous, c.Returned));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnEndTest,
    ::testing::Values(ColumnEndCase{"FirstRow", "", "1.3.6.1.4.1.99.1.1.1.7", false},
                      ColumnEndCase{"NextRow", "1.3.6.1.4.1.99.1.1.1.7", "1.3.6.1.4.1.99.1.1.1.8", false},
                      ColumnEndCase{"ColumnOfLikeDigits", "1.3.6.1.4.1.99.1.1.1.7", "1.3.6.1.4.1.99.1.1.10.1", true},
                      ColumnEndCase{"NextColumn", "1.3.6.1.4.1.99.1.1.1.7", "1.3.6.1.4.1.99.1.1.2.1", true},
                      ColumnEndCase{"SameOid", "1.3.6.1.4.1.99.1.1.1.7", "1.3.6.1.4.1.99.1.1.1.7", true},
                      ColumnEndCase{"Backwards", "1.3.6.1.4.1.99.1.1.1.9", "1.3.6.1.4.1.99.1.1.1.8", true},
                      ColumnEndCase{"ColumnItself", "", "1.3.6.1.4.1.99.1.1.1", true}));

} // namespace

} // namespace request_pdu_test
