#include "framework/MxExpression.h"

#include <cmath>

#include "framework/MxDateNumber.h"
#include "framework/MxException.h"
#include "framework/MxText.h"

namespace {

constexpr std::size_t None = std::string_view::npos;

// The position of the ")" that closes the "(" at open, or None.
std::size_t MatchingParenthesis(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i;
    }
    return None;
}

double Checked(double value) {
    if (!std::isfinite(value))
        ThrowFrameworkError(MXE_BAD_SYNTAX_IN_EXPRESSION);
    return value;
}

double ReadNumber(std::string_view text) {
    if (SameTextNoCase(TrimText(text), "NOW"))
        return NowAsDateNumber();
    return LeadingDouble(text);
}

} // namespace

double EvalArithmetic(std::string_view text) {
    std::string current(text);
    for (;;) {
        std::size_t open = current.find('(');
        std::size_t close = open == None ? None : MatchingParenthesis(current, open);
        if (close == None)
            break;
        double inner = EvalArithmetic(std::string_view(current).substr(open + 1, close - open - 1));
        current = current.substr(0, open) + FormatGeneral(inner) + current.substr(close + 1);
    }
    std::string_view t(current);
    if (std::size_t plus = t.find('+'); plus != None)
        return Checked(EvalArithmetic(t.substr(0, plus)) + EvalArithmetic(t.substr(plus + 1)));
    if (std::size_t minus = t.find('-'); minus != None)
        return Checked(EvalArithmetic(t.substr(0, minus)) - EvalArithmetic(t.substr(minus + 1)));
    if (std::size_t times = t.find('*'); times != None)
        return Checked(ReadNumber(t.substr(0, times)) * EvalArithmetic(t.substr(times + 1)));
    if (std::size_t divide = t.find('/'); divide != None) {
        double divisor = EvalArithmetic(t.substr(divide + 1));
        if (divisor == 0)
            ThrowFrameworkError(MXE_BAD_SYNTAX_IN_EXPRESSION);
        return Checked(ReadNumber(t.substr(0, divide)) / divisor);
    }
    return Checked(ReadNumber(t));
}

bool EvalCondition(std::string_view text) {
    std::string current(text);
    for (;;) {
        std::string_view t(current);
        std::size_t quote = t.find('"');
        std::size_t endQuote = quote == None ? None : t.find('"', quote + 1);
        auto quoted = [&](std::size_t at) { return endQuote != None && at > quote && at < endQuote; };

        std::size_t open = t.find('(');
        std::size_t close = open == None ? None : MatchingParenthesis(t, open);
        if (close != None && !quoted(open) && !quoted(close)) {
            bool inner = EvalCondition(t.substr(open + 1, close - open - 1));
            current = current.substr(0, open) + (inner ? "true" : "false") + current.substr(close + 1);
            continue;
        }
        if (std::size_t bar = t.find('|'); bar != None && !quoted(bar))
            return EvalCondition(t.substr(0, bar)) || EvalCondition(t.substr(bar + 1));
        if (std::size_t amp = t.find('&'); amp != None && !quoted(amp))
            return EvalCondition(t.substr(0, amp)) && EvalCondition(t.substr(amp + 1));
        if (std::size_t bang = t.find('!'); bang != None && !quoted(bang))
            return !EvalCondition(t.substr(bang + 1));
        return CompareOperands(t);
    }
}

bool CompareOperands(std::string_view text) {
    static constexpr const char* Operators[] = {"<>", ">=", "<=", ">", "<", "=", nullptr};
    std::string left;
    std::string right;
    int op = FindOperator(Operators, text, left, right);
    if (op < 0) {
        std::string whole = TrimText(text);
        if (SameTextNoCase(whole, "true"))
            return true;
        if (SameTextNoCase(whole, "false"))
            return false;
        ThrowCommonError(MXC_BAD_LOGIC_OPERAND);
    }
    auto operand = [](const std::string& side) {
        std::string value = StripQuotes(TrimText(side));
        return SameTextNoCase(value, "NOW") ? FormatGeneral(NowAsDateNumber()) : value;
    };
    int order = operand(left).compare(operand(right));
    switch (op) {
    case 0:
        return order != 0;
    case 1:
        return order >= 0;
    case 2:
        return order <= 0;
    case 3:
        return order > 0;
    case 4:
        return order < 0;
    default:
        return order == 0;
    }
}

int FindOperator(const char* const* operators, std::string_view text, std::string& left, std::string& right) {
    for (int i = 0; operators && operators[i]; ++i) {
        std::size_t at = text.find(operators[i]);
        if (at != None) {
            left = text.substr(0, at);
            right = text.substr(at + std::string_view(operators[i]).size());
            return i;
        }
    }
    return -1;
}

std::string StripQuotes(std::string_view text) {
    if (!text.empty() && text.front() == '"' && text.back() == '"')
        return text.size() == 1 ? std::string() : std::string(text.substr(1, text.size() - 2));
    return std::string(text);
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
    if (find.empty())
        return std::string(text);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(find, from)) != None; from = at + find.size()) {
        result += text.substr(from, at - from);
        result += replacement;
    }
    result += text.substr(from);
    return result;
}
