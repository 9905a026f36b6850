// The time to paint a list view of 20 rows whose cells hold hex texts of
// 32,000 characters (the text of a 16,000-octet string), against the same
// list holding texts of 12 characters. Prints the median of a few runs of
// each and their ratio against the goal.
//
// Usage: list_paint [runs]   (default 20)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/Arguments.h"
#include "vcl/Testing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Rows = 20;
constexpr int Columns = 4;
constexpr double GoalRatio = 2.0;

// Median milliseconds to paint a list whose cells hold `text`.
double MedianPaintMs(const std::string& text, int runs) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 640, 480);
    auto* view = new TListView(&form);
    view->SetParent(&form);
    view->SetAlign(alClient);
    view->SetViewStyle(vsReport);
    view->SetGridLines(true);
    for (int c = 0; c < Columns; ++c)
        view->Columns()->Add()->SetWidth(150);
    for (int r = 0; r < Rows; ++r) {
        TListItem* item = view->Items()->Add();
        item->SetCaption(text);
        for (int c = 1; c < Columns; ++c)
            item->SubItems()->Add(text);
    }
    form.Show();
    Application->ProcessMessages();
    const std::string path = "/dev/null";
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        vcl::testing::screenshot(view, path);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int runs = CountArgument(argc, argv, 1, 20);
    std::string huge;
    while (huge.size() < 32000)
        huge += "0123456789ABCDEF";
    const double shortMs = MedianPaintMs("0123456789AB", runs);
    const double hugeMs = MedianPaintMs(huge, runs);
    std::printf("paint, texts of 12 characters:     %8.2f ms (median of %d)\n", shortMs, runs);
    std::printf("paint, texts of 32,000 characters: %8.2f ms (median of %d)\n", hugeMs, runs);
    std::printf("ratio long / short: %.2f (goal <= %.1f)\n", hugeMs / shortMs, GoalRatio);
    return 0;
}
