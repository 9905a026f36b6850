#pragma once
#include <string>

class TControl;

// The words the window shows for a field: the caption of the label that
// names the control as its focus control, else of the nearest label or
// captioned check box on the control's line to its left; without a
// trailing colon, empty when there is none. A message about the field's
// value names the field by them.
std::string FieldCaption(const TControl& control);

// A message about the value in a field, naming the field by its caption
// (by the given name where the window shows none): "Port: Bad value ...".
std::string FieldMessage(const TControl& field, const std::string& name, const std::string& message);
