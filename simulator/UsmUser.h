#pragma once
// The agent's SNMPv3 users: --user NAME:AUTH:AUTHPASS:PRIV:PRIVPASS with
// AUTH none, md5 or sha and PRIV none, des or idea (any letter case); keys are localised
// to the agent's engine ID once, at start.

#include <stdexcept>
#include <string>
#include <vector>

namespace kswsim {

class UserSpecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct UsmUser {
    std::string name;
    int authProtocol = 1; // the library's numbers: 1 none, 2 HMAC-MD5, 3 HMAC-SHA
    int privProtocol = 1; // 1 none, 2 DES, 9 IDEA
    std::string authPassword;
    std::string privPassword;
    std::string authKey; // localised
    std::string privKey;

    // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv: the level of the user's
    // protocols, the only one at which the user is answered.
    int level() const { return authProtocol == 1 ? 1 : privProtocol == 1 ? 2 : 3; }
};

// Throws UserSpecError for a malformed spec.
UsmUser parseUserSpec(const std::string& spec);
// Derives the user's keys for the engine; false when the library refuses.
bool localiseKeys(UsmUser& user, const std::string& engineId);

} // namespace kswsim
