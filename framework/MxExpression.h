#pragma once
#include <string>
#include <string_view>

// The text evaluator of derived values and row filters. Arithmetic works
// on numbers read from text ("NOW" is the current date-time as a number of
// days), conditions compare texts character by character.

// Evaluates + - * / and parentheses; "+" and "-" bind loosest and group to
// the right, the left operand of "*" and "/" is read as a plain number.
// Division by zero and results beyond the range of a double raise
// "Bad SNMP syntax in the expression!" (-513).
double EvalArithmetic(std::string_view text);

// Evaluates | & ! and parentheses over comparisons; a "|", "&" or "(" that
// lies inside the first pair of double quotes is not an operator.
bool EvalCondition(std::string_view text);

// One comparison "left op right" with op one of <> >= <= > < =, or the
// words true and false; anything else raises " Bad logic operand!" (-1).
bool CompareOperands(std::string_view text);

// The first operator of the NULL-ended table that occurs in the text
// splits it at its first occurrence; returns its table index, or -1 and
// leaves left and right unchanged.
int FindOperator(const char* const* operators, std::string_view text, std::string& left, std::string& right);

// A text that begins and ends with a double quote loses both ("\"" alone
// becomes empty); any other text is returned unchanged.
std::string StripQuotes(std::string_view text);

// Replaces every occurrence of find, scanning on after each replacement;
// an empty find leaves the text unchanged.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);
