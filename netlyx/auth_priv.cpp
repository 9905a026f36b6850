#include "netlyx/auth_priv.h"

#include "netlyx/v3status.h"

#include <gcrypt.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// libcrypto objects fetched once from a private library context that holds
// the default provider and the legacy one (single DES lives there); the
// process-wide context is left untouched.
class Crypto {
 public:
  Crypto() {
    ctx_ = OSSL_LIB_CTX_new();
    defaultProvider_ = OSSL_PROVIDER_load(ctx_, "default");
    legacyProvider_ = OSSL_PROVIDER_load(ctx_, "legacy");
    md5_ = EVP_MD_fetch(ctx_, "MD5", nullptr);
    sha1_ = EVP_MD_fetch(ctx_, "SHA1", nullptr);
    desCbc_ = EVP_CIPHER_fetch(ctx_, "DES-CBC", nullptr);
    hmac_ = EVP_MAC_fetch(ctx_, "HMAC", nullptr);
    gcry_check_version(nullptr);
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
  }
  ~Crypto() {
    EVP_MAC_free(hmac_);
    EVP_CIPHER_free(desCbc_);
    EVP_MD_free(sha1_);
    EVP_MD_free(md5_);
    OSSL_PROVIDER_unload(legacyProvider_);
    OSSL_PROVIDER_unload(defaultProvider_);
    OSSL_LIB_CTX_free(ctx_);
  }
  Crypto(const Crypto&) = delete;
  Crypto& operator=(const Crypto&) = delete;

  const EVP_MD* digest(int authProtocol) const {
    if (authProtocol == SNMP_AUTHPROTOCOL_HMACMD5) return md5_;
    if (authProtocol == SNMP_AUTHPROTOCOL_HMACSHA) return sha1_;
    return nullptr;
  }
  const EVP_CIPHER* desCbc() const { return desCbc_; }
  EVP_MAC* hmac() const { return hmac_; }
  OSSL_LIB_CTX* context() const { return ctx_; }

 private:
  OSSL_LIB_CTX* ctx_ = nullptr;
  OSSL_PROVIDER* defaultProvider_ = nullptr;
  OSSL_PROVIDER* legacyProvider_ = nullptr;
  EVP_MD* md5_ = nullptr;
  EVP_MD* sha1_ = nullptr;
  EVP_CIPHER* desCbc_ = nullptr;
  EVP_MAC* hmac_ = nullptr;
};

const Crypto& crypto() {
  static const Crypto instance;
  return instance;
}

constexpr int kPasswordStreamLength = 1048576;
constexpr int kBlock = 8;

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

// Ku: the digest of 1 MiB of the password repeated, as long as the digest.
bool hashPassword(const EVP_MD* md, const unsigned char* password, int passwordLength, unsigned char* ku,
                  unsigned int* kuLength) {
  if (!md || !password || passwordLength <= 0) return false;
  // One chunk that repeats the password a whole number of times and is a
  // whole number of 64-byte blocks, hashed over and over: the stream is the
  // same as feeding the repeated password block by block. A password long
  // enough to make that chunk exceed the stream gives the stream in one
  // chunk.
  const int chunkLength = passwordLength >= kPasswordStreamLength / 64 ? kPasswordStreamLength : 64 * passwordLength;
  std::vector<unsigned char> chunk(static_cast<size_t>(chunkLength));
  for (int i = 0; i < chunkLength; ++i) chunk[static_cast<size_t>(i)] = password[i % passwordLength];

  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  bool ok = ctx && EVP_DigestInit_ex(ctx.get(), md, nullptr) == 1;
  for (int done = 0; ok && done < kPasswordStreamLength; done += chunkLength) {
    const int take = std::min(chunkLength, kPasswordStreamLength - done);
    ok = EVP_DigestUpdate(ctx.get(), chunk.data(), static_cast<size_t>(take)) == 1;
  }
  ok = ok && EVP_DigestFinal_ex(ctx.get(), ku, kuLength) == 1;
  apCleanse(chunk.data(), chunk.size());
  return ok;
}

int hashPasswordAndLocalise(const EVP_MD* md, const unsigned char* password, int passwordLength,
                            const unsigned char* engineID, int engineIDLength, unsigned char* key) {
  if (engineIDLength < 0 || engineIDLength > AP_MAX_ENGINE_ID_LENGTH || (engineIDLength > 0 && !engineID))
    return SNMPv3_USM_ERROR;
  unsigned char ku[EVP_MAX_MD_SIZE];
  unsigned int kuLength = 0;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  const bool ok =
      hashPassword(md, password, passwordLength, ku, &kuLength) && ctx &&
      EVP_DigestInit_ex(ctx.get(), md, nullptr) == 1 && EVP_DigestUpdate(ctx.get(), ku, kuLength) == 1 &&
      (engineIDLength == 0 || EVP_DigestUpdate(ctx.get(), engineID, static_cast<size_t>(engineIDLength)) == 1) &&
      EVP_DigestUpdate(ctx.get(), ku, kuLength) == 1 && EVP_DigestFinal_ex(ctx.get(), key, nullptr) == 1;
  apCleanse(ku, sizeof ku);
  return ok ? SNMPv3_USM_OK : SNMPv3_USM_ERROR;
}

// Contexts set up for one key each, a few per thread (a context changes
// while in use). The messages of one user and engine then skip the key's
// set-up, which costs more than a short message's own MAC or cipher: the
// digests of HMAC's padded key, DES's key schedule. An entry answers only to
// the kind (protocol or direction) and the very key bytes it was set up with.
template <typename Context, void (*Free)(Context*)>
class KeyedContexts {
 public:
  KeyedContexts() = default;
  ~KeyedContexts() {
    for (Entry& entry : entries_) drop(entry);
  }
  KeyedContexts(const KeyedContexts&) = delete;
  KeyedContexts& operator=(const KeyedContexts&) = delete;

  // The context kept for the key, or a new one from `make` in place of the
  // oldest; null when `make` fails.
  template <typename Make>
  Context* find(int kind, const unsigned char* key, int keyLength, Make make) {
    for (Entry& entry : entries_)
      if (entry.context && entry.kind == kind && entry.keyLength == keyLength &&
          CRYPTO_memcmp(entry.key, key, static_cast<size_t>(keyLength)) == 0)
        return entry.context;
    Entry& entry = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    drop(entry);
    entry.context = make();
    if (entry.context) {
      entry.kind = kind;
      entry.keyLength = keyLength;
      std::memcpy(entry.key, key, static_cast<size_t>(keyLength));
    }
    return entry.context;
  }

  // Forgets a context whose use failed, so that it is set up afresh.
  void forget(Context* context) {
    for (Entry& entry : entries_)
      if (entry.context == context) drop(entry);
  }

 private:
  struct Entry {
    Context* context = nullptr;
    int kind = 0;
    int keyLength = 0;
    unsigned char key[AP_MAX_KEY_LENGTH] = {};
  };
  static void drop(Entry& entry) {
    if (entry.context) Free(entry.context);
    entry.context = nullptr;
    apCleanse(entry.key, sizeof entry.key);
  }

  std::array<Entry, 4> entries_;
  size_t next_ = 0;
};

EVP_MAC_CTX* keyedHmac(const EVP_MD* md, const unsigned char* key, int keyLength) {
  std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> ctx(EVP_MAC_CTX_new(crypto().hmac()), EVP_MAC_CTX_free);
  char digestName[16];
  std::strncpy(digestName, EVP_MD_get0_name(md), sizeof digestName - 1);
  digestName[sizeof digestName - 1] = '\0';
  const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
                               OSSL_PARAM_construct_end()};
  if (!ctx || EVP_MAC_init(ctx.get(), key, static_cast<size_t>(keyLength), params) != 1) return nullptr;
  return ctx.release();
}

// HMAC of the whole message with the 12 MAC bytes taken as zeros.
bool hmac96(int authProtocol, const unsigned char* key, unsigned char* message, int messageLength, unsigned char* mac,
            unsigned char* out) {
  const EVP_MD* md = crypto().digest(authProtocol);
  if (!md || !key || !message || !mac || messageLength < AP_MAC_LENGTH || mac < message ||
      mac + AP_MAC_LENGTH > message + messageLength)
    return false;
  std::memset(mac, 0, AP_MAC_LENGTH);
  thread_local KeyedContexts<EVP_MAC_CTX, EVP_MAC_CTX_free> macs;
  const int keyLength = apKeyLength(authProtocol);
  EVP_MAC_CTX* ctx = macs.find(authProtocol, key, keyLength, [&] { return keyedHmac(md, key, keyLength); });
  unsigned char full[EVP_MAX_MD_SIZE];
  size_t fullLength = 0;
  // Initialising without a key starts again from the kept key's state.
  const bool ok = ctx && EVP_MAC_init(ctx, nullptr, 0, nullptr) == 1 &&
                  EVP_MAC_update(ctx, message, static_cast<size_t>(messageLength)) == 1 &&
                  EVP_MAC_final(ctx, full, &fullLength, sizeof full) == 1 && fullLength >= AP_MAC_LENGTH;
  if (ok) std::memcpy(out, full, AP_MAC_LENGTH);
  if (!ok && ctx) macs.forget(ctx);
  apCleanse(full, sizeof full);
  return ok;
}

EVP_CIPHER_CTX* keyedDesCbc(bool encrypt, const unsigned char* key) {
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx || !crypto().desCbc() ||
      EVP_CipherInit_ex2(ctx.get(), crypto().desCbc(), key, nullptr, encrypt ? 1 : 0, nullptr) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
    return nullptr;
  return ctx.release();
}

int desCbc(bool encrypt, const unsigned char* key, const unsigned char* iv, const unsigned char* in, int length,
           unsigned char* out) {
  thread_local KeyedContexts<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> ciphers;
  EVP_CIPHER_CTX* ctx = ciphers.find(encrypt ? 1 : 0, key, kBlock, [&] { return keyedDesCbc(encrypt, key); });
  int outLength = 0;
  int finalLength = 0;
  // Without a cipher or key only the IV is set; the key schedule stays.
  const bool ok = ctx && EVP_CipherInit_ex2(ctx, nullptr, nullptr, iv, encrypt ? 1 : 0, nullptr) == 1 &&
                  EVP_CipherUpdate(ctx, out, &outLength, in, length) == 1 &&
                  EVP_CipherFinal_ex(ctx, out + outLength, &finalLength) == 1;
  if (!ok && ctx) ciphers.forget(ctx);
  return ok ? outLength + finalLength : -1;
}

// IDEA in CFB mode with 64-bit feedback: libgcrypt's CFB feeds back a whole
// block and uses the leading keystream bytes for a short last block.
bool ideaCfb(bool encrypt, const unsigned char* key, const unsigned char* iv, const unsigned char* in, int length,
             unsigned char* out) {
  crypto();
  gcry_cipher_hd_t handle = nullptr;
  if (gcry_cipher_open(&handle, GCRY_CIPHER_IDEA, GCRY_CIPHER_MODE_CFB, 0) != 0) return false;
  bool ok = gcry_cipher_setkey(handle, key, 16) == 0 && gcry_cipher_setiv(handle, iv, kBlock) == 0;
  if (ok && length > 0) {
    const auto n = static_cast<size_t>(length);
    ok = (encrypt ? gcry_cipher_encrypt(handle, out, n, in, n) : gcry_cipher_decrypt(handle, out, n, in, n)) == 0;
  }
  gcry_cipher_close(handle);  // libgcrypt wipes the key schedule
  return ok;
}

bool validCipherArgs(const unsigned char* key, const unsigned char* in, int length, const unsigned char* out,
                     const int* outLength, const unsigned char* salt) {
  return key && (in || length == 0) && length >= 0 && out && outLength && salt;
}

}  // namespace

void apCleanse(void* data, std::size_t length) {
  if (data && length) OPENSSL_cleanse(data, length);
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
  return hashPasswordAndLocalise(crypto().digest(SNMP_AUTHPROTOCOL_HMACMD5), password, passwordLength, engineID,
                                 engineIDLength, key);
}

int apPasswordToKeySHA(const unsigned char* password, unsigned int passwordLength, const unsigned char* engineID,
                       unsigned int engineIDLength, unsigned char* key) {
  if (passwordLength > static_cast<unsigned int>(kPasswordStreamLength) ||
      engineIDLength > static_cast<unsigned int>(AP_MAX_ENGINE_ID_LENGTH))
    return SNMPv3_USM_ERROR;
  return hashPasswordAndLocalise(crypto().digest(SNMP_AUTHPROTOCOL_HMACSHA), password, static_cast<int>(passwordLength),
                                 engineID, static_cast<int>(engineIDLength), key);
}

int apPasswordToKu(int authProtocol, const unsigned char* password, int passwordLength, unsigned char* ku) {
  const EVP_MD* md = crypto().digest(authProtocol);
  if (!md) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  unsigned int length = 0;
  return hashPassword(md, password, passwordLength, ku, &length) ? SNMPv3_USM_OK : SNMPv3_USM_ERROR;
}

int apPasswordToKey(int authProtocol, const unsigned char* password, int passwordLength, const unsigned char* engineID,
                    int engineIDLength, unsigned char* key) {
  const EVP_MD* md = crypto().digest(authProtocol);
  if (!md) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  return hashPasswordAndLocalise(md, password, passwordLength, engineID, engineIDLength, key);
}

int apAuthenticateOutgoingMsg(int authProtocol, const unsigned char* key, unsigned char* message, int messageLength,
                              unsigned char* mac) {
  if (!crypto().digest(authProtocol)) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  unsigned char computed[AP_MAC_LENGTH];
  if (!hmac96(authProtocol, key, message, messageLength, mac, computed)) return SNMPv3_USM_AUTHENTICATION_ERROR;
  std::memcpy(mac, computed, AP_MAC_LENGTH);
  return SNMPv3_USM_OK;
}

int apAuthenticateIncomingMsg(int authProtocol, const unsigned char* key, unsigned char* message, int messageLength,
                              unsigned char* mac) {
  if (!crypto().digest(authProtocol)) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  if (!mac || !message || mac < message || mac + AP_MAC_LENGTH > message + messageLength)
    return SNMPv3_USM_AUTHENTICATION_FAILURE;
  unsigned char received[AP_MAC_LENGTH];
  unsigned char computed[AP_MAC_LENGTH];
  std::memcpy(received, mac, AP_MAC_LENGTH);
  const bool ok = hmac96(authProtocol, key, message, messageLength, mac, computed);
  std::memcpy(mac, received, AP_MAC_LENGTH);
  if (!ok || CRYPTO_memcmp(received, computed, AP_MAC_LENGTH) != 0) return SNMPv3_USM_AUTHENTICATION_FAILURE;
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
  return length == 0 || (out && RAND_bytes_ex(crypto().context(), out, length, 0) == 1);
}

int apNewKey(const OctetStr& oldKey, const OctetStr& newKey, OctetStr& keyChange, int authProtocol) {
  const EVP_MD* md = crypto().digest(authProtocol);
  if (!md) return SNMPv3_USM_UNSUPPORTED_AUTHPROTOCOL;
  const auto digestLength = static_cast<unsigned long>(EVP_MD_get_size(md));
  if (oldKey.len() == 0 || newKey.len() > digestLength) return SNMPv3_USM_ERROR;
  const size_t randomLength = oldKey.len();
  std::vector<unsigned char> value(randomLength + newKey.len());
  unsigned char digest[EVP_MAX_MD_SIZE];
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  const bool ok = apRandomBytes(value.data(), randomLength) && ctx && EVP_DigestInit_ex(ctx.get(), md, nullptr) == 1 &&
                  EVP_DigestUpdate(ctx.get(), oldKey.data(), oldKey.len()) == 1 &&
                  EVP_DigestUpdate(ctx.get(), value.data(), randomLength) == 1 &&
                  EVP_DigestFinal_ex(ctx.get(), digest, nullptr) == 1;
  if (ok) {
    for (size_t i = 0; i < newKey.len(); ++i) value[randomLength + i] = newKey[static_cast<int>(i)] ^ digest[i];
    keyChange.set_data(value.data(), value.size());
  }
  apCleanse(digest, sizeof digest);
  return ok ? SNMPv3_USM_OK : SNMPv3_USM_ERROR;
}
