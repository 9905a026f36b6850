#include "vcl/detail/TextWidths.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

namespace vcl::detail {

namespace {

// The letters whose shaping in a text changes their advances at most by
// pairs of neighbours: Latin-1's printable ones but the soft hyphen, which
// shows only where a line breaks.
constexpr char16_t FirstLetter = 0x20;
constexpr size_t Letters = 0x100 - FirstLetter;
constexpr char16_t SoftHyphen = 0xAD;
bool boundable(char16_t letter) {
  return (letter >= FirstLetter && letter < 0x7F) || (letter >= 0xA0 && letter <= 0xFF && letter != SoftHyphen);
}
constexpr float Unknown = -1;

// The widths measured in one font: the advances and the whole pixels apart,
// as the two metrics round differently; the advances of single letters,
// and what shaping a pair of them adds to their advances (a table of every
// pair, made when a text is first bounded in the font). The advances are
// whole 64ths of a pixel, exact as floats.
struct FontWidths {
  QFont font;
  QHash<QString, qreal> advances;
  QHash<QString, int> widths;
  std::array<float, Letters> letters;
  std::vector<float> pairsWiden;

  explicit FontWidths(const QFont& of) : font(of) { letters.fill(Unknown); }

  float letter(char16_t c) {
    float& advance = letters[c - FirstLetter];
    if (advance == Unknown) advance = static_cast<float>(QFontMetricsF(font).horizontalAdvance(QString(QChar(c))));
    return advance;
  }
  float pairWidens(char16_t first, char16_t second) {
    if (pairsWiden.empty()) pairsWiden.assign(Letters * Letters, Unknown);
    float& widens = pairsWiden[(first - FirstLetter) * Letters + (second - FirstLetter)];
    if (widens == Unknown) {
      const QChar pair[] = {QChar(first), QChar(second)};
      const qreal shaped = QFontMetricsF(font).horizontalAdvance(QString(pair, 2));
      widens = static_cast<float>(std::max<qreal>(0, shaped - letter(first) - letter(second)));
    }
    return widens;
  }
};

// The program shows its lists in a few fonts.
FontWidths& widthsIn(const QFont& font) {
  constexpr size_t KeptFonts = 16;
  static std::vector<FontWidths> fonts;
  for (FontWidths& known : fonts)
    if (known.font == font) return known;
  if (fonts.size() >= KeptFonts) fonts.clear();
  fonts.emplace_back(font);
  return fonts.back();
}

template <class Width, class Measure>
Width kept(QHash<QString, Width>& known, const QString& text, Measure measure) {
  // Captions and short cells are kept; a cell of octets in hex or a port
  // list is measured again rather than held as a key. The bound is one no
  // window's lists reach: beyond it the widths start afresh.
  constexpr qsizetype LongestKeptText = 256;
  constexpr qsizetype KeptTextsPerFont = 4096;
  if (text.size() > LongestKeptText) return measure();
  const auto found = known.constFind(text);
  if (found != known.cend()) return *found;
  if (known.size() >= KeptTextsPerFont) known.clear();
  return *known.insert(text, measure());
}

}  // namespace

qreal textAdvance(const QFont& font, const QString& text) {
  return kept(widthsIn(font).advances, text, [&] { return QFontMetricsF(font).horizontalAdvance(text); });
}

int textWidth(const QFont& font, const QString& text) {
  return kept(widthsIn(font).widths, text, [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

bool surelyFits(const QFont& font, const QString& text, qreal width) {
  // The advances are sums of fractions of a pixel in 64ths, exact as
  // reals: the bound is the shaped advance where no pair widens.
  // A longer text (a port list, octets in hex) is mostly one of a few
  // alike in its column: found among the kept widths in less than its
  // letters take to add up.
  constexpr qsizetype LongestBoundedText = 64;
  if (text.size() > LongestBoundedText) return false;
  FontWidths& widths = widthsIn(font);
  qreal bound = 0;
  char16_t before = 0;
  for (const QChar c : text) {
    const char16_t letter = c.unicode();
    if (!boundable(letter)) return false;
    bound += widths.letter(letter);
    if (before != 0) bound += widths.pairWidens(before, letter);
    if (bound > width) return false;
    before = letter;
  }
  return true;
}

}  // namespace vcl::detail
