#include "netlyx/usm_keyupdate.h"

#include "netlyx/auth_priv.h"
#include "netlyx/mp.h"
#include "netlyx/oid.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/target.h"
#include "netlyx/usm.h"
#include "netlyx/v3status.h"
#include "netlyx/vb.h"

#include <memory>
#include <optional>

namespace {

const char* const kUsmUserEntry = "1.3.6.1.6.3.15.1.2.2.1";
constexpr unsigned long kUsmUserPublic = 11;
constexpr int kPublicLength = 30;

// The usmUserEntry column of each kind of key change.
struct KindColumn {
  int kind;
  unsigned long column;
};
constexpr KindColumn kKindColumns[] = {
    {USM_AUTH_KEY_CHANGE, 6},       // usmUserAuthKeyChange
    {USM_PRIV_KEY_CHANGE, 9},       // usmUserPrivKeyChange
    {USM_OWN_AUTH_KEY_CHANGE, 7},   // usmUserOwnAuthKeyChange
    {USM_OWN_PRIV_KEY_CHANGE, 10},  // usmUserOwnPrivKeyChange
};

unsigned long columnOf(int kind) {
  for (const KindColumn& k : kKindColumns)
    if (k.kind == kind) return k.column;
  return 0;
}

bool changesAuthKey(int kind) { return kind == USM_AUTH_KEY_CHANGE || kind == USM_OWN_AUTH_KEY_CHANGE; }

// Column, then the index: engine ID and security name, each led by its length.
Oid rowOid(unsigned long column, const OctetStr& engineID, const OctetStr& securityName) {
  Oid oid(kUsmUserEntry);
  oid += column;
  for (const OctetStr* part : {&engineID, &securityName}) {
    oid += part->len();
    for (unsigned long i = 0; i < part->len(); ++i) oid += static_cast<unsigned long>((*part)[static_cast<int>(i)]);
  }
  return oid;
}

void appendOctets(Pdu& pdu, const Oid& oid, const OctetStr& value) {
  Vb vb(oid);
  vb.set_value(value);
  pdu += vb;
}

// The agent's engine ID, learnt by the engine-ID table for the target's
// UDP address.
std::optional<OctetStr> agentEngineId(SnmpTarget& target) {
  GenAddress address;
  if (!target.get_address(address)) return std::nullopt;
  const UdpAddress udp(address);
  OctetStr engineID;
  if (!udp.valid() || mpGetFromEngineIDTable(engineID, OctetStr(udp.get_printable())) != SNMPV3_MP_OK ||
      engineID.len() == 0)
    return std::nullopt;
  return engineID;
}

// The password localised for the engine with the hash of the user's
// authentication protocol: 1412 for a protocol other than MD5 or SHA, 1401
// for a password that gives no key.
int localisedKey(int authProtocol, const OctetStr& password, const OctetStr& engineID, OctetStr& key) {
  UsmBytes localised(static_cast<size_t>(apKeyLength(authProtocol)));
  if (localised.empty()) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  const int status = apPasswordToKey(authProtocol, password.data(), static_cast<int>(password.len()), engineID.data(),
                                     static_cast<int>(engineID.len()), localised.data());
  if (status == SNMPv3_USM_OK) key.set_data(localised.data(), localised.size());
  usmWipe(localised);
  return status == SNMPv3_USM_OK ? status : SNMPv3_USM_ERROR;
}

// Registers the user of a password entry again with the new password in
// place of the changed one.
int registerWithNewPassword(UsmPasswordEntry entry, const UsmKeyUpdate& update) {
  UsmBytes& changed = changesAuthKey(update.kind) ? entry.authPassword : entry.privPassword;
  usmWipe(changed);
  changed = usmBytesOf(update.newPassword);
  return usmAddUserName(entry.userName, entry.securityName, entry.authProtocol, entry.privProtocol, entry.authPassword,
                        entry.privPassword);
}

int commit(const UsmKeyUpdate& update, int mode) {
  if (columnOf(update.kind) == 0) return SNMPv3_USM_ERROR;
  const UsmBytes securityName = usmBytesOf(update.securityName);
  std::optional<UsmPasswordEntry> entry = usmGetPasswordEntry(securityName);
  if (mode == USM_COMMIT_KEY || mode == USM_COMMIT_KEY_AND_PASSWORD) {
    // The localised entry is kept under the user name of the security name.
    const UsmBytes userName = entry ? entry->userName : securityName;
    UsmBytes key = usmBytesOf(update.newKey);
    const int status = usmUpdateKey(userName, usmBytesOf(update.engineID), key, update.kind);
    usmWipe(key);
    if (mode == USM_COMMIT_KEY || status != SNMPv3_USM_OK) return status;
    return entry ? registerWithNewPassword(std::move(*entry), update) : SNMPv3_USM_ERROR;
  }
  if (mode == USM_COMMIT_PASSWORD && entry) {
    usmDeleteSecurityName(securityName);
    return registerWithNewPassword(std::move(*entry), update);
  }
  return SNMPv3_USM_ERROR;
}

}  // namespace

UsmKeyUpdate::~UsmKeyUpdate() {
  usmWipe(newPassword);
  usmWipe(newKey);
}

UsmKeyUpdate* usmPrepareKeyUpdate(const OctetStr& securityName, SnmpTarget& target, const OctetStr& newPassword,
                                  Pdu& pdu, int kind, int& status, const OctetStr&, const OctetStr&, const OctetStr&) {
  const std::optional<OctetStr> engineID = agentEngineId(target);
  if (!engineID) {
    status = SNMPv3_USM_ADDRESS_ERROR;
    return nullptr;
  }
  const std::optional<UsmUser> user = usmGetUser(usmBytesOf(*engineID), usmBytesOf(securityName));
  if (!user) {
    status = SNMPv3_USM_UNKNOWN_SECURITY_NAME;
    return nullptr;
  }
  auto update = std::make_unique<UsmKeyUpdate>();
  status = localisedKey(user->authProtocol, newPassword, *engineID, update->newKey);
  const unsigned long column = columnOf(kind);
  if (status == SNMPv3_USM_OK && column == 0) status = SNMPv3_USM_ERROR;
  OctetStr keyChange;
  if (status == SNMPv3_USM_OK) {
    OctetStr oldKey = usmOctetsOf(changesAuthKey(kind) ? user->authKey : user->privKey);
    status = apNewKey(oldKey, update->newKey, keyChange, user->authProtocol);
    usmWipe(oldKey);
  }
  unsigned char publicValue[kPublicLength];
  if (status == SNMPv3_USM_OK && !apRandomBytes(publicValue, sizeof publicValue)) status = SNMPv3_USM_ERROR;
  if (status != SNMPv3_USM_OK) return nullptr;
  appendOctets(pdu, rowOid(column, *engineID, securityName), keyChange);
  appendOctets(pdu, rowOid(kUsmUserPublic, *engineID, securityName), OctetStr(publicValue, kPublicLength));
  update->engineID = *engineID;
  update->securityName = securityName;
  update->newPassword = newPassword;
  update->kind = kind;
  return update.release();
}

int usmCommitKeyUpdate(UsmKeyUpdate* update, int mode) {
  if (!update) return SNMPv3_USM_ERROR;
  const int status = commit(*update, mode);
  delete update;
  return status;
}

void usmAbortKeyUpdate(UsmKeyUpdate* update) { delete update; }
