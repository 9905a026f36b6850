// The rule the scenarios hold a window that polls counters to: every rate
// beside an increase is that increase per second of the time between the
// two polls that gave it, whichever of the times given that was; a row
// without both numbers is not judged.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PollRates.h"
#include "vcl/ComCtrls.h"
#include "vcl/Testing.h"

namespace poll_rates_test {

namespace {

struct PollRates : ::testing::Test {
    PollRates() {
        form.Show();
        list = new TListView(&form);
        list->SetParent(&form);
        list->SetViewStyle(vsReport);
        for (const char* caption : {"Counter", "Value", "Delta", "Rate"})
            list->Columns()->Add()->SetCaption(caption);
        const std::vector<std::vector<std::string>> rows = {
            {"Input Frames", "33", "11", "5"}, {"Output Frames", "36", "12", "12"}, {"Discard Frames", "", "", ""}};
        for (const auto& row : rows) {
            TListItem* item = list->Items()->Add();
            item->SetCaption(row.front());
            for (std::size_t cell = 1; cell < row.size(); ++cell)
                item->SubItems()->Add(row[cell]);
        }
    }
    std::vector<std::string> Faulted(const std::vector<uint32_t>& elapsedMs) {
        std::vector<std::string> rows;
        for (const std::string& problem : apptest::RateProblems(form, elapsedMs))
            rows.push_back(problem.substr(0, problem.find(" shows")));
        return rows;
    }
    TForm form{nullptr};
    TListView* list = nullptr;
};

TEST_F(PollRates, ARateIsItsIncreasePerSecondOfTheTimeThatPassed) {
    const struct {
        std::vector<uint32_t> elapsedMs;
        std::vector<std::string> faulted;
    } cases[] = {
        {{2000}, {"row \"Output Frames\""}},
        {{1000}, {"row \"Input Frames\""}},
        {{1000, 2000}, {}},
        {{3000}, {"row \"Input Frames\"", "row \"Output Frames\""}},
        // Under a second: per second of it, or the increase itself.
        {{500}, {"row \"Input Frames\""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Faulted(c.elapsedMs), c.faulted) << c.elapsedMs.front() << " ms";
}

} // namespace

} // namespace poll_rates_test
