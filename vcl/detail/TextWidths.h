#pragma once
// The widths of texts in a font, each measured once for the program: a
// list measures its captions and cells at every fit of its columns, and
// every window that is opened again makes its lists anew with the same
// captions in the same font. Shaping a text is nearly all of measuring it.
// Texts longer than a caption or a short cell are measured each time.

#include <QFont>
#include <QString>

namespace vcl::detail {

// The text's advance as QFontMetricsF(font) gives it.
qreal textAdvance(const QFont& font, const QString& text);

// The text's width in whole pixels as QFontMetrics(font) gives it.
int textWidth(const QFont& font, const QString& text);

// Whether the text's advance, as textAdvance gives it, is surely at most
// `width`, told without shaping the text: true only where it is. A text of
// Latin letters, digits and signs is bounded by its letters' advances and,
// for each pair of neighbours, what shaping the pair adds to them (kerning
// apart, a ligature); each letter and each pair is shaped once for the
// program. Any other text (another script, combining marks, controls) or
// one longer than a name or an address is never told to fit: it is to be
// measured.
bool surelyFits(const QFont& font, const QString& text, qreal width);

}  // namespace vcl::detail
