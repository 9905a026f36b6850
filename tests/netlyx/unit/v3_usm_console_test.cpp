#include "netlyx/usm.h"
#include "netlyx/v3status.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace v3_usm_console_test {

namespace {

UsmBytes b(const std::string& s) { return UsmBytes(s.begin(), s.end()); }

const UsmBytes kLocal = b("MxNetlyx_Application");
const std::string kHeading = "Add a user to the USM:\n\nsecurityName: ";
const std::string kAuth = "authProtocol (1 none, 2 MD5, 3 SHA): ";
const std::string kPriv = "privProtocol (1 none, 2 DES, 9 IDEA): ";

// Runs the console registration on the given input; gives its output.
std::string addFromConsole(const std::string& input, int& status) {
  std::istringstream in(input);
  std::ostringstream out;
  std::streambuf* oldIn = std::cin.rdbuf(in.rdbuf());
  std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
  status = usmAddUserName();
  std::cin.rdbuf(oldIn);
  std::cout.rdbuf(oldOut);
  return out.str();
}

TEST(UsmConsole, AsksForWhatTheProtocolsNeedAndRegistersTheUser) {
  const std::string longName(60, 'n');
  const struct {
    std::string input;
    std::string output;
    int status;
    std::string name;  // registered under this name, when the status is 1400
    long authProtocol;
    long privProtocol;
    std::string authPassword;
    std::string privPassword;
  } cases[] = {
      {"erin\n2\nauthsecret\n2\nprivsecret\n", kHeading + kAuth + "authPassword: " + kPriv + "privPassword: ",
       SNMPv3_USM_OK, "erin", 2, 2, "authsecret", "privsecret"},
      {"frank\n3\nauthsecret\n9\nprivsecret\n", kHeading + kAuth + "authPassword: " + kPriv + "privPassword: ",
       SNMPv3_USM_OK, "frank", 3, 9, "authsecret", "privsecret"},
      {"gina\n1\n1\n", kHeading + kAuth + kPriv, SNMPv3_USM_OK, "gina", 1, 1, "", ""},
      {longName + "\n3\n" + std::string(55, 'p') + "\n1\n", kHeading + kAuth + "authPassword: " + kPriv, SNMPv3_USM_OK,
       std::string(49, 'n'), 3, 1, std::string(49, 'p'), ""},
      {"hal\n4\n", kHeading + kAuth, SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL, "", 0, 0, "", ""},
      {"hal\nMD5\n", kHeading + kAuth, SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL, "", 0, 0, "", ""},
      {"hal\n2\nsecret\n3\n", kHeading + kAuth + "authPassword: " + kPriv, SNMPv3_USM_UNSUPPORTED_PRIVPROTOCOL, "", 0,
       0, "", ""},
      {"hal\n2\n", kHeading + kAuth + "authPassword: ", SNMPv3_USM_ERROR, "", 0, 0, "", ""},
      {"", kHeading, SNMPv3_USM_ERROR, "", 0, 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    usmFinish();
    ASSERT_EQ(usmInit(kLocal.data(), static_cast<int>(kLocal.size()), 1, nullptr), SNMPv3_USM_OK);
    int status = 0;
    EXPECT_EQ(addFromConsole(c.input, status), c.output);
    EXPECT_EQ(status, c.status);
    if (c.status != SNMPv3_USM_OK) {
      EXPECT_FALSE(usmGetPasswordEntry(b("hal")));
      continue;
    }
    const auto entry = usmGetPasswordEntry(b(c.name));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->userName, b(c.name));
    EXPECT_EQ(entry->authProtocol, c.authProtocol);
    EXPECT_EQ(entry->privProtocol, c.privProtocol);
    EXPECT_EQ(entry->authPassword, b(c.authPassword));
    EXPECT_EQ(entry->privPassword, b(c.privPassword));
    EXPECT_TRUE(usmGetUser(kLocal, b(c.name))) << "keys localised for the local engine";
  }
  usmFinish();
}

}  // namespace

}  // namespace v3_usm_console_test
