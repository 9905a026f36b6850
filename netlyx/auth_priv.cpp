#include "netlyx/auth_priv.h"

#include <string.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "netlyx/crypto_module.h"
#include "netlyx/v3status.h"

namespace {

constexpr int kPasswordStreamLength = 1048576;
constexpr int kBlock = 8;

// The module's functions, loading it on the first use; null when it is
// missing, and each caller then fails with its status.
const CryptoFunctions* crypto() { return cryptoModule().functions(); }

std::atomic<uint32_t> saltCounter{0};
std::atomic<uint32_t> saltBoots{0};

// Takes the next salt counter value; 0xFFFFFFFF is never used.
uint32_t nextSaltCounter() {
  uint32_t value = saltCounter.load();
  uint32_t next;
  do {
    next = value + 1 == 0xFFFFFFFFu ? 0 : value + 1;
  } while (!saltCounter.compare_exchange_weak(value, next));
  return value;
}

void putBigEndian(unsigned char* out, uint32_t value) {
  out[0] = static_cast<unsigned char>(value >> 24);
  out[1] = static_cast<unsigned char>(value >> 16);
  out[2] = static_cast<unsigned char>(value >> 8);
  out[3] = static_cast<unsigned char>(value);
}

// IV = bytes 8..15 of the privacy key XOR the salt.
void ivFromSalt(const unsigned char* key, const unsigned char* salt, unsigned char* iv) {
  for (int i = 0; i < kBlock; ++i) iv[i] = key[8 + i] ^ salt[i];
}

// A new salt (local boots and salt counter) and its IV.
void makeSaltAndIv(const unsigned char* key, unsigned char* salt, unsigned char* iv) {
  putBigEndian(salt, saltBoots.load());
  putBigEndian(salt + 4, nextSaltCounter());
  ivFromSalt(key, salt, iv);
}

// Ku, then the key localised with the engine ID: digest(Ku, engine ID, Ku).
int hashPasswordAndLocalise(int authProtocol, const unsigned char* password, int passwordLength,
                            const unsigned char* engineID, int engineIDLength, unsigned char* key) {
  if (engineIDLength < 0 || engineIDLength > AP_MAX_ENGINE_ID_LENGTH || (engineIDLength > 0 && !engineID))
    return SNMPv3_USM_ERROR;
  const auto kuLength = static_cast<size_t>(apKeyLength(authProtocol));
  unsigned char ku[AP_MAX_KEY_LENGTH];
  const std::array<std::span<const unsigned char>, 3> parts{
      {{ku, kuLength}, {engineID, static_cast<size_t>(engineIDLength)}, {ku, kuLength}}};
  const bool ok = crypto() && crypto()->passwordToKu(authProtocol, password, passwordLength, ku) &&
                  crypto()->digest(authProtocol, parts, key);
  apCleanse(ku, sizeof ku);
  return ok ? SNMPv3_USM_OK : SNMPv3_USM_ERROR;
}

// HMAC of the whole message with the 12 MAC bytes taken as zeros.
bool hmac96(int authProtocol, const unsigned char* key, unsigned char* message, int messageLength, unsigned char* mac,
            unsigned char* out) {
  if (!crypto() || !key || !message || !mac || messageLength < AP_MAC_LENGTH || mac < message ||
      mac + AP_MAC_LENGTH > message + messageLength)
    return false;
  std::memset(mac, 0, AP_MAC_LENGTH);
  unsigned char full[AP_MAX_KEY_LENGTH];
  const bool ok = crypto()->hmac(authProtocol, key, message, messageLength, full);
  if (ok) std::memcpy(out, full, AP_MAC_LENGTH);
  apCleanse(full, sizeof full);
  return ok;
}

int desCbc(bool encrypt, const unsigned char* key, const unsigned char* iv, const unsigned char* in, int length,
           unsigned char* out) {
  return crypto() ? crypto()->desCbc(encrypt, key, iv, in, length, out) : -1;
}

bool ideaCfb(bool encrypt, const unsigned char* key, const unsigned char* iv, const unsigned char* in, int length,
             unsigned char* out) {
  return crypto() && crypto()->ideaCfb(encrypt, key, iv, in, length, out);
}

bool validCipherArgs(const unsigned char* key, const unsigned char* in, int length, const unsigned char* out,
                     const int* outLength, const unsigned char* salt) {
  return key && (in || length == 0) && length >= 0 && out && outLength && salt;
}

}  // namespace

void apCleanse(void* data, std::size_t length) {
  if (data && length) explicit_bzero(data, length);
}

void apInit(unsigned int localEngineBoots) {
  saltCounter.store(static_cast<uint32_t>(std::rand()));
  saltBoots.store(localEngineBoots);
}

int apKeyLength(int authProtocol) {
  if (authProtocol == SNMP_AUTHPROTOCOL_HMACMD5) return 16;
  if (authProtocol == SNMP_AUTHPROTOCOL_HMACSHA) return 20;
  return 0;
}

int apPasswordToKeyMD5(const unsigned char* password, int passwordLength, const unsigned char* engineID,
                       int engineIDLength, unsigned char* key) {
  return hashPasswordAndLocalise(SNMP_AUTHPROTOCOL_HMACMD5, password, passwordLength, engineID, engineIDLength, key);
}

int apPasswordToKeySHA(const unsigned char* password, unsigned int passwordLength, const unsigned char* engineID,
                       unsigned int engineIDLength, unsigned char* key) {
  if (passwordLength > static_cast<unsigned int>(kPasswordStreamLength) ||
      engineIDLength > static_cast<unsigned int>(AP_MAX_ENGINE_ID_LENGTH))
    return SNMPv3_USM_ERROR;
  return hashPasswordAndLocalise(SNMP_AUTHPROTOCOL_HMACSHA, password, static_cast<int>(passwordLength), engineID,
                                 static_cast<int>(engineIDLength), key);
}

int apPasswordToKu(int authProtocol, const unsigned char* password, int passwordLength, unsigned char* ku) {
  if (apKeyLength(authProtocol) == 0) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  return crypto() && crypto()->passwordToKu(authProtocol, password, passwordLength, ku) ? SNMPv3_USM_OK
                                                                                        : SNMPv3_USM_ERROR;
}

int apPasswordToKey(int authProtocol, const unsigned char* password, int passwordLength, const unsigned char* engineID,
                    int engineIDLength, unsigned char* key) {
  if (apKeyLength(authProtocol) == 0) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  return hashPasswordAndLocalise(authProtocol, password, passwordLength, engineID, engineIDLength, key);
}

int apAuthenticateOutgoingMsg(int authProtocol, const unsigned char* key, unsigned char* message, int messageLength,
                              unsigned char* mac) {
  if (apKeyLength(authProtocol) == 0) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  unsigned char computed[AP_MAC_LENGTH];
  if (!hmac96(authProtocol, key, message, messageLength, mac, computed)) return SNMPv3_USM_AUTHENTICATION_ERROR;
  std::memcpy(mac, computed, AP_MAC_LENGTH);
  return SNMPv3_USM_OK;
}

int apAuthenticateIncomingMsg(int authProtocol, const unsigned char* key, unsigned char* message, int messageLength,
                              unsigned char* mac) {
  if (apKeyLength(authProtocol) == 0) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  if (!mac || !message || mac < message || mac + AP_MAC_LENGTH > message + messageLength)
    return SNMPv3_USM_AUTHENTICATION_FAILURE;
  unsigned char received[AP_MAC_LENGTH];
  unsigned char computed[AP_MAC_LENGTH];
  std::memcpy(received, mac, AP_MAC_LENGTH);
  const bool ok = hmac96(authProtocol, key, message, messageLength, mac, computed);
  std::memcpy(mac, received, AP_MAC_LENGTH);
  if (!ok || !crypto()->sameBytes(received, computed, AP_MAC_LENGTH)) return SNMPv3_USM_AUTHENTICATION_FAILURE;
  return SNMPv3_USM_OK;
}

int apHMACMD5AuthenticateOutgoingMsg(const unsigned char* key, unsigned char* message, int messageLength,
                                     unsigned char* mac) {
  return apAuthenticateOutgoingMsg(SNMP_AUTHPROTOCOL_HMACMD5, key, message, messageLength, mac);
}

int apHMACSHAAuthenticateOutgoingMsg(const unsigned char* key, unsigned char* message, int messageLength,
                                     unsigned char* mac) {
  return apAuthenticateOutgoingMsg(SNMP_AUTHPROTOCOL_HMACSHA, key, message, messageLength, mac);
}

int apHMACMD5AuthenticateIncomingMsg(const unsigned char* key, unsigned char* message, int messageLength,
                                     unsigned char* mac) {
  return apAuthenticateIncomingMsg(SNMP_AUTHPROTOCOL_HMACMD5, key, message, messageLength, mac);
}

int apHMACSHAAuthenticateIncomingMsg(const unsigned char* key, unsigned char* message, int messageLength,
                                     unsigned char* mac) {
  return apAuthenticateIncomingMsg(SNMP_AUTHPROTOCOL_HMACSHA, key, message, messageLength, mac);
}

int apDESEncryptData(const unsigned char* key, const unsigned char* plaintext, int length, unsigned char* ciphertext,
                     int* ciphertextLength, unsigned char* privParameters) {
  if (!validCipherArgs(key, plaintext, length, ciphertext, ciphertextLength, privParameters))
    return SNMPv3_USM_ENCRYPTION_ERROR;
  const int padded = (length + kBlock - 1) / kBlock * kBlock;
  if (padded > *ciphertextLength) return SNMPv3_USM_ENCRYPTION_ERROR;
  std::vector<unsigned char> work(static_cast<size_t>(padded), 0);
  if (length > 0) std::memcpy(work.data(), plaintext, static_cast<size_t>(length));
  unsigned char iv[kBlock];
  makeSaltAndIv(key, privParameters, iv);
  const int written = desCbc(true, key, iv, work.data(), padded, ciphertext);
  apCleanse(work.data(), work.size());
  apCleanse(iv, sizeof iv);
  if (written != padded) return SNMPv3_USM_ENCRYPTION_ERROR;
  *ciphertextLength = padded;
  return SNMPv3_USM_OK;
}

int apDESDecryptData(const unsigned char* key, const unsigned char* ciphertext, int length, unsigned char* plaintext,
                     int* plaintextLength, const unsigned char* privParameters) {
  if (!validCipherArgs(key, ciphertext, length, plaintext, plaintextLength, privParameters) || length % kBlock != 0 ||
      length > *plaintextLength)
    return SNMPv3_USM_DECRYPTION_ERROR;
  std::memset(plaintext, 0, static_cast<size_t>(*plaintextLength));
  unsigned char iv[kBlock];
  ivFromSalt(key, privParameters, iv);
  const int written = desCbc(false, key, iv, ciphertext, length, plaintext);
  apCleanse(iv, sizeof iv);
  if (written != length) return SNMPv3_USM_DECRYPTION_ERROR;
  *plaintextLength = length;
  return SNMPv3_USM_OK;
}

int apIDEAEncryptData(const unsigned char* key, const unsigned char* plaintext, int length, unsigned char* ciphertext,
                      int* ciphertextLength, unsigned char* privParameters) {
  if (!validCipherArgs(key, plaintext, length, ciphertext, ciphertextLength, privParameters) ||
      length > *ciphertextLength)
    return SNMPv3_USM_ENCRYPTION_ERROR;
  unsigned char iv[kBlock];
  makeSaltAndIv(key, privParameters, iv);
  const bool ok = ideaCfb(true, key, iv, plaintext, length, ciphertext);
  apCleanse(iv, sizeof iv);
  if (!ok) return SNMPv3_USM_ENCRYPTION_ERROR;
  *ciphertextLength = length;
  return SNMPv3_USM_OK;
}

int apIDEADecryptData(const unsigned char* key, const unsigned char* ciphertext, int length, unsigned char* plaintext,
                      int* plaintextLength, const unsigned char* privParameters) {
  if (!validCipherArgs(key, ciphertext, length, plaintext, plaintextLength, privParameters) ||
      length > *plaintextLength)
    return SNMPv3_USM_DECRYPTION_ERROR;
  std::memset(plaintext, 0, static_cast<size_t>(*plaintextLength));
  unsigned char iv[kBlock];
  ivFromSalt(key, privParameters, iv);
  const bool ok = ideaCfb(false, key, iv, ciphertext, length, plaintext);
  apCleanse(iv, sizeof iv);
  if (!ok) return SNMPv3_USM_DECRYPTION_ERROR;
  *plaintextLength = length;
  return SNMPv3_USM_OK;
}

int apEncryptData(int privProtocol, const unsigned char* key, const unsigned char* plaintext, int length,
                  unsigned char* ciphertext, int* ciphertextLength, unsigned char* privParameters) {
  if (privProtocol == SNMP_PRIVPROTOCOL_DES)
    return apDESEncryptData(key, plaintext, length, ciphertext, ciphertextLength, privParameters);
  if (privProtocol == SNMP_PRIVPROTOCOL_IDEA)
    return apIDEAEncryptData(key, plaintext, length, ciphertext, ciphertextLength, privParameters);
  return SNMPv3_USM_UNSUPPORTED_PRIVPROTOCOL;
}

int apDecryptData(int privProtocol, const unsigned char* key, const unsigned char* ciphertext, int length,
                  unsigned char* plaintext, int* plaintextLength, const unsigned char* privParameters) {
  if (privProtocol == SNMP_PRIVPROTOCOL_DES)
    return apDESDecryptData(key, ciphertext, length, plaintext, plaintextLength, privParameters);
  if (privProtocol == SNMP_PRIVPROTOCOL_IDEA)
    return apIDEADecryptData(key, ciphertext, length, plaintext, plaintextLength, privParameters);
  return SNMPv3_USM_UNSUPPORTED_PRIVPROTOCOL;
}

bool apRandomBytes(unsigned char* out, std::size_t length) {
  return length == 0 || (out && crypto() && crypto()->randomBytes(out, length));
}

int apNewKey(const OctetStr& oldKey, const OctetStr& newKey, OctetStr& keyChange, int authProtocol) {
  const auto digestLength = static_cast<unsigned long>(apKeyLength(authProtocol));
  if (digestLength == 0) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  if (oldKey.len() == 0 || newKey.len() > digestLength) return SNMPv3_USM_ERROR;
  const size_t randomLength = oldKey.len();
  std::vector<unsigned char> value(randomLength + newKey.len());
  unsigned char digest[AP_MAX_KEY_LENGTH];
  const std::array<std::span<const unsigned char>, 2> parts{
      {{oldKey.data(), oldKey.len()}, {value.data(), randomLength}}};
  const bool ok =
      crypto() && apRandomBytes(value.data(), randomLength) && crypto()->digest(authProtocol, parts, digest);
  if (ok) {
    for (size_t i = 0; i < newKey.len(); ++i) value[randomLength + i] = newKey[static_cast<int>(i)] ^ digest[i];
    keyChange.set_data(value.data(), value.size());
  }
  apCleanse(digest, sizeof digest);
  return ok ? SNMPv3_USM_OK : SNMPv3_USM_ERROR;
}
