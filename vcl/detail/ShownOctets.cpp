#include "vcl/detail/ShownOctets.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "vcl/Controls.h"

namespace vcl::detail {

namespace {

// Windows-1252 for the octets 80 to 9F; the five it leaves out stay their C1 controls.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t windows1252(unsigned char octet) {
  return octet >= 0x80 && octet < 0xA0 ? kWindows1252High[octet - 0x80] : octet;
}

bool isContinuation(unsigned char octet) { return (octet & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at` (overlong forms,
// surrogates and code points above U+10FFFF are none) and its code point;
// 0 where there is none.
std::size_t utf8Sequence(const std::string& octets, std::size_t at, char32_t& code) {
  const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(octets[at + i]); };
  const unsigned char lead = octet(0);
  std::size_t length = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead < 0xE0) length = 2;
  if (lead >= 0xE0 && lead < 0xF0) length = 3;
  if (lead >= 0xF0 && lead < 0xF5) length = 4;
  if (length == 0 || at + length > octets.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if (!isContinuation(octet(i))) return 0;
  const unsigned char second = octet(1);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second >= 0x90))
    return 0;
  code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (octet(i) & 0x3F);
  return length;
}

void append(ShownOctets& shown, char32_t code, std::size_t start) {
  if (QChar::requiresSurrogates(code)) {
    shown.text += QChar(QChar::highSurrogate(code));
    shown.text += QChar(QChar::lowSurrogate(code));
    shown.starts.insert(shown.starts.end(), 2, start);
    return;
  }
  shown.text += QChar(static_cast<char16_t>(code));
  shown.starts.push_back(start);
}

// Octets that hold a control other than a tab or a line break are no
// text of any character set: a value of them shows in hexadecimal.
bool isBinary(const std::string& octets) {
  return std::any_of(octets.begin(), octets.end(), [](char c) {
    const auto octet = static_cast<unsigned char>(c);
    return (octet < 0x20 && octet != '\t' && octet != '\n' && octet != '\r') || octet == 0x7F;
  });
}

// Two upper-case hexadecimal digits per octet, both standing for it.
void showHex(const std::string& octets, ShownOctets& shown) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (std::size_t at = 0; at < octets.size(); ++at) {
    const auto octet = static_cast<unsigned char>(octets[at]);
    shown.text += QChar(kDigits[octet >> 4]);
    shown.text += QChar(kDigits[octet & 0x0F]);
    shown.starts.insert(shown.starts.end(), 2, at);
  }
}

// Printable ASCII, which shows as itself, one character per octet.
bool isPlainAscii(const std::string& octets) {
  return std::all_of(octets.begin(), octets.end(), [](char octet) { return octet >= 0x20 && octet < 0x7F; });
}

// Whole Shift-JIS text, one character per lead octet and its trail or per
// single octet; false where some octets are no Shift-JIS.
bool showShiftJis(const std::string& octets, ShownOctets& shown) {
  QString text;
  if (!decodeShiftJis(octets, text)) return false;
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < octets.size();) {
    starts.push_back(at);
    const auto lead = static_cast<unsigned char>(octets[at]);
    at += (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
  }
  if (starts.size() != static_cast<std::size_t>(text.size())) return false;
  for (std::size_t i = 0; i < starts.size(); ++i) append(shown, text[static_cast<qsizetype>(i)].unicode(), starts[i]);
  return true;
}

std::string convert(const char* to, const char* from, const std::string& input, bool strict, bool& complete) {
  complete = true;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    complete = false;
    return input;
  }
  std::string out(input.size() * 4 + 8, '\0');
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
    if (errno != EILSEQ && errno != EINVAL) break;
    complete = false;
    if (strict) break;
    // An octet without a counterpart becomes "?".
    *outPtr++ = '?';
    --outLeft;
    ++in;
    --inLeft;
  }
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

bool decodeShiftJis(const std::string& octets, QString& text) {
  bool complete = false;
  const std::string utf8 = convert("UTF-8", "CP932", octets, true, complete);
  if (!complete) return false;
  text = QString::fromStdString(utf8);
  return true;
}

std::string encodeFor(const TControl* control, const QString& text) {
  if (control->Font()->Charset() != SHIFTJIS_CHARSET) return text.toStdString();
  bool complete = false;
  return convert("CP932", "UTF-8", text.toStdString(), false, complete);
}

ShownOctets showOctets(const TControl* control, const std::string& octets, bool value) {
  ShownOctets shown;
  if (value && isBinary(octets)) {
    showHex(octets, shown);
  } else if (!control || control->Font()->Charset() != SHIFTJIS_CHARSET || !showShiftJis(octets, shown)) {
    shown = {};
    shown.text.reserve(static_cast<qsizetype>(octets.size()));
    shown.starts.reserve(octets.size() + 1);
    for (std::size_t at = 0; at < octets.size();) {
      char32_t code = 0;
      std::size_t length = utf8Sequence(octets, at, code);
      if (length == 0) {
        code = windows1252(static_cast<unsigned char>(octets[at]));
        length = 1;
      }
      append(shown, code, at);
      at += length;
    }
  }
  shown.starts.push_back(octets.size());
  return shown;
}

QString showValue(const TControl* control, const std::string& octets) {
  // The common case, without the octets' places that only a change needs.
  if ((!control || control->Font()->Charset() != SHIFTJIS_CHARSET) && isPlainAscii(octets))
    return QString::fromLatin1(octets.data(), static_cast<qsizetype>(octets.size()));
  return showOctets(control, octets, true).text;
}

std::string takeValue(const TControl* control, const std::string& held, const QString& shown) {
  const ShownOctets was = showOctets(control, held, true);
  if (shown == was.text) return held;
  const qsizetype before = was.text.size();
  const qsizetype after = shown.size();
  qsizetype head = 0;
  while (head < before && head < after && was.text[head] == shown[head]) ++head;
  // A cut never parts a surrogate pair.
  if (head > 0 && was.text[head - 1].isHighSurrogate()) --head;
  qsizetype tail = 0;
  while (tail < std::min(before, after) - head && was.text[before - 1 - tail] == shown[after - 1 - tail]) ++tail;
  if (tail > 0 && was.text[before - tail].isLowSurrogate()) --tail;
  const std::size_t headEnd = was.starts[static_cast<std::size_t>(head)];
  const std::size_t tailStart = was.starts[static_cast<std::size_t>(before - tail)];
  return held.substr(0, headEnd) + encodeFor(control, shown.mid(head, after - tail - head)) + held.substr(tailStart);
}

}  // namespace vcl::detail
