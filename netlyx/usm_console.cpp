// Registering a user typed on the console.

#include "netlyx/usm.h"
#include "netlyx/v3status.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace {

// Names and passwords are taken up to this many characters.
constexpr size_t kMaxInput = 49;

bool readLine(const char* prompt, std::string& line) {
  std::cout << prompt << std::flush;
  if (!std::getline(std::cin, line)) return false;
  if (line.size() > kMaxInput) line.resize(kMaxInput);
  return true;
}

// A text that is no number reads as 0, which no protocol has.
bool readNumber(const char* prompt, long& number) {
  std::string line;
  if (!readLine(prompt, line)) return false;
  try {
    number = std::stol(line);
  } catch (const std::exception&) {
    number = 0;
  }
  return true;
}

UsmBytes bytesOf(const std::string& text) { return UsmBytes(text.begin(), text.end()); }

struct ConsoleUser {
  std::string name;
  long authProtocol = 0;
  std::string authPassword;
  long privProtocol = 0;
  std::string privPassword;

  ~ConsoleUser() {
    std::fill(authPassword.begin(), authPassword.end(), '\0');
    std::fill(privPassword.begin(), privPassword.end(), '\0');
  }
};

// Asks for what the user needs: passwords only for protocols other than none.
int readUser(ConsoleUser& user) {
  if (!readLine("securityName: ", user.name) || !readNumber("authProtocol (1 none, 2 MD5, 3 SHA): ", user.authProtocol))
    return SNMPv3_USM_ERROR;
  if (user.authProtocol < SNMP_AUTHPROTOCOL_NONE || user.authProtocol > SNMP_AUTHPROTOCOL_HMACSHA)
    return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  if ((user.authProtocol != SNMP_AUTHPROTOCOL_NONE && !readLine("authPassword: ", user.authPassword)) ||
      !readNumber("privProtocol (1 none, 2 DES, 9 IDEA): ", user.privProtocol))
    return SNMPv3_USM_ERROR;
  if (user.privProtocol != SNMP_PRIVPROTOCOL_NONE && user.privProtocol != SNMP_PRIVPROTOCOL_DES &&
      user.privProtocol != SNMP_PRIVPROTOCOL_IDEA)
    return SNMPv3_USM_UNSUPPORTED_PRIVPROTOCOL;
  if (user.privProtocol != SNMP_PRIVPROTOCOL_NONE && !readLine("privPassword: ", user.privPassword))
    return SNMPv3_USM_ERROR;
  return SNMPv3_USM_OK;
}

}  // namespace

int usmAddUserName() {
  std::cout << "Add a user to the USM:\n\n";
  ConsoleUser user;
  const int status = readUser(user);
  if (status != SNMPv3_USM_OK) return status;
  UsmBytes auth = bytesOf(user.authPassword);
  UsmBytes priv = bytesOf(user.privPassword);
  const int added = usmAddUserName(bytesOf(user.name), user.authProtocol, user.privProtocol, auth, priv);
  usmWipe(auth);
  usmWipe(priv);
  return added;
}
