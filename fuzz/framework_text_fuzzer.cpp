// Feeds arbitrary texts to the framework's readers of agent data and
// expressions: row instances into index columns of every syntax, the
// condition and arithmetic evaluators, and port-list texts. Framework
// errors are expected; anything else (a crash, a sanitizer report, a hang)
// is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/MxException.h"
#include "framework/MxExpression.h"
#include "framework/MxIndexCoding.h"
#include "framework/MxPortList.h"

namespace {

constexpr int32_t Syntaxes[] = {1, 2, 3, 4, 5, 6, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 81};

template <class F>
void Guarded(F f) {
  try {
    f();
  } catch (const MxException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int32_t syntax = Syntaxes[data[0] % std::size(Syntaxes)];
  const int32_t access = data[1] & 1 ? ACC_NOTACCESS | ACC_IMPLIED : ACC_NOTACCESS;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

  const MxSNMPVarDef table[] = {
      {"1.3.6.1.4.1.1", "a", syntax, ACC_NOTACCESS, nullptr}, {"1.3.6.1.4.1.2", "b", syntax, access, nullptr}, {}};
  MxSNMPVarList list(table, MVT_FMV, 2);
  Guarded([&] {
    SetRowInstance(list, text);
    BuildInstance(list);
  });
  *list.GetVar(0)->Value = text;
  Guarded([&] { BuildInstance(list); });

  Guarded([&] { EvalCondition(text); });
  Guarded([&] { EvalArithmetic(text); });
  std::string bits;
  if (RangesToBitList(text, std::string(192, '0'), bits)) BitListToRanges(bits, true);
  return 0;
}
