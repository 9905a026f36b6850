#pragma once

// Changing a user's key on an agent (the KeyChange of RFC 3414): prepare
// adds the set's bindings to a PDU; once the agent has accepted the set,
// commit applies the change to the local tables; abort forgets it.

#include "netlyx/octet.h"

class Pdu;
class SnmpTarget;

// A prepared key change. The new password and key are wiped when it is freed.
struct UsmKeyUpdate {
  OctetStr engineID;
  OctetStr securityName;
  OctetStr newPassword;
  OctetStr newKey;
  int kind = 0;  // USM_AUTH_KEY_CHANGE .. USM_OWN_PRIV_KEY_CHANGE of usm.h

  UsmKeyUpdate() = default;
  UsmKeyUpdate(const UsmKeyUpdate&) = delete;
  UsmKeyUpdate& operator=(const UsmKeyUpdate&) = delete;
  ~UsmKeyUpdate();
};

// How a commit applies the change locally.
enum : int {
  // The localised key of the agent's engine is replaced.
  USM_COMMIT_KEY = 1,
  // As 1, then the user is registered again with the new password.
  USM_COMMIT_KEY_AND_PASSWORD = 3,
  // The user's registration is removed and made again with the new password.
  USM_COMMIT_PASSWORD = 4,
};

// Appends to pdu the KeyChange binding of the kind's usmUserEntry column and
// the usmUserPublic binding with a random value, both indexed by the agent's
// engine ID and the security name. Returns the change (status 1400) or null
// with status 1414 (target address not UDP, or agent engine unknown), 1404
// (no such user), 1412 (user without MD5 or SHA) or 1401 (other kind, or no
// key to change). The last three arguments are not used.
UsmKeyUpdate* usmPrepareKeyUpdate(const OctetStr& securityName, SnmpTarget& target, const OctetStr& newPassword,
                                  Pdu& pdu, int kind, int& status, const OctetStr& = OctetStr(),
                                  const OctetStr& = OctetStr(), const OctetStr& = OctetStr());
// Applies an accepted change by mode and frees it: the status of the last
// step, 1401 for another mode or when nothing could be changed.
int usmCommitKeyUpdate(UsmKeyUpdate* update, int mode);
// Frees a change that is not applied.
void usmAbortKeyUpdate(UsmKeyUpdate* update);
