#pragma once
// The words of a `rows` line, which stand for one word per generated row:
// each {EXPR} or {EXPR:FORM} in a word is replaced by a number made from
// the row's number n (1 for the first row).
//
//   EXPR   n and whole numbers (decimal or 0x hex) joined by + - * / %,
//          worked out from left to right: {n%28+1} is (n mod 28) + 1
//   FORM   octets=K: the number as K octets, most significant first, in
//                    decimal joined by "." (an address in an instance)
//          hex=K:    the number as K octets in hex digits (inside a 0x value)
//   none:  the number in decimal

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kswsim {

class RowPattern {
public:
    // Nothing when a {...} in the word is not a pattern this reads.
    static std::optional<RowPattern> parse(std::string_view word);
    // The word for row n; nothing when the number is negative or wider than
    // its octets, or divides by zero.
    std::optional<std::string> row(int64_t n) const;

private:
    enum class Form { Decimal, Octets, Hex };
    struct Step {
        char op = '+';
        std::optional<int64_t> constant; // the row's number when none
    };
    // Literal text, then a number: a word is a list of these.
    struct Part {
        std::string text;
        std::vector<Step> steps; // no number when empty
        Form form = Form::Decimal;
        int octets = 0;
    };
    static std::optional<Part> number(std::string_view pattern);
    std::vector<Part> parts_;
};

} // namespace kswsim
