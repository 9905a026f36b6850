#pragma once

// Cryptographic layer of the user-based security model: key localisation,
// HMAC-MD5-96 / HMAC-SHA-96 message authentication, CBC-DES and IDEA
// CFB-64 privacy. Every function returns a USM status (1400 is success).
// The digests and ciphers come from libcrypto and libgcrypt, in a module
// loaded at their first use (netlyx/crypto_module.h); without it each use
// fails with its status.

#include "netlyx/octet.h"

#include <cstddef>
#include <cstdint>

inline constexpr int AP_MAC_LENGTH = 12;      // HMAC-96
inline constexpr int AP_SALT_LENGTH = 8;      // privacy parameters
inline constexpr int AP_MAX_KEY_LENGTH = 20;  // SHA-1 digest
inline constexpr int AP_MAX_ENGINE_ID_LENGTH = 32;

// Sets the salt counter and the local engine boots that salts begin with.
void apInit(unsigned int localEngineBoots);

// Key length of an authentication protocol: 16 (MD5), 20 (SHA), 0 (none
// or unknown).
int apKeyLength(int authProtocol);

// Ku from 1 MiB of repeated password, localised with the engine ID.
// An empty password or an engine ID over 32 bytes gives 1401.
int apPasswordToKeyMD5(const unsigned char* password, int passwordLength, const unsigned char* engineID,
                       int engineIDLength, unsigned char* key);
int apPasswordToKeySHA(const unsigned char* password, unsigned int passwordLength, const unsigned char* engineID,
                       unsigned int engineIDLength, unsigned char* key);
// Ku alone, not yet localised: the digest of 1 MiB of repeated password,
// apKeyLength bytes. An empty password gives 1401; a protocol other than 2
// (MD5) or 3 (SHA) gives 1412.
int apPasswordToKu(int authProtocol, const unsigned char* password, int passwordLength, unsigned char* ku);
// By protocol number (2 MD5, 3 SHA); others give 1412.
int apPasswordToKey(int authProtocol, const unsigned char* password, int passwordLength, const unsigned char* engineID,
                    int engineIDLength, unsigned char* key);

// Writes the 12-byte MAC at mac, which lies inside message.
int apHMACMD5AuthenticateOutgoingMsg(const unsigned char* key, unsigned char* message, int messageLength,
                                     unsigned char* mac);
int apHMACSHAAuthenticateOutgoingMsg(const unsigned char* key, unsigned char* message, int messageLength,
                                     unsigned char* mac);
// Checks the 12 bytes at mac: 1400 when right, 1408 when not. The
// message is left as it was received.
int apHMACMD5AuthenticateIncomingMsg(const unsigned char* key, unsigned char* message, int messageLength,
                                     unsigned char* mac);
int apHMACSHAAuthenticateIncomingMsg(const unsigned char* key, unsigned char* message, int messageLength,
                                     unsigned char* mac);
// By protocol number; others give 1412.
int apAuthenticateOutgoingMsg(int authProtocol, const unsigned char* key, unsigned char* message, int messageLength,
                              unsigned char* mac);
int apAuthenticateIncomingMsg(int authProtocol, const unsigned char* key, unsigned char* message, int messageLength,
                              unsigned char* mac);

// Encryption: *ciphertextLength is the room on entry and the ciphertext's
// length on return; privParameters receives the 8-byte salt. DES pads to
// a multiple of 8, IDEA keeps the length. Too little room gives 1405.
int apDESEncryptData(const unsigned char* key, const unsigned char* plaintext, int length, unsigned char* ciphertext,
                     int* ciphertextLength, unsigned char* privParameters);
int apIDEAEncryptData(const unsigned char* key, const unsigned char* plaintext, int length, unsigned char* ciphertext,
                      int* ciphertextLength, unsigned char* privParameters);
// Decryption: *plaintextLength is the room on entry (cleared first; it must
// hold the whole ciphertext) and the plaintext's length on return. A DES
// ciphertext whose length is not a multiple of 8, or too little room,
// gives 1406.
int apDESDecryptData(const unsigned char* key, const unsigned char* ciphertext, int length, unsigned char* plaintext,
                     int* plaintextLength, const unsigned char* privParameters);
int apIDEADecryptData(const unsigned char* key, const unsigned char* ciphertext, int length, unsigned char* plaintext,
                      int* plaintextLength, const unsigned char* privParameters);
// By protocol number (2 DES, 9 IDEA); others give 1413.
int apEncryptData(int privProtocol, const unsigned char* key, const unsigned char* plaintext, int length,
                  unsigned char* ciphertext, int* ciphertextLength, unsigned char* privParameters);
int apDecryptData(int privProtocol, const unsigned char* key, const unsigned char* ciphertext, int length,
                  unsigned char* plaintext, int* plaintextLength, const unsigned char* privParameters);

// KeyChange value of RFC 3414 for keys no longer than the digest: a fresh
// random value as long as the old key, followed by the new key XOR the
// digest (MD5 or SHA-1 by the protocol) of the old key and the random
// value. A protocol other than 2 or 3 gives 1412 (without a digest the new
// key would travel in clear); an empty old key, a new key longer than the
// digest or a failed random source give 1401. keyChange is set on 1400 only.
int apNewKey(const OctetStr& oldKey, const OctetStr& newKey, OctetStr& keyChange, int authProtocol);

// Fills out with bytes of libcrypto's random generator; false when it fails.
bool apRandomBytes(unsigned char* out, std::size_t length);

// Overwrites secrets so that the compiler cannot drop the stores.
void apCleanse(void* data, std::size_t length);
