#pragma once
#include <string>

#include "framework/MxSNMPVarDef.h"

// Whether two values of a variable, as a write carries them, hold the same
// for the switch. A port list is the same where it names the same ports and
// a bits value where it sets the same bits, whatever zero octets an agent
// left off its end or a picker added; a value not read is the same only
// as itself, as is every value of another syntax.
bool SameWrittenValue(const MxSNMPVarDef& var, const std::string& value, const std::string& other);
