#include "netlyx/auth_priv.h"
#include "netlyx/crypto_module.h"
#include "netlyx/usm.h"
#include "netlyx/v3coding.h"
#include "netlyx/v3status.h"

#include <optional>

namespace {

constexpr int kMaxUserNameLength = 255;
constexpr int kScopedPduRoom = 2048;

struct SecurityParameters {
  UsmBytes engineID;
  long boots = 0;
  long time = 0;
  UsmBytes userName;
  UsmBytes authParameters;
  UsmBytes privParameters;
  int authOffset = 0;  // of the authentication parameters in the whole message
};

// A user not found: unknown, or one whose keys cannot be made because the
// digests could not be loaded, which is then told as the protocol this
// program cannot do rather than as a user it does not know.
int unfoundUserStatus() {
  return cryptoModule().functions() ? SNMPv3_USM_UNKNOWN_SECURITY_NAME : SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
}

// The user who signs an answer: taken from the state of the message it
// answers.
UsmUser userOfReference(const SecurityStateReference& reference, const UsmBytes& securityName) {
  UsmUser user;
  if (reference.securityNameKnown) {
    user.userName = reference.userName;
    user.securityName = reference.securityName;
  } else {
    user.securityName = securityName;
    if (auto name = usmGetUsmUserName(securityName))
      user.userName = *name;
    else if (securityName.size() <= 32)
      user.userName = securityName;
  }
  user.authProtocol = reference.authProtocol;
  user.authKey = reference.authKey;
  user.privProtocol = reference.privProtocol;
  user.privKey = reference.privKey;
  return user;
}

int encryptScopedPdu(const UsmUser& user, const unsigned char* scopedPDU, int length, UsmBytes& msgData,
                     UsmBytes& salt) {
  if (user.privProtocol == SNMP_PRIVPROTOCOL_NONE) return SNMPv3_USM_UNSUPPORTED_SECURITY_LEVEL;
  if (user.privKey.size() < 16) return SNMPv3_USM_ENCRYPTION_ERROR;
  UsmBytes cipher(static_cast<size_t>(length) + 8);
  int cipherLength = static_cast<int>(cipher.size());
  salt.assign(AP_SALT_LENGTH, 0);
  if (apEncryptData(user.privProtocol, user.privKey.data(), scopedPDU, length, cipher.data(), &cipherLength,
                    salt.data()) != SNMPv3_USM_OK)
    return SNMPv3_USM_ENCRYPTION_ERROR;
  V3Writer writer;
  writer.appendString(cipher.data(), cipherLength);
  msgData = std::move(writer.bytes());
  return SNMPv3_USM_OK;
}

}  // namespace

int usmGenerateMsg(const unsigned char* globalData, int globalDataLength, long maxMessageSize,
                   const UsmBytes& securityEngineID, const UsmBytes& securityName, int securityLevel,
                   const unsigned char* scopedPDU, int scopedPDULength, const SecurityStateReference* reference,
                   UsmBytes& wholeMsg) {
  std::optional<UsmUser> user;
  if (reference)
    user = userOfReference(*reference, securityName);
  else
    user = usmGetUser(securityEngineID, securityName);
  if (!user) return unfoundUserStatus();

  UsmBytes msgData(scopedPDU, scopedPDU + scopedPDULength);
  UsmBytes salt;
  if (securityLevel == SNMP_SECURITY_LEVEL_AUTH_PRIV) {
    const int status = encryptScopedPdu(*user, scopedPDU, scopedPDULength, msgData, salt);
    if (status != SNMPv3_USM_OK) return status;
  }

  long boots = 0, time = 0;
  const bool authenticated =
      securityLevel == SNMP_SECURITY_LEVEL_AUTH_NOPRIV || securityLevel == SNMP_SECURITY_LEVEL_AUTH_PRIV;
  if (!authenticated) {
    if (reference && usmGetTime(securityEngineID, &boots, &time) == SNMPv3_USM_ERROR) return SNMPv3_USM_ERROR;
  } else {
    const int status = usmGetTime(securityEngineID, &boots, &time);
    if (status == SNMPv3_USM_ERROR) return SNMPv3_USM_ERROR;
    if (status == SNMPv3_USM_UNKNOWN_ENGINEID) usmAddToTimeTable(securityEngineID, 0, 0);
    if (user->authProtocol == SNMP_AUTHPROTOCOL_NONE) return SNMPv3_USM_UNSUPPORTED_SECURITY_LEVEL;
    if (apKeyLength(user->authProtocol) == 0) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  }

  V3Writer params;
  params.appendString(securityEngineID);
  params.appendInt(boots);
  params.appendInt(time);
  params.appendString(user->userName);
  const int authOffsetInParams = params.size() + 2;
  const UsmBytes zeros(authenticated ? AP_MAC_LENGTH : 0, 0);
  params.appendString(zeros);
  params.appendString(salt);

  V3Writer body;
  body.appendInt(3);
  body.appendRaw(globalData, globalDataLength);
  body.appendHeader(0x04, params.size() + 4);
  const int authOffset = 4 + body.size() + 4 + authOffsetInParams;
  body.appendSequenceHeader(params.size());
  body.appendRaw(params.bytes());
  body.appendRaw(msgData);

  V3Writer whole;
  whole.appendSequenceHeader(body.size());
  whole.appendRaw(body.bytes());
  if (whole.failed() || params.failed() || body.failed() || whole.size() > maxMessageSize) return SNMPv3_USM_ERROR;
  wholeMsg = std::move(whole.bytes());
  if (authenticated &&
      apAuthenticateOutgoingMsg(user->authProtocol, user->authKey.data(), wholeMsg.data(),
                                static_cast<int>(wholeMsg.size()), wholeMsg.data() + authOffset) != SNMPv3_USM_OK)
    return SNMPv3_USM_AUTHENTICATION_ERROR;
  return SNMPv3_USM_OK;
}

namespace {

bool parseSecurityParameters(const unsigned char* data, int length, int position, SecurityParameters& out) {
  V3Reader outer(data, length);
  V3Reader seq(nullptr, 0);
  const unsigned char* authAt = nullptr;
  if (!outer.enterSequence(seq) || !outer.atEnd() || !seq.readString(out.engineID, AP_MAX_ENGINE_ID_LENGTH) ||
      !seq.readInt(out.boots) || !seq.readInt(out.time) || !seq.readString(out.userName, kMaxUserNameLength) ||
      !seq.readString(out.authParameters, AP_MAC_LENGTH, &authAt) ||
      !seq.readString(out.privParameters, AP_SALT_LENGTH) || !seq.atEnd())
    return false;
  out.authOffset = position + static_cast<int>(authAt - data);
  return true;
}

// Authentication and time window; 1400, 1411 (processing goes on) or a
// failure.
int checkAuthentication(const UsmUser& user, const SecurityParameters& params, unsigned char* wholeMsg,
                        int wholeMsgLength) {
  if (apKeyLength(user.authProtocol) == 0) {
    usmIncStat(UsmStat::UnsupportedSecLevels);
    return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  }
  if (apAuthenticateIncomingMsg(user.authProtocol, user.authKey.data(), wholeMsg, wholeMsgLength,
                                wholeMsg + params.authOffset) != SNMPv3_USM_OK) {
    usmIncStat(UsmStat::WrongDigests);
    return SNMPv3_USM_AUTHENTICATION_ERROR;
  }
  const int time = usmCheckTime(params.engineID, params.boots, params.time);
  if (time == SNMPv3_USM_NOT_IN_TIME_WINDOW) usmIncStat(UsmStat::NotInTimeWindows);
  return time;
}

int decryptScopedPdu(const UsmUser& user, const SecurityParameters& params, const unsigned char* msgData,
                     int msgDataLength, UsmIncoming& out) {
  V3Reader reader(msgData, msgDataLength);
  UsmBytes cipher;
  if (!reader.readString(cipher, msgDataLength)) return SNMPv3_USM_PARSE_ERROR;
  if (user.privProtocol != SNMP_PRIVPROTOCOL_DES && user.privProtocol != SNMP_PRIVPROTOCOL_IDEA) {
    usmIncStat(UsmStat::UnsupportedSecLevels);
    return SNMPv3_USM_UNSUPPORTED_PRIVPROTOCOL;
  }
  UsmBytes plain(std::max<size_t>(cipher.size(), 1));
  int plainLength = static_cast<int>(plain.size());
  if (user.privKey.size() < 16 || cipher.size() > kScopedPduRoom ||
      apDecryptData(user.privProtocol, user.privKey.data(), cipher.data(), static_cast<int>(cipher.size()),
                    plain.data(), &plainLength, params.privParameters.data()) != SNMPv3_USM_OK ||
      plainLength == 0 || plain[0] != 0x30) {
    usmIncStat(UsmStat::DecryptionErrors);
    return SNMPv3_USM_DECRYPTION_ERROR;
  }
  plain.resize(static_cast<size_t>(plainLength));
  out.scopedPDU = std::move(plain);
  out.scopedPduReadable = true;
  return SNMPv3_USM_OK;
}

}  // namespace

int usmProcessMsg(long maxMessageSize, const unsigned char* securityParameters, int securityParametersLength,
                  int securityParametersPosition, int securityLevel, unsigned char* wholeMsg, int wholeMsgLength,
                  const unsigned char* msgData, int msgDataLength, SecurityStateReference& reference,
                  UsmIncoming& out) {
  out = UsmIncoming{};
  SecurityParameters params;
  if (!parseSecurityParameters(securityParameters, securityParametersLength, securityParametersPosition, params))
    return SNMPv3_USM_PARSE_ERROR;
  const bool authenticated =
      securityLevel == SNMP_SECURITY_LEVEL_AUTH_NOPRIV || securityLevel == SNMP_SECURITY_LEVEL_AUTH_PRIV;
  const bool priv = securityLevel == SNMP_SECURITY_LEVEL_AUTH_PRIV;
  // HMAC-96 needs exactly 12 bytes and a salt exactly 8.
  if ((authenticated && params.authParameters.size() != AP_MAC_LENGTH) ||
      (priv && params.privParameters.size() != AP_SALT_LENGTH))
    return SNMPv3_USM_PARSE_ERROR;

  reference.userName = params.userName;
  reference.securityEngineID = params.engineID;
  out.securityEngineID = params.engineID;
  out.scopedPDU.assign(msgData, msgData + msgDataLength);
  out.scopedPduReadable = !priv;

  if (params.engineID.empty()) {
    usmIncStat(UsmStat::UnknownEngineIDs);
    out.securityName = params.userName;
    return SNMPv3_USM_UNKNOWN_ENGINEID;
  }
  long knownBoots = 0, knownTime = 0;
  if (usmGetTime(params.engineID, &knownBoots, &knownTime) != SNMPv3_USM_OK) {
    if (!usmDiscoveryMode()) {
      usmIncStat(UsmStat::UnknownEngineIDs);
      return SNMPv3_USM_UNKNOWN_ENGINEID;
    }
    usmAddToTimeTable(params.engineID, 0, 0);
  }
  const std::optional<UsmBytes> securityName = usmGetSecurityName(params.userName);
  if (!securityName) {
    usmIncStat(UsmStat::UnknownUserNames);
    out.securityName = params.userName;
    return SNMPv3_USM_UNKNOWN_SECURITY_NAME;
  }
  reference.securityName = *securityName;
  reference.securityNameKnown = true;
  const std::optional<UsmUser> user = usmGetUser(params.engineID, *securityName);
  if (!user) {
    usmIncStat(UsmStat::UnknownUserNames);
    return unfoundUserStatus();
  }
  if ((authenticated && user->authProtocol == SNMP_AUTHPROTOCOL_NONE) ||
      (priv && user->privProtocol == SNMP_PRIVPROTOCOL_NONE)) {
    usmIncStat(UsmStat::UnsupportedSecLevels);
    return SNMPv3_USM_UNSUPPORTED_SECURITY_LEVEL;
  }
  bool outOfWindow = false;
  if (authenticated) {
    const int status = checkAuthentication(*user, params, wholeMsg, wholeMsgLength);
    outOfWindow = status == SNMPv3_USM_NOT_IN_TIME_WINDOW;
    if (status != SNMPv3_USM_OK && !outOfWindow) return status;
    out.authenticated = true;
  }
  if (priv && !outOfWindow) {
    const int status = decryptScopedPdu(*user, params, msgData, msgDataLength, out);
    if (status != SNMPv3_USM_OK) return status;
  }
  out.maxSizeResponseScopedPDU = maxMessageSize - (wholeMsgLength - static_cast<long>(out.scopedPDU.size()));
  out.securityName = user->securityName;
  reference.authProtocol = user->authProtocol;
  reference.authKey = user->authKey;
  reference.privProtocol = user->privProtocol;
  reference.privKey = user->privKey;
  return outOfWindow ? SNMPv3_USM_NOT_IN_TIME_WINDOW : SNMPv3_USM_OK;
}
