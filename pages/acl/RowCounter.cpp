#include "pages/acl/RowCounter.h"

#include "vcl/StdCtrls.h"

namespace row_counter {
namespace {

constexpr int RowCounterHeight = 20;
constexpr int SamplesLabelHeight = 16;
constexpr int SamplesLabelGap = 22;

} // namespace
} // namespace row_counter

TStaticText* PlaceRowCounter(TWinControl* parent, int left, int top, int width, SamplesLabel samples) {
    using namespace row_counter;

    const int counterTop = samples == SamplesLabel::AboveCount ? top + SamplesLabelGap : top;
    if (samples != SamplesLabel::None) {
        auto* label = new TLabel(parent);
        label->SetParent(parent);
        label->SetAutoSize(false);
        label->SetAlignment(taCenter);
        label->SetCaption("Samples");
        label->SetBounds(left, samples == SamplesLabel::AboveCount ? top : top + SamplesLabelGap, width,
                         SamplesLabelHeight);
    }
    auto* counter = new TStaticText(parent);
    counter->SetParent(parent);
    counter->SetAutoSize(false);
    counter->SetBorderStyle(sbsSunken);
    counter->SetAlignment(taCenter);
    counter->SetBounds(left, counterTop, width, RowCounterHeight);
    return counter;
}
