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

}  // namespace vcl::detail
