#pragma once

// User-based security model: the users with their passwords, their keys
// localised per authoritative engine, and the boots and time of every
// engine this one has talked to. One instance per process, started by
// usmInit. Statuses are those of v3status.h (1400 is success).

#include "netlyx/octet.h"
#include "netlyx/usm_types.h"

#include <cstdint>
#include <optional>

// Starts the model for the local engine: registers the user "initial",
// creates the time table with the local engine first, sets the salt counter
// and the msgID counter to (engineBoots & 0xFFFF) << 16, kept below 2^31.
int usmInit(const unsigned char* localEngineID, int localEngineIDLength, unsigned int engineBoots, unsigned int* msgID);
// Frees every table (passwords and keys are wiped).
int usmFinish();
void usmSetDiscoveryMode();
void usmUnsetDiscoveryMode();
bool usmDiscoveryMode();

// Called with a user's engine ID, names, protocols and keys whenever its
// keys have been localised for an engine. One routine at a time; none is
// registered at first, and null removes it.
using UsmAddUserCallback = void (*)(const OctetStr& engineID, const OctetStr& userName, const OctetStr& securityName,
                                    int authProtocol, const OctetStr& authKey, int privProtocol,
                                    const OctetStr& privKey);
void usmAddAddUserCallback(UsmAddUserCallback callback);

// Registers a user by name with passwords. Registering the same user again
// with the same protocols and passwords keeps its keys; any change drops
// them so that they are derived again. A protocol other than none with an
// empty password is refused (1401): no key can be derived from it.
int usmAddUserName(const UsmBytes& userName, const UsmBytes& securityName, long authProtocol, long privProtocol,
                   const UsmBytes& authPassword, const UsmBytes& privPassword);
int usmAddUserName(const UsmBytes& name, long authProtocol, long privProtocol, const UsmBytes& authPassword,
                   const UsmBytes& privPassword);
int usmAddUserName(const OctetStr& userName, const OctetStr& securityName, long authProtocol, long privProtocol,
                   const OctetStr& authPassword, const OctetStr& privPassword);
int usmAddUserName(const OctetStr& name, long authProtocol, long privProtocol, const OctetStr& authPassword,
                   const OctetStr& privPassword);
// Asks for a user on the console (standard input and output) and registers
// it under its security name. 1401 when the input ends early, 1412 or 1413
// for a protocol number that is not offered.
int usmAddUserName();
// The registered passwords of a security name.
std::optional<UsmPasswordEntry> usmGetPasswordEntry(const UsmBytes& securityName);

// Stores a localised user, replacing the entry of the same user name and
// engine ID. 1401 before usmInit.
int usmAddUser(const UsmUser& user);

// The user of a security name for an engine, with keys derived and stored
// on first use (and handed to the add-user routine). Nothing when the name is unknown or its protocols cannot
// give keys. With an empty engine ID the record carries no keys.
std::optional<UsmUser> usmGetUser(const UsmBytes& engineID, const UsmBytes& securityName);
// The entry at position index counted from 1; nothing for 0 or beyond.
std::optional<UsmUser> usmGetUser(int index);
int usmGetUsmUserCount();

// Remove the localised entries of a user name (for every engine, or for one).
// -1401 when they have run, 1401 without a user table.
int usmDeleteUser(const UsmBytes& userName);
int usmDeleteUser(const UsmBytes& engineID, const UsmBytes& userName);
// Removes the password entry of a security name and the localised entries
// of its user name.
int usmDeleteSecurityName(const UsmBytes& securityName);

// What a key change replaces: the authentication or privacy key of a user
// given by name (1, 2) or of the requesting user itself (3, 4).
enum : int {
  USM_AUTH_KEY_CHANGE = 1,
  USM_PRIV_KEY_CHANGE = 2,
  USM_OWN_AUTH_KEY_CHANGE = 3,
  USM_OWN_PRIV_KEY_CHANGE = 4,
};
// Replaces the authentication key (kinds 1, 3) or privacy key (2, 4) of the
// localised entry of a user name and engine; the old key is wiped. 1401
// when there is no such entry or kind.
int usmUpdateKey(const UsmBytes& userName, const UsmBytes& engineID, const UsmBytes& key, int kind);

// Name look-ups, first in the password table, then in the user table.
std::optional<UsmBytes> usmGetSecurityName(const UsmBytes& userName);
std::optional<UsmBytes> usmGetUsmUserName(const UsmBytes& securityName);

// Boots and current time of an engine: 1400, 1410 when unknown (both 0),
// 1401 before usmInit.
int usmGetTime(const UsmBytes& engineID, long* boots, long* time);
int usmAddToTimeTable(const UsmBytes& engineID, long boots, long time);
// The time window of RFC 3414: 1400 inside, 1411 outside, 1410 unknown
// engine. An engine seen with higher boots or a later time is updated.
int usmCheckTime(const UsmBytes& engineID, long boots, long time);
// Boots of the local engine (0 before usmInit).
unsigned int usmGetLocalEngineBoots();

// Statistics counters of RFC 3414 (32 bits, wrapping to 0).
enum class UsmStat {
  UnsupportedSecLevels,
  NotInTimeWindows,
  UnknownUserNames,
  UnknownEngineIDs,
  WrongDigests,
  DecryptionErrors,
};
uint32_t usmGetStat(UsmStat stat);
void usmIncStat(UsmStat stat);
uint32_t usmGetStatsUnsupportedSecLevels();
uint32_t usmGetStatsNotInTimeWindows();
uint32_t usmGetStatsUnknownUserNames();
uint32_t usmGetStatsUnknownEngineIDs();
uint32_t usmGetStatsWrongDigests();
uint32_t usmGetStatsDecryptionErrors();

// Secures an outgoing message: writes the whole SNMPv3 message around
// msgGlobalData and the scoped PDU (encrypted for authPriv, authenticated
// for authNoPriv and authPriv) into wholeMsg, at most maxMessageSize bytes.
// With a security state reference (the answer to an incoming message)
// its user and keys are used.
int usmGenerateMsg(const unsigned char* globalData, int globalDataLength, long maxMessageSize,
                   const UsmBytes& securityEngineID, const UsmBytes& securityName, int securityLevel,
                   const unsigned char* scopedPDU, int scopedPDULength, const SecurityStateReference* reference,
                   UsmBytes& wholeMsg);

// What the security processing of an incoming message yields.
struct UsmIncoming {
  UsmBytes securityEngineID;
  UsmBytes securityName;
  // The plaintext scoped PDU, or msgData as received when it could not be
  // decrypted (then scopedPduReadable is false).
  UsmBytes scopedPDU;
  bool scopedPduReadable = false;
  long maxSizeResponseScopedPDU = 0;
  bool authenticated = false;  // its digest is the user's
};

// Checks the security of an incoming message: the security parameters lie
// at securityParametersPosition of wholeMsg; msgData follows them. 1400,
// 1411 when processed outside the time window, or the failure.
int usmProcessMsg(long maxMessageSize, const unsigned char* securityParameters, int securityParametersLength,
                  int securityParametersPosition, int securityLevel, unsigned char* wholeMsg, int wholeMsgLength,
                  const unsigned char* msgData, int msgDataLength, SecurityStateReference& reference, UsmIncoming& out);
