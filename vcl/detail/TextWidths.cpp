#include "vcl/detail/TextWidths.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <vector>

namespace vcl::detail {

namespace {

// The widths measured in one font: the advances and the whole pixels apart,
// as the two metrics round differently.
struct FontWidths {
  QFont font;
  QHash<QString, qreal> advances;
  QHash<QString, int> widths;
};

// The program shows its lists in a few fonts.
FontWidths& widthsIn(const QFont& font) {
  constexpr size_t KeptFonts = 16;
  static std::vector<FontWidths> fonts;
  for (FontWidths& known : fonts)
    if (known.font == font) return known;
  if (fonts.size() >= KeptFonts) fonts.clear();
  fonts.push_back({font, {}, {}});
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

}  // namespace vcl::detail
