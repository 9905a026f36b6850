#pragma once
// Objects that a window shows in controls of its own rather than in bound
// ones, and writes from what those controls show: each a field for the
// scenario rules, whose value is made from the controls the user sees.

#include <vector>

#include "TypedFields.h"

class MxSNMPRequest2Edits;
class TForm;

namespace apptest {

// The composed fields of the binders' objects that the view shows.
std::vector<TypedField> ComposedFieldsOf(const std::vector<MxSNMPRequest2Edits*>& binders, const TForm& view);

} // namespace apptest
