// Texts of the library's statuses and of report counters.

#include <gtest/gtest.h>

#include <string>

#include "netlyx/uxsnmp.h"

namespace status_text_test {

namespace {

TEST(ErrorMessages, EachRangeHasItsTable) {
  const std::pair<int, const char*> cases[] = {
      {0, "Success"},
      {-1, "Netlyx: Operation failed!"},
      {-5, "Netlyx: SNMP request timed out!"},
      {-8, "Netlyx: Closing session with outstanding requests!"},
      {-9, "Unknown error code!"},
      {-21, "Netlyx: Transport is in use!"},
      {-23, "Netlyx: Blocked Mode Shutdown!"},
      {-24, "Netlyx: Malformed SNMP response!"},
      {-25, "Unknown error code!"},
      {-1399, "Unknown error code!"},
      {1, "SNMP: Response PDU Too Big!"},
      {18, "SNMP: Cannot create variable, Inconsistent Name!"},
      {19, "SNMP: Unknown Error Status!"},
      {1399, "SNMP: Unknown Error Status!"},
      {-1400, "SNMPv3: v3MP error!"},
      {-1401, "SNMPv3: v3MP ok!"},
      {-1418, "SNMPv3: Report sent!"},
      {-1419, "Unknown error code!"},
      {1400, "SNMPv3: USM: ok!"},
      {1413, "SNMPv3: USM: Unsupported PrivProtocol!"},
      {1414, "SNMPv3: USM: Address error!"},
      {1415, "SNMPv3: USM: unknown errorcode!"},
      {99999, "SNMPv3: USM: unknown errorcode!"},
  };
  for (const auto& [status, text] : cases) EXPECT_STREQ(Snmp::error_msg(status), text) << status;
}

TEST(ErrorMessages, ReportCountersMapToTheirStatus) {
  const std::pair<const char*, int> cases[] = {
      {"1.3.6.1.6.3.15.1.1.1.0", 1403},  {"1.3.6.1.6.3.15.1.1.2.0", 1411},  {"1.3.6.1.6.3.15.1.1.3.0", 1404},
      {"1.3.6.1.6.3.15.1.1.4.0", 1410},  {"1.3.6.1.6.3.15.1.1.5.0", 1408},  {"1.3.6.1.6.3.15.1.1.6.0", 1406},
      {"1.3.6.1.6.3.11.2.1.1.0", -1402}, {"1.3.6.1.6.3.11.2.1.2.0", -1405}, {"1.3.6.1.6.3.11.2.1.3.0", -1415},
      {"1.3.6.1.6.3.12.1.4.0", -1416},   {"1.3.6.1.6.3.12.1.5.0", -1417},   {"1.3.6.1.2.1.1.1.0", 19},
  };
  for (const auto& [oid, status] : cases) {
    EXPECT_EQ(snmp_report_status(Oid(oid)), status) << oid;
    EXPECT_STREQ(Snmp::error_msg(Oid(oid)), Snmp::error_msg(status)) << oid;
  }
}

}  // namespace

}  // namespace status_text_test
