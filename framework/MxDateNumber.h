#pragma once
#include <optional>
#include <string>
#include <string_view>

// Date-times as numbers: days since 30 December 1899 with the time of day
// as the fraction (for days before that date the fraction still counts
// forward from midnight). Texts use the form "yyyy/mm/dd hh:nn:ss".

// The local date and time now as such a number.
double NowAsDateNumber();

// The number as "yyyy/mm/dd hh:nn:ss"; nothing when it lies outside the
// years 1 to 9999 or is not finite.
std::optional<std::string> FormatDateNumber(double value);

// The number of a text "yyyy/mm/dd" optionally followed by " hh:nn" or
// " hh:nn:ss"; nothing for a text that is no valid date and time.
std::optional<double> ParseDateNumber(std::string_view text);
