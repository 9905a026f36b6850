#include "PollRates.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "ScenarioRules.h"
#include "WindowControls.h"
#include "WindowWrites.h"
#include "vcl/ComCtrls.h"

namespace apptest {

namespace {

std::optional<uint64_t> Whole(const std::string& text) {
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoull(text);
}

// Each list of the view with an increase and a rate column, with their indexes.
template <class Each> void EachRateList(const TForm& view, Each each) {
    EachControl(view, [&](TControl& control) {
        auto* list = dynamic_cast<TListView*>(&control);
        if (!list || !list->Showing())
            return;
        const int delta = ColumnIndex(*list, "Delta");
        const int rate = ColumnIndex(*list, "Rate");
        if (delta >= 0 && rate >= 0)
            each(*list, delta, rate);
    });
}

// The rates an increase has over the time: per second of it; over less than
// a second, or a time that is no whole number of seconds, of the whole
// seconds in it (at least the increase itself).
std::vector<uint64_t> RatesOf(uint64_t delta, uint32_t elapsedMs) {
    std::vector<uint64_t> rates;
    if (elapsedMs > 0)
        rates.push_back(delta * 1000 / elapsedMs);
    const uint64_t seconds = elapsedMs / 1000;
    rates.push_back(seconds > 0 ? delta / seconds : delta);
    return rates;
}

} // namespace

RatesShown RatesOn(const TForm& view) {
    RatesShown shown;
    EachRateList(view, [&](TListView& list, int, int) {
        for (int row = 0; row < list.Items()->Count(); ++row) {
            TListItem& item = *list.Items()->Item(row);
            shown[item.Caption()] = RowCells(item);
        }
    });
    return shown;
}

std::vector<std::string> RateProblems(const TForm& view, const std::vector<uint32_t>& elapsedMs) {
    std::vector<std::string> problems;
    EachRateList(view, [&](TListView& list, int deltaAt, int rateAt) {
        for (int row = 0; row < list.Items()->Count(); ++row) {
            TListItem& item = *list.Items()->Item(row);
            const std::optional<uint64_t> delta = Whole(CellOf(item, deltaAt));
            const std::optional<uint64_t> rate = Whole(CellOf(item, rateAt));
            if (!delta || !rate)
                continue;
            const bool fits = std::any_of(elapsedMs.begin(), elapsedMs.end(), [&](uint32_t elapsed) {
                const std::vector<uint64_t> rates = RatesOf(*delta, elapsed);
                return std::find(rates.begin(), rates.end(), *rate) != rates.end();
            });
            if (fits)
                continue;
            std::string times;
            for (uint32_t elapsed : elapsedMs)
                times += (times.empty() ? "" : " or ") + std::to_string(elapsed) + " ms";
            problems.push_back("row " + QuoteText(item.Caption()) + " shows the rate " + CellOf(item, rateAt) +
                               " of the increase " + CellOf(item, deltaAt) + ", which came over " + times +
                               " on the poll clock");
        }
    });
    return problems;
}

} // namespace apptest
