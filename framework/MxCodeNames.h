#pragma once
#include "framework/MxOptionList.h"

// The names of the framework's code numbers, as integer option lists that
// ignore case: item types (SVT_SV ...), syntax codes (integer, octetstr ...)
// and access flags (notaccess, readonly ...).
extern const MxOptionList ItemTypeNames;
extern const MxOptionList SyntaxNames;
extern const MxOptionList AccessNames;
