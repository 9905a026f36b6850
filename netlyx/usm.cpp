#include "netlyx/usm.h"

#include "netlyx/auth_priv.h"
#include "netlyx/v3status.h"

#include <algorithm>
#include <ctime>
#include <mutex>

namespace {

struct EngineTime {
  UsmBytes engineID;
  long boots = 0;
  long timeDifference = 0;  // engine time minus the local clock
  long latestReceivedTime = 0;
};

constexpr long kMaxBoots = 2147483647;
// The deletions answer the message-processing success code when they ran.
constexpr int kDeleteDone = SNMPv3_MP_OK;
constexpr long kTimeWindow = 150;

struct UsmState {
  std::recursive_mutex lock;
  bool initialised = false;
  bool discovery = false;
  std::vector<UsmPasswordEntry> passwords;
  bool userTableCreated = false;
  std::vector<UsmUser> users;
  std::vector<EngineTime> times;  // entry 0 is the local engine
  uint32_t stats[6] = {};         // by UsmStat, wrapping to 0
  UsmAddUserCallback addUserCallback = nullptr;
};

UsmState& usmState() {
  static UsmState instance;
  return instance;
}

using Guard = std::lock_guard<std::recursive_mutex>;

// Seconds of the monotonic clock: engine times are estimated from it, so
// that setting the wall clock does not move them.
long localClock() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long>(now.tv_sec);
}

UsmPasswordEntry* findPassword(const UsmBytes& name, UsmBytes UsmPasswordEntry::*field) {
  auto& table = usmState().passwords;
  auto it = std::find_if(table.begin(), table.end(), [&](const UsmPasswordEntry& e) { return e.*field == name; });
  return it == table.end() ? nullptr : &*it;
}

UsmUser* findUser(const UsmBytes& engineID, const UsmBytes& name, UsmBytes UsmUser::*field) {
  auto& table = usmState().users;
  auto it = std::find_if(table.begin(), table.end(),
                         [&](const UsmUser& u) { return u.*field == name && u.engineID == engineID; });
  return it == table.end() ? nullptr : &*it;
}

UsmUser* findUserAnyEngine(const UsmBytes& name, UsmBytes UsmUser::*field) {
  auto& table = usmState().users;
  auto it = std::find_if(table.begin(), table.end(), [&](const UsmUser& u) { return u.*field == name; });
  return it == table.end() ? nullptr : &*it;
}

EngineTime* findTime(const UsmBytes& engineID) {
  auto& table = usmState().times;
  auto it = std::find_if(table.begin(), table.end(), [&](const EngineTime& t) { return t.engineID == engineID; });
  return it == table.end() ? nullptr : &*it;
}

UsmUser nameOnlyUser(const UsmBytes& userName, const UsmBytes& securityName) {
  UsmUser user;
  user.userName = userName;
  user.securityName = securityName;
  return user;
}

// Derives a key of the authentication protocol's hash from a password; an
// empty result when that is impossible.
UsmBytes localise(long authProtocol, const UsmBytes& password, const UsmBytes& engineID) {
  UsmBytes key(static_cast<size_t>(apKeyLength(static_cast<int>(authProtocol))));
  if (key.empty() || apPasswordToKey(static_cast<int>(authProtocol), password.data(), static_cast<int>(password.size()),
                                     engineID.data(), static_cast<int>(engineID.size()), key.data()) != SNMPv3_USM_OK)
    usmWipe(key);
  return key;
}

// Keys of a registered user for one engine; nothing when its protocols
// cannot give them.
std::optional<UsmUser> deriveUser(const UsmPasswordEntry& entry, const UsmBytes& engineID) {
  UsmUser user;
  user.engineID = engineID;
  user.userName = entry.userName;
  user.securityName = entry.securityName;
  user.authProtocol = static_cast<int>(entry.authProtocol);
  user.privProtocol = static_cast<int>(entry.privProtocol);
  if (entry.authProtocol != SNMP_AUTHPROTOCOL_NONE) {
    user.authKey = localise(entry.authProtocol, entry.authPassword, engineID);
    if (user.authKey.empty()) return std::nullopt;
  }
  if (entry.privProtocol == SNMP_PRIVPROTOCOL_DES || entry.privProtocol == SNMP_PRIVPROTOCOL_IDEA) {
    if (entry.authProtocol == SNMP_AUTHPROTOCOL_NONE) return std::nullopt;
    user.privKey = localise(entry.authProtocol, entry.privPassword, engineID);
    if (user.privKey.empty()) return std::nullopt;
  } else if (entry.privProtocol != SNMP_PRIVPROTOCOL_NONE) {
    return std::nullopt;
  }
  return user;
}

bool samePasswords(const UsmPasswordEntry& entry, const UsmBytes& securityName, long authProtocol, long privProtocol,
                   const UsmBytes& authPassword, const UsmBytes& privPassword) {
  return entry.securityName == securityName && entry.authProtocol == authProtocol &&
         entry.privProtocol == privProtocol && entry.authPassword == authPassword && entry.privPassword == privPassword;
}

// Tells the registered routine about a user just localised.
void reportLocalisedUser(const UsmUser& user) {
  const UsmAddUserCallback callback = usmState().addUserCallback;
  if (!callback) return;
  OctetStr authKey = usmOctetsOf(user.authKey);
  OctetStr privKey = usmOctetsOf(user.privKey);
  callback(usmOctetsOf(user.engineID), usmOctetsOf(user.userName), usmOctetsOf(user.securityName), user.authProtocol,
           authKey, user.privProtocol, privKey);
  usmWipe(authKey);
  usmWipe(privKey);
}

void removeUsersIf(const UsmBytes& userName, const UsmBytes* engineID) {
  auto& table = usmState().users;
  table.erase(std::remove_if(
                  table.begin(), table.end(),
                  [&](const UsmUser& u) { return u.userName == userName && (!engineID || u.engineID == *engineID); }),
              table.end());
}

}  // namespace

void usmWipe(UsmBytes& bytes) {
  apCleanse(bytes.data(), bytes.size());
  bytes.clear();
}

void usmWipe(OctetStr& secret) {
  if (secret.len() > 0) apCleanse(&secret[0], secret.len());
}

UsmBytes usmBytesOf(const OctetStr& octets) { return UsmBytes(octets.data(), octets.data() + octets.len()); }

OctetStr usmOctetsOf(const UsmBytes& bytes) { return OctetStr(bytes.data(), static_cast<unsigned long>(bytes.size())); }

UsmPasswordEntry::~UsmPasswordEntry() {
  usmWipe(authPassword);
  usmWipe(privPassword);
}

UsmUser::~UsmUser() {
  usmWipe(authKey);
  usmWipe(privKey);
}

SecurityStateReference::~SecurityStateReference() {
  usmWipe(authKey);
  usmWipe(privKey);
}

int usmInit(const unsigned char* localEngineID, int localEngineIDLength, unsigned int engineBoots,
            unsigned int* msgID) {
  Guard guard(usmState().lock);
  UsmState& s = usmState();
  s.initialised = true;
  s.discovery = true;
  UsmBytes local(localEngineID, localEngineID + std::max(localEngineIDLength, 0));
  if (s.times.empty()) {
    s.times.push_back({local, static_cast<long>(engineBoots), -localClock(), 0});
  } else {
    s.times[0] = {local, static_cast<long>(engineBoots), -localClock(), 0};
  }
  usmAddUserName(UsmBytes{'i', 'n', 'i', 't', 'i', 'a', 'l'}, SNMP_AUTHPROTOCOL_NONE, SNMP_PRIVPROTOCOL_NONE, {}, {});
  apInit(engineBoots);
  // msgIDs stay within 0..2^31-1 whatever the boots.
  if (msgID) *msgID = ((engineBoots & 0xFFFFu) << 16) & 0x7FFFFFFFu;
  return SNMPv3_USM_OK;
}

int usmFinish() {
  Guard guard(usmState().lock);
  UsmState& s = usmState();
  s.initialised = false;
  s.passwords.clear();
  s.users.clear();
  s.userTableCreated = false;
  s.times.clear();
  return SNMPv3_USM_OK;
}

void usmSetDiscoveryMode() {
  Guard guard(usmState().lock);
  usmState().discovery = true;
}

bool usmDiscoveryMode() {
  Guard guard(usmState().lock);
  return usmState().discovery;
}

void usmAddAddUserCallback(UsmAddUserCallback callback) {
  Guard guard(usmState().lock);
  usmState().addUserCallback = callback;
}

void usmUnsetDiscoveryMode() {
  Guard guard(usmState().lock);
  usmState().discovery = false;
}

int usmAddUserName(const UsmBytes& userName, const UsmBytes& securityName, long authProtocol, long privProtocol,
                   const UsmBytes& authPassword, const UsmBytes& privPassword) {
  if ((authProtocol != SNMP_AUTHPROTOCOL_NONE && authPassword.empty()) ||
      (privProtocol != SNMP_PRIVPROTOCOL_NONE && privPassword.empty()))
    return SNMPv3_USM_ERROR;
  Guard guard(usmState().lock);
  UsmState& s = usmState();
  UsmPasswordEntry* entry = findPassword(userName, &UsmPasswordEntry::userName);
  if (!entry) {
    UsmPasswordEntry added;
    added.userName = userName;
    added.securityName = securityName;
    added.authProtocol = authProtocol;
    added.privProtocol = privProtocol;
    added.authPassword = authPassword;
    added.privPassword = privPassword;
    s.passwords.push_back(std::move(added));
  } else if (!samePasswords(*entry, securityName, authProtocol, privProtocol, authPassword, privPassword)) {
    entry->securityName = securityName;
    entry->authProtocol = authProtocol;
    entry->privProtocol = privProtocol;
    usmWipe(entry->authPassword);
    usmWipe(entry->privPassword);
    entry->authPassword = authPassword;
    entry->privPassword = privPassword;
    removeUsersIf(userName, nullptr);
  }
  if (!s.times.empty()) usmGetUser(s.times[0].engineID, securityName);
  return SNMPv3_USM_OK;
}

int usmAddUserName(const UsmBytes& name, long authProtocol, long privProtocol, const UsmBytes& authPassword,
                   const UsmBytes& privPassword) {
  return usmAddUserName(name, name, authProtocol, privProtocol, authPassword, privPassword);
}

int usmAddUserName(const OctetStr& userName, const OctetStr& securityName, long authProtocol, long privProtocol,
                   const OctetStr& authPassword, const OctetStr& privPassword) {
  UsmBytes auth = usmBytesOf(authPassword);
  UsmBytes priv = usmBytesOf(privPassword);
  const int status =
      usmAddUserName(usmBytesOf(userName), usmBytesOf(securityName), authProtocol, privProtocol, auth, priv);
  usmWipe(auth);
  usmWipe(priv);
  return status;
}

int usmAddUserName(const OctetStr& name, long authProtocol, long privProtocol, const OctetStr& authPassword,
                   const OctetStr& privPassword) {
  return usmAddUserName(name, name, authProtocol, privProtocol, authPassword, privPassword);
}

int usmAddUser(const UsmUser& user) {
  Guard guard(usmState().lock);
  UsmState& s = usmState();
  if (!s.initialised && !s.userTableCreated) return SNMPv3_USM_ERROR;
  s.userTableCreated = true;
  if (UsmUser* existing = findUser(user.engineID, user.userName, &UsmUser::userName))
    *existing = user;
  else
    s.users.push_back(user);
  return SNMPv3_USM_OK;
}

std::optional<UsmUser> usmGetUser(const UsmBytes& engineID, const UsmBytes& securityName) {
  Guard guard(usmState().lock);
  if (const UsmUser* user = findUser(engineID, securityName, &UsmUser::securityName)) return *user;
  const UsmPasswordEntry* entry = findPassword(securityName, &UsmPasswordEntry::securityName);
  if (!entry) {
    const UsmUser* any = engineID.empty() ? findUserAnyEngine(securityName, &UsmUser::securityName) : nullptr;
    if (!any) return std::nullopt;
    return nameOnlyUser(any->userName, any->securityName);
  }
  if (engineID.empty()) return nameOnlyUser(entry->userName, entry->securityName);
  std::optional<UsmUser> user = deriveUser(*entry, engineID);
  if (!user || usmAddUser(*user) != SNMPv3_USM_OK) return std::nullopt;
  reportLocalisedUser(*user);
  return user;
}

std::optional<UsmUser> usmGetUser(int index) {
  Guard guard(usmState().lock);
  const auto& table = usmState().users;
  if (index < 1 || static_cast<size_t>(index) > table.size()) return std::nullopt;
  return table[static_cast<size_t>(index) - 1];
}

int usmGetUsmUserCount() {
  Guard guard(usmState().lock);
  return static_cast<int>(usmState().users.size());
}

int usmDeleteUser(const UsmBytes& userName) {
  Guard guard(usmState().lock);
  if (!usmState().userTableCreated) return SNMPv3_USM_ERROR;
  removeUsersIf(userName, nullptr);
  return kDeleteDone;
}

int usmDeleteUser(const UsmBytes& engineID, const UsmBytes& userName) {
  Guard guard(usmState().lock);
  if (!usmState().userTableCreated) return SNMPv3_USM_ERROR;
  removeUsersIf(userName, &engineID);
  return kDeleteDone;
}

int usmDeleteSecurityName(const UsmBytes& securityName) {
  Guard guard(usmState().lock);
  auto& table = usmState().passwords;
  auto it = std::find_if(table.begin(), table.end(),
                         [&](const UsmPasswordEntry& e) { return e.securityName == securityName; });
  if (it == table.end()) return SNMPv3_USM_ERROR;
  const UsmBytes userName = it->userName;
  table.erase(it);
  return usmDeleteUser(userName);
}

int usmUpdateKey(const UsmBytes& userName, const UsmBytes& engineID, const UsmBytes& key, int kind) {
  Guard guard(usmState().lock);
  UsmUser* user = findUser(engineID, userName, &UsmUser::userName);
  if (!user) return SNMPv3_USM_ERROR;
  UsmBytes* replaced = nullptr;
  if (kind == USM_AUTH_KEY_CHANGE || kind == USM_OWN_AUTH_KEY_CHANGE) replaced = &user->authKey;
  if (kind == USM_PRIV_KEY_CHANGE || kind == USM_OWN_PRIV_KEY_CHANGE) replaced = &user->privKey;
  if (!replaced) return SNMPv3_USM_ERROR;
  usmWipe(*replaced);
  *replaced = key;
  return SNMPv3_USM_OK;
}

std::optional<UsmPasswordEntry> usmGetPasswordEntry(const UsmBytes& securityName) {
  Guard guard(usmState().lock);
  if (const UsmPasswordEntry* e = findPassword(securityName, &UsmPasswordEntry::securityName)) return *e;
  return std::nullopt;
}

std::optional<UsmBytes> usmGetSecurityName(const UsmBytes& userName) {
  Guard guard(usmState().lock);
  if (const UsmPasswordEntry* e = findPassword(userName, &UsmPasswordEntry::userName)) return e->securityName;
  if (const UsmUser* u = findUserAnyEngine(userName, &UsmUser::userName)) return u->securityName;
  return std::nullopt;
}

std::optional<UsmBytes> usmGetUsmUserName(const UsmBytes& securityName) {
  Guard guard(usmState().lock);
  if (const UsmPasswordEntry* e = findPassword(securityName, &UsmPasswordEntry::securityName)) return e->userName;
  if (const UsmUser* u = findUserAnyEngine(securityName, &UsmUser::securityName)) return u->userName;
  return std::nullopt;
}

int usmGetTime(const UsmBytes& engineID, long* boots, long* time) {
  Guard guard(usmState().lock);
  *boots = 0;
  *time = 0;
  if (usmState().times.empty()) return SNMPv3_USM_ERROR;
  const EngineTime* entry = findTime(engineID);
  if (!entry) return SNMPv3_USM_UNKNOWN_ENGINEID;
  *boots = entry->boots;
  *time = localClock() + entry->timeDifference;
  return SNMPv3_USM_OK;
}

int usmAddToTimeTable(const UsmBytes& engineID, long boots, long time) {
  Guard guard(usmState().lock);
  if (usmState().times.empty()) return SNMPv3_USM_ERROR;
  usmState().times.push_back({engineID, boots, time - localClock(), time});
  return SNMPv3_USM_OK;
}

int usmCheckTime(const UsmBytes& engineID, long boots, long time) {
  Guard guard(usmState().lock);
  UsmState& s = usmState();
  if (s.times.empty()) return SNMPv3_USM_ERROR;
  const long now = localClock();
  if (engineID == s.times[0].engineID) {
    const EngineTime& local = s.times[0];
    const long localTime = now + local.timeDifference;
    if (local.boots == kMaxBoots || boots != local.boots || time > localTime + kTimeWindow ||
        time < localTime - kTimeWindow)
      return SNMPv3_USM_NOT_IN_TIME_WINDOW;
    return SNMPv3_USM_OK;
  }
  EngineTime* entry = findTime(engineID);
  if (!entry) return SNMPv3_USM_UNKNOWN_ENGINEID;
  if (entry->boots == kMaxBoots || boots < entry->boots ||
      (boots == entry->boots && time + kTimeWindow < now + entry->timeDifference))
    return SNMPv3_USM_NOT_IN_TIME_WINDOW;
  if (boots > entry->boots || time > entry->latestReceivedTime) {
    entry->boots = boots;
    entry->latestReceivedTime = time;
    entry->timeDifference = time - now;
  }
  return SNMPv3_USM_OK;
}

unsigned int usmGetLocalEngineBoots() {
  Guard guard(usmState().lock);
  return usmState().times.empty() ? 0u : static_cast<unsigned int>(usmState().times[0].boots);
}

uint32_t usmGetStat(UsmStat stat) {
  Guard guard(usmState().lock);
  return usmState().stats[static_cast<int>(stat)];
}

void usmIncStat(UsmStat stat) {
  Guard guard(usmState().lock);
  ++usmState().stats[static_cast<int>(stat)];
}

uint32_t usmGetStatsUnsupportedSecLevels() { return usmGetStat(UsmStat::UnsupportedSecLevels); }
uint32_t usmGetStatsNotInTimeWindows() { return usmGetStat(UsmStat::NotInTimeWindows); }
uint32_t usmGetStatsUnknownUserNames() { return usmGetStat(UsmStat::UnknownUserNames); }
uint32_t usmGetStatsUnknownEngineIDs() { return usmGetStat(UsmStat::UnknownEngineIDs); }
uint32_t usmGetStatsWrongDigests() { return usmGetStat(UsmStat::WrongDigests); }
uint32_t usmGetStatsDecryptionErrors() { return usmGetStat(UsmStat::DecryptionErrors); }
