#pragma once

// The digests, ciphers and random bytes of the user-based security model,
// as functions of a module beside the program (netlyx/modules/crypto.cpp,
// ksw7430-crypto.so) that holds libcrypto and libgcrypt. The program loads
// it when the first SNMPv3 user needs a key or a message is authenticated
// or encrypted, so that the two libraries are not mapped and relocated at
// every start, where only v1 and v2c sessions may be used.
//
// Protocols are the user's numbers (netlyx/v3status.h): 2 MD5, 3 SHA-1.

#include <cstddef>
#include <span>
#include <string>

struct CryptoFunctions {
  // Ku: the digest of 1 MiB of the password repeated; false for another
  // protocol or an empty password.
  bool (*passwordToKu)(int authProtocol, const unsigned char* password, int passwordLength, unsigned char* ku);
  // The digest of the parts one after another, as long as apKeyLength.
  bool (*digest)(int authProtocol, std::span<const std::span<const unsigned char>> parts, unsigned char* out);
  // The full HMAC of the message under the key (apKeyLength bytes), as
  // long as the digest.
  bool (*hmac)(int authProtocol, const unsigned char* key, const unsigned char* message, int messageLength,
               unsigned char* out);
  // DES-CBC without padding of a whole number of blocks; the bytes
  // written, or -1.
  int (*desCbc)(bool encrypt, const unsigned char* key, const unsigned char* iv, const unsigned char* in, int length,
                unsigned char* out);
  // IDEA in CFB mode with 64-bit feedback, any length.
  bool (*ideaCfb)(bool encrypt, const unsigned char* key, const unsigned char* iv, const unsigned char* in, int length,
                  unsigned char* out);
  bool (*randomBytes)(unsigned char* out, std::size_t length);
  // Compares secrets in a time that does not depend on where they differ.
  bool (*sameBytes)(const unsigned char* a, const unsigned char* b, std::size_t length);
};

// One load of the module: its functions, or why there are none.
class CryptoModule {
 public:
  explicit CryptoModule(const std::string& path);
  CryptoModule(const CryptoModule&) = delete;
  CryptoModule& operator=(const CryptoModule&) = delete;

  // Null when the module could not be loaded.
  const CryptoFunctions* functions() const { return functions_; }
  // Empty when loaded; otherwise a sentence that names the module and the
  // loader's reason.
  const std::string& error() const { return error_; }

 private:
  const CryptoFunctions* functions_ = nullptr;
  std::string error_;
};

// The module beside the program, loaded on the first call and kept to the
// end. When it cannot be loaded, its error goes once to the standard error
// and every use of a key, digest or cipher fails with a USM status.
const CryptoModule& cryptoModule();

// The module's one exported name.
extern "C" const CryptoFunctions* ksw_crypto_functions();
