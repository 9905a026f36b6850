#pragma once
#include <string>

#include "framework/MxSNMPVarList.h"

// Expressions over the variables of a list, referred to by position as
// marker + number ("$3"). A request's ExpandVarRefs, EvalDerived and
// FilterRow operations are these functions applied to its list.

// Replaces every marker + number by variable n's value (mapped back
// through its option list) in the form its syntax gives to expressions:
// 1 and 0 for booleans, numbers as they are, tick counts for time ticks,
// day numbers for date-times, and any other value in double quotes when
// quoting is asked for. The text is expanded in one pass: inserted values
// are never expanded again. "(NULL)" raises "Null value in the
// expression!" (-512), a value without a form "Bad SNMP syntax in the
// expression!" (-513), a reference beyond the list the common "out of
// range" error.
std::string ExpandVarRefs(const MxSNMPVarList& list, const std::string& expression, bool quoteStrings,
                          const std::string& marker);

// Computes variable index's value from its get expression (after a read)
// or its set expression (before a write); nothing happens without one. A
// result that the variable's syntax cannot hold raises -513.
void EvalDerived(MxSNMPVarList& list, int index, bool afterRead);

// Whether a row passes the condition over "$n" references; an empty
// condition passes every row.
bool FilterRow(const MxSNMPVarList& list, const std::string& condition);
