#include "simulator/UsmUser.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "netlyx/auth_priv.h"
#include "netlyx/v3status.h"

namespace kswsim {

namespace {

// Protocol names in any letter case: "SHA" and "sha" alike.
int protocolNumber(std::string name, const std::string& spec, bool privacy) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "none")
        return 1;
    if (!privacy && name == "md5")
        return SNMP_AUTHPROTOCOL_HMACMD5;
    if (!privacy && name == "sha")
        return SNMP_AUTHPROTOCOL_HMACSHA;
    if (privacy && name == "des")
        return SNMP_PRIVPROTOCOL_DES;
    if (privacy && name == "idea")
        return SNMP_PRIVPROTOCOL_IDEA;
    throw UserSpecError("unknown " + std::string(privacy ? "privacy" : "authentication") + " protocol '" + name +
                        "' in user '" + spec + "'");
}

bool localise(int authProtocol, const std::string& password, const std::string& engineId, std::string& key) {
    unsigned char bytes[AP_MAX_KEY_LENGTH];
    int status = apPasswordToKey(
        authProtocol, reinterpret_cast<const unsigned char*>(password.data()), static_cast<int>(password.size()),
        reinterpret_cast<const unsigned char*>(engineId.data()), static_cast<int>(engineId.size()), bytes);
    if (status != SNMPv3_USM_OK)
        return false;
    key.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(apKeyLength(authProtocol)));
    return true;
}

} // namespace

UsmUser parseUserSpec(const std::string& spec) {
    std::vector<std::string> fields;
    std::stringstream parts(spec);
    for (std::string field; std::getline(parts, field, ':');)
        fields.push_back(field);
    if (!spec.empty() && spec.back() == ':')
        fields.emplace_back();
    if (fields.size() != 5 || fields[0].empty())
        throw UserSpecError("expected NAME:AUTH:AUTHPASS:PRIV:PRIVPASS, not '" + spec + "'");
    UsmUser user;
    user.name = fields[0];
    user.authProtocol = protocolNumber(fields[1], spec, false);
    user.authPassword = fields[2];
    user.privProtocol = protocolNumber(fields[3], spec, true);
    user.privPassword = fields[4];
    if (user.authProtocol == 1 && user.privProtocol != 1)
        throw UserSpecError("privacy needs authentication in user '" + spec + "'");
    if ((user.authProtocol != 1 && user.authPassword.size() < 8) ||
        (user.privProtocol != 1 && user.privPassword.size() < 8))
        throw UserSpecError("passwords need at least 8 characters in user '" + spec + "'");
    return user;
}

bool localiseKeys(UsmUser& user, const std::string& engineId) {
    if (user.authProtocol == 1)
        return true;
    if (!localise(user.authProtocol, user.authPassword, engineId, user.authKey))
        return false;
    return user.privProtocol == 1 || localise(user.authProtocol, user.privPassword, engineId, user.privKey);
}

} // namespace kswsim
