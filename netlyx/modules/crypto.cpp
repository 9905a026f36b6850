// The digests and ciphers of the user-based security model over libcrypto
// and libgcrypt, built as a module of its own (see netlyx/crypto_module.h);
// it exports ksw_crypto_functions() alone and uses nothing of the program.

#include <gcrypt.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "netlyx/auth_priv.h"
#include "netlyx/crypto_module.h"
#include "netlyx/v3status.h"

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

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

bool passwordToKu(int authProtocol, const unsigned char* password, int passwordLength, unsigned char* ku) {
  const EVP_MD* md = crypto().digest(authProtocol);
  if (!md || !password || passwordLength <= 0) return false;
  // One chunk that repeats the password a whole number of times and is a
  // whole number of 64-byte blocks, hashed over and over: the stream is the
  // same as feeding the repeated password block by block. A password long
  // enough to make that chunk exceed the stream gives the stream in one
  // chunk.
  const int chunkLength = passwordLength >= kPasswordStreamLength / 64 ? kPasswordStreamLength : 64 * passwordLength;
  std::vector<unsigned char> chunk(static_cast<size_t>(chunkLength));
  for (int i = 0; i < chunkLength; ++i) chunk[static_cast<size_t>(i)] = password[i % passwordLength];

  DigestContext ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  bool ok = ctx && EVP_DigestInit_ex(ctx.get(), md, nullptr) == 1;
  for (int done = 0; ok && done < kPasswordStreamLength; done += chunkLength) {
    const int take = std::min(chunkLength, kPasswordStreamLength - done);
    ok = EVP_DigestUpdate(ctx.get(), chunk.data(), static_cast<size_t>(take)) == 1;
  }
  ok = ok && EVP_DigestFinal_ex(ctx.get(), ku, nullptr) == 1;
  OPENSSL_cleanse(chunk.data(), chunk.size());
  return ok;
}

bool digest(int authProtocol, std::span<const std::span<const unsigned char>> parts, unsigned char* out) {
  const EVP_MD* md = crypto().digest(authProtocol);
  DigestContext ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  bool ok = md && ctx && EVP_DigestInit_ex(ctx.get(), md, nullptr) == 1;
  for (const auto& part : parts)
    ok = ok && (part.empty() || EVP_DigestUpdate(ctx.get(), part.data(), part.size()) == 1);
  return ok && EVP_DigestFinal_ex(ctx.get(), out, nullptr) == 1;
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
    OPENSSL_cleanse(entry.key, sizeof entry.key);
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

bool hmac(int authProtocol, const unsigned char* key, const unsigned char* message, int messageLength,
          unsigned char* out) {
  const EVP_MD* md = crypto().digest(authProtocol);
  if (!md) return false;
  thread_local KeyedContexts<EVP_MAC_CTX, EVP_MAC_CTX_free> macs;
  const int keyLength = EVP_MD_get_size(md);
  EVP_MAC_CTX* ctx = macs.find(authProtocol, key, keyLength, [&] { return keyedHmac(md, key, keyLength); });
  size_t length = 0;
  // Initialising without a key starts again from the kept key's state.
  const bool ok = ctx && EVP_MAC_init(ctx, nullptr, 0, nullptr) == 1 &&
                  EVP_MAC_update(ctx, message, static_cast<size_t>(messageLength)) == 1 &&
                  EVP_MAC_final(ctx, out, &length, EVP_MAX_MD_SIZE) == 1 && length == static_cast<size_t>(keyLength);
  if (!ok && ctx) macs.forget(ctx);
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

// libgcrypt's CFB feeds back a whole block and uses the leading keystream
// bytes for a short last block.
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

const CryptoFunctions Functions{
    .passwordToKu = passwordToKu,
    .digest = digest,
    .hmac = hmac,
    .desCbc = desCbc,
    .ideaCfb = ideaCfb,
    .randomBytes = [](unsigned char* out,
                      std::size_t length) { return RAND_bytes_ex(crypto().context(), out, length, 0) == 1; },
    .sameBytes = [](const unsigned char* a, const unsigned char* b,
                    std::size_t length) { return CRYPTO_memcmp(a, b, length) == 0; },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const CryptoFunctions* ksw_crypto_functions() { return &Functions; }
