#include "framework/MxVarExpressions.h"

#include <cmath>
#include <optional>

#include "framework/MxDateNumber.h"
#include "framework/MxException.h"
#include "framework/MxExpression.h"
#include "framework/MxOptionList.h"
#include "framework/MxText.h"
#include "netlyx/ctr64.h"
#include "netlyx/timetick.h"

namespace {

[[noreturn]] void BadSyntax() { ThrowFrameworkError(MXE_BAD_SYNTAX_IN_EXPRESSION); }

std::string Replacement(const MxSNMPVarDef& var, bool quoteStrings) {
    std::string text = var.Options ? var.Options->TextToValue(*var.Value) : *var.Value;
    if (text == NullValueText)
        ThrowFrameworkError(MXE_NULL_IN_EXPRESSION);
    switch (var.Syntax) {
    case SYN_BOOLEAN:
    case SYN_BOOL8:
    case SYN_BOOL16:
        return text == "true" ? "1" : "0";
    case SYN_INTEGER:
    case SYN_COUNTER:
    case SYN_GUAGE:
    case SYN_COUNTER64:
    case SYN_UINTEGER:
    case SYN_DOUBLE:
    case SYN_INT8:
    case SYN_UINT8:
    case SYN_INT16:
    case SYN_UINT16:
        return text;
    case SYN_TIMETICKS:
        return std::to_string(TimeTicks::parse_text(text.c_str()));
    case SYN_BCDATETIME: {
        std::optional<double> number = ParseDateNumber(text);
        if (!number)
            BadSyntax();
        return FormatGeneral(*number);
    }
    default:
        if (!quoteStrings)
            BadSyntax();
        return "\"" + text + "\"";
    }
}

// x truncated towards zero, which must lie within [low, high].
double Truncated(double x, double low, double high) {
    double whole = std::trunc(x);
    if (!(whole >= low && whole <= high))
        BadSyntax();
    return whole;
}

std::string DerivedText(int32_t syntax, double x) {
    switch (syntax) {
    case SYN_BOOLEAN:
        return x != 0 ? "true" : "false";
    case SYN_INTEGER:
        return std::to_string(static_cast<int32_t>(Truncated(x, -2147483648.0, 2147483647.0)));
    case SYN_COUNTER:
    case SYN_GUAGE:
    case SYN_UINTEGER:
        return std::to_string(static_cast<uint32_t>(Truncated(x, 0, 4294967295.0)));
    case SYN_TIMETICKS:
        return TimeTicks(static_cast<unsigned long>(Truncated(x, 0, 4294967295.0))).get_printable();
    case SYN_COUNTER64: {
        // The largest double below 2^64 is the largest value a counter takes.
        auto value = static_cast<uint64_t>(Truncated(x, 0, 18446744073709549568.0));
        return Counter64(static_cast<uint32_t>(value >> 32), static_cast<uint32_t>(value)).get_printable();
    }
    case SYN_DOUBLE:
        return FormatGeneral(x);
    case SYN_BCDATETIME: {
        std::optional<std::string> text = FormatDateNumber(x);
        if (!text)
            BadSyntax();
        return *text;
    }
    default:
        BadSyntax();
    }
}

} // namespace

std::string ExpandVarRefs(const MxSNMPVarList& list, const std::string& expression, bool quoteStrings,
                          const std::string& marker) {
    if (marker.empty())
        return expression;
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = expression.find(marker, from)) != std::string::npos;) {
        result.append(expression, from, at - from);
        std::size_t pos = at + marker.size();
        int64_t n = 0;
        for (; pos < expression.size() && expression[pos] >= '0' && expression[pos] <= '9'; ++pos)
            if (n <= list.GetCount())
                n = n * 10 + (expression[pos] - '0');
        if (n >= list.GetCount())
            ThrowCommonError(MXC_OUT_OF_RANGE);
        result += Replacement(*list.GetVar(static_cast<int>(n)), quoteStrings);
        from = pos;
    }
    result.append(expression, from, std::string::npos);
    return result;
}

void EvalDerived(MxSNMPVarList& list, int index, bool afterRead) {
    MxSNMPVarDef& var = *list.GetVar(index);
    const char* expression = afterRead ? var.GetExpression : var.SetExpression;
    if (!expression)
        return;
    double x = EvalArithmetic(ExpandVarRefs(list, expression, false, "$"));
    std::string text = DerivedText(var.Syntax, x);
    *var.Value = var.Options ? var.Options->ValueToText(text) : text;
}

bool FilterRow(const MxSNMPVarList& list, const std::string& condition) {
    if (condition.empty())
        return true;
    return EvalCondition(ExpandVarRefs(list, condition, true, "$"));
}
