#pragma once
// What a window that polls counters shows of their rates: each row of a
// list that shows an increase ("Delta") beside its rate ("Rate"), and the
// rule between them: the rate is the increase per second of the time that
// passed between the two values it comes from, never of one poll period.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TForm;

namespace apptest {

// The rows' cells of every list of the view that shows both columns, by
// the row's first cell: every cell of the row.
using RatesShown = std::map<std::string, std::vector<std::string>>;
RatesShown RatesOn(const TForm& view);

// The rows whose rate is no rate of their increase over any of the times
// (in ms) the values may have been taken apart: one problem each.
std::vector<std::string> RateProblems(const TForm& view, const std::vector<uint32_t>& elapsedMs);

} // namespace apptest
