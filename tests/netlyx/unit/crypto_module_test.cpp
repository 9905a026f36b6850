#include "netlyx/crypto_module.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "netlyx/auth_priv.h"
#include "netlyx/usm.h"
#include "netlyx/v3status.h"
#include "support/TestProcess.h"

namespace crypto_module_test {

namespace {

using testsupport::TempDir;
using testsupport::TestProcess;

constexpr const char* Unavailable = "SNMPv3 authentication and privacy are unavailable: ";
// Set in the copy of this program that runs without the module beside it.
constexpr const char* WithoutModule = "KSW_TEST_WITHOUT_CRYPTO_MODULE";

TEST(CryptoModule, LoadsBesideTheProgram) {
  EXPECT_NE(cryptoModule().functions(), nullptr);
  EXPECT_EQ(cryptoModule().error(), "");
}

TEST(CryptoModule, NamesThePathAndTheReasonWhenItCannotBeLoaded) {
  TempDir dir;
  testsupport::writeFile(dir.file("text.so"), "not a library\n");
  const std::string cases[] = {
      dir.file("missing.so"),  // no file
      dir.file("text.so"),     // not a shared object
      "libc.so.6",             // a library without the module's functions
  };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    const CryptoModule module(path);
    EXPECT_EQ(module.functions(), nullptr);
    const std::string& error = module.error();
    EXPECT_EQ(error.rfind(Unavailable + path + " could not be loaded (", 0), 0u) << error;
    EXPECT_EQ(error.substr(error.size() - 2), ").") << error;
  }
}

// Run by the test below in a copy of this program that has no module beside
// it: every use of a key, digest, cipher or random bytes fails with its
// status, none crashes.
TEST(CryptoModuleMissing, EveryUseFailsWithItsStatus) {
  if (!std::getenv(WithoutModule)) GTEST_SKIP() << "runs in a copy of the program without the module";
  unsigned char key[AP_MAX_KEY_LENGTH] = {};
  const unsigned char password[] = "maplesyrup";
  const unsigned char engine[] = {0x80, 0x00, 0x1f, 0x88, 0x04};
  EXPECT_EQ(apPasswordToKey(SNMP_AUTHPROTOCOL_HMACSHA, password, 10, engine, 5, key), SNMPv3_USM_ERROR);
  EXPECT_EQ(apPasswordToKu(SNMP_AUTHPROTOCOL_HMACMD5, password, 10, key), SNMPv3_USM_ERROR);
  unsigned char message[64] = {};
  EXPECT_EQ(apAuthenticateOutgoingMsg(SNMP_AUTHPROTOCOL_HMACMD5, key, message, 64, message + 20),
            SNMPv3_USM_AUTHENTICATION_ERROR);
  EXPECT_EQ(apAuthenticateIncomingMsg(SNMP_AUTHPROTOCOL_HMACSHA, key, message, 64, message + 20),
            SNMPv3_USM_AUTHENTICATION_FAILURE);
  unsigned char out[64];
  unsigned char salt[AP_SALT_LENGTH];
  for (const int protocol : {SNMP_PRIVPROTOCOL_DES, SNMP_PRIVPROTOCOL_IDEA}) {
    SCOPED_TRACE(protocol);
    int length = sizeof out;
    EXPECT_EQ(apEncryptData(protocol, key, message, 16, out, &length, salt), SNMPv3_USM_ENCRYPTION_ERROR);
    length = sizeof out;
    EXPECT_EQ(apDecryptData(protocol, key, message, 16, out, &length, salt), SNMPv3_USM_DECRYPTION_ERROR);
  }
  OctetStr keyChange;
  EXPECT_EQ(apNewKey(OctetStr(key, 16), OctetStr(key, 16), keyChange, SNMP_AUTHPROTOCOL_HMACMD5), SNMPv3_USM_ERROR);
  EXPECT_FALSE(apRandomBytes(out, 8));
  EXPECT_EQ(cryptoModule().functions(), nullptr);
}

// A registered user whose keys cannot be made is refused for its protocol,
// which the framework tells as "(SNMPv3USM) Unsupported AuthProtocol!",
// rather than as an unknown user ("Unknown SecurityName").
TEST(CryptoModuleMissing, AUserWithoutKeysIsRefusedForItsProtocol) {
  if (!std::getenv(WithoutModule)) GTEST_SKIP() << "runs in a copy of the program without the module";
  const UsmBytes local{0x80, 0x00, 0x1f, 0x88, 0x04, 0x01};
  const UsmBytes agent{0x80, 0x00, 0x1f, 0x88, 0x04, 0x02};
  unsigned int msgID = 0;
  ASSERT_EQ(usmInit(local.data(), static_cast<int>(local.size()), 1, &msgID), SNMPv3_USM_OK);
  const UsmBytes name{'o', 'p', 'e', 'r'};
  const UsmBytes password{'a', 'u', 't', 'h', 'p', 'a', 's', 's'};
  ASSERT_EQ(usmAddUserName(name, SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_DES, password, password), SNMPv3_USM_OK);
  const unsigned char global[] = {0x30, 0x00};
  const unsigned char scoped[] = {0x30, 0x00};
  UsmBytes message;
  EXPECT_EQ(usmGenerateMsg(global, 2, 1500, agent, name, SNMP_SECURITY_LEVEL_AUTH_PRIV, scoped, 2, nullptr, message),
            SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL);
  usmFinish();
}

TEST(CryptoModule, MissingModuleFailsEachUseAndSaysWhyOnce) {
  TempDir dir;
  const std::string program = dir.file("netlyx_unit_tests");
  std::filesystem::copy_file("/proc/self/exe", program);
  std::filesystem::permissions(program, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  const std::string errors = dir.file("stderr");
  TestProcess child;
  // The copy runs both of them, whichever share of the tests this run is.
  ASSERT_TRUE(child.start({program, "--gtest_filter=CryptoModuleMissing.*", "--gtest_brief=1"},
                          {std::string(WithoutModule) + "=1", "GTEST_TOTAL_SHARDS=1", "GTEST_SHARD_INDEX=0"}, errors));
  std::string output;
  while (const auto line = child.readLine(std::chrono::seconds(60))) output += *line + "\n";
  EXPECT_NE(output.find("[  PASSED  ] 2 tests."), std::string::npos) << output;
  const int status = child.stop();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string said = testsupport::readFile(errors);
  const std::string line = Unavailable + dir.file("ksw7430-crypto.so") + " could not be loaded (";
  EXPECT_EQ(said.rfind(line, 0), 0u) << said;
  EXPECT_EQ(said.find(Unavailable, 1), std::string::npos) << said;
}

}  // namespace

}  // namespace crypto_module_test
