#include "pages/layer3/ListWindowFrame.h"

namespace list_window_frame {
namespace {

constexpr int Margin = 8;

} // namespace
} // namespace list_window_frame

ListWindowFrame BuildListWindowFrame(TWinControl* window, int buttonLeft, int buttonWidth, int buttonGap) {
    using namespace list_window_frame;

    ListWindowFrame frame;
    frame.StatusLine = new TStatusBar(window);
    frame.StatusLine->SetParent(window);
    frame.StatusLine->Panels()->Add()->SetWidth(window->ClientWidth());

    frame.Counter = new TStaticText(window);
    frame.Counter->SetParent(window);
    frame.Counter->SetBorderStyle(sbsSunken);
    frame.Counter->SetAutoSize(false);
    frame.Counter->SetAlignment(taCenter);
    frame.Counter->SetBounds(buttonLeft, Margin, buttonWidth, 20);
    auto* samples = new TLabel(window);
    samples->SetParent(window);
    samples->SetCaption("Samples");
    samples->SetAlignment(taCenter);
    samples->SetBounds(buttonLeft, Margin + 24, buttonWidth, 16);
    frame.FirstButtonTop = Margin + 24 + 16 + 2 * buttonGap;
    return frame;
}

TListView* BuildListWindowRows(TWinControl* window, int buttonLeft, const TStatusBar* statusLine) {
    using namespace list_window_frame;

    auto* rows = new TListView(window);
    rows->SetParent(window);
    rows->SetBounds(Margin, Margin, buttonLeft - 2 * Margin,
                    window->ClientHeight() - statusLine->Height() - 2 * Margin);
    return rows;
}
