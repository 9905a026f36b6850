#include "simulator/RowPattern.h"

#include <charconv>

namespace kswsim {

namespace {

// A whole number in decimal or, after 0x, in hex.
std::optional<int64_t> constantOf(std::string_view text) {
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex)
        text.remove_prefix(2);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, hex ? 16 : 10);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<int64_t> apply(char op, int64_t left, int64_t right) {
    switch (op) {
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '*':
        return left * right;
    case '/':
        return right == 0 ? std::nullopt : std::optional<int64_t>(left / right);
    default:
        return right == 0 ? std::nullopt : std::optional<int64_t>(left % right);
    }
}

constexpr std::string_view Operators = "+-*/%";
constexpr int MaxOctets = 8;

} // namespace

std::optional<RowPattern::Part> RowPattern::number(std::string_view pattern) {
    Part part;
    const size_t colon = pattern.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view form = pattern.substr(colon + 1);
        const bool octets = form.starts_with("octets=");
        if (!octets && !form.starts_with("hex="))
            return std::nullopt;
        const auto count = constantOf(form.substr(form.find('=') + 1));
        if (!count || *count < 1 || *count > MaxOctets)
            return std::nullopt;
        part.form = octets ? Form::Octets : Form::Hex;
        part.octets = static_cast<int>(*count);
        pattern = pattern.substr(0, colon);
    }
    char op = '+';
    while (true) {
        const size_t end = pattern.find_first_of(Operators);
        const std::string_view term = pattern.substr(0, end);
        Step step{op, std::nullopt};
        if (term != "n") {
            step.constant = constantOf(term);
            if (!step.constant)
                return std::nullopt;
        }
        part.steps.push_back(step);
        if (end == std::string_view::npos)
            return part;
        op = pattern[end];
        pattern.remove_prefix(end + 1);
    }
}

std::optional<RowPattern> RowPattern::parse(std::string_view word) {
    RowPattern pattern;
    while (true) {
        const size_t open = word.find('{');
        if (open == std::string_view::npos)
            break;
        const size_t close = word.find('}', open);
        if (close == std::string_view::npos)
            return std::nullopt;
        auto part = number(word.substr(open + 1, close - open - 1));
        if (!part)
            return std::nullopt;
        part->text = word.substr(0, open);
        pattern.parts_.push_back(std::move(*part));
        word.remove_prefix(close + 1);
    }
    pattern.parts_.push_back(Part{std::string(word), {}, Form::Decimal, 0});
    return pattern;
}

std::optional<std::string> RowPattern::row(int64_t n) const {
    std::string word;
    for (const Part& part : parts_) {
        word += part.text;
        if (part.steps.empty())
            continue;
        int64_t value = 0;
        for (const Step& step : part.steps) {
            const auto next = apply(step.op, value, step.constant.value_or(n));
            if (!next)
                return std::nullopt;
            value = *next;
        }
        if (value < 0)
            return std::nullopt;
        if (part.form == Form::Decimal) {
            word += std::to_string(value);
            continue;
        }
        if (part.octets < MaxOctets && static_cast<uint64_t>(value) >> (8 * part.octets) != 0)
            return std::nullopt;
        static constexpr char Digits[] = "0123456789ABCDEF";
        for (int i = part.octets - 1; i >= 0; --i) {
            const auto octet = static_cast<unsigned>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
            if (part.form == Form::Hex) {
                word += Digits[octet >> 4];
                word += Digits[octet & 0xF];
            } else {
                word += std::to_string(octet);
                if (i > 0)
                    word += '.';
            }
        }
    }
    return word;
}

} // namespace kswsim
