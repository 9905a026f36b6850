#pragma once
// Texts are octets: what an agent holds may be UTF-8, Shift-JIS, Latin-1 or
// no text at all. A control shows them as characters without losing any
// octet, and gives back the octets it was given where the user left them.

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

class TControl;

namespace vcl::detail {

// The characters shown for some octets and the octets each one stands for.
struct ShownOctets {
  QString text;
  // starts[i]: the first octet of the character at i; starts[text.size()]
  // is the octet count. Both halves of a surrogate pair start at one octet.
  std::vector<std::size_t> starts;
};

// How octets show: Shift-JIS in a control whose font charset is 128 where
// all of them are Shift-JIS, otherwise each UTF-8 sequence as its character
// and every other octet as its Windows-1252 character (one that code page
// leaves out as its C1 control), so that no two octet strings look alike.
// A `value` (what edits, combo boxes and list cells hold) whose octets
// hold a control other than a tab or a line break is no text: it shows as
// two upper-case hexadecimal digits per octet.
ShownOctets showOctets(const TControl* control, const std::string& octets, bool value);

// A value's octets as an edit, a combo box or a list cell shows them.
QString showValue(const TControl* control, const std::string& octets);

// The octets of what the control shows now, `held` being the octets the
// program last put in: those octets where the text shows them unchanged,
// and what the user changed between them in the control's character set.
std::string takeValue(const TControl* control, const std::string& held, const QString& shown);

// Text in the control's character set: Shift-JIS for charset 128 (a
// character it lacks becomes "?"), otherwise UTF-8.
std::string encodeFor(const TControl* control, const QString& text);

// Shift-JIS (code page 932) octets as text; false when an octet sequence is
// no Shift-JIS character.
bool decodeShiftJis(const std::string& octets, QString& text);

}  // namespace vcl::detail
