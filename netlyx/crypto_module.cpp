#include "netlyx/crypto_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

namespace {

constexpr const char* kCryptoModule = "ksw7430-crypto.so";

std::string besideProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (program.parent_path() / kCryptoModule).string();
}

// Runs once: a program without the module says so where its user sees it
// when started from a terminal; each v3 request then fails with a status.
const CryptoModule& loadBesideProgram() {
  static const CryptoModule module(besideProgram());
  if (!module.error().empty()) std::fprintf(stderr, "%s\n", module.error().c_str());
  return module;
}

}  // namespace

CryptoModule::CryptoModule(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto find =
      handle ? reinterpret_cast<const CryptoFunctions* (*)()>(dlsym(handle, "ksw_crypto_functions")) : nullptr;
  if (find) functions_ = find();
  if (functions_) return;
  const char* reason = dlerror();
  error_ = "SNMPv3 authentication and privacy are unavailable: " + path + " could not be loaded (" +
           (reason ? reason : "it gave no functions") + ").";
  if (handle) dlclose(handle);
}

const CryptoModule& cryptoModule() {
  static const CryptoModule& module = loadBesideProgram();
  return module;
}
