#pragma once
// The row counter at the head of a button column and its "Samples" label,
// both centred on the column.
#include <cstdint>

class TStaticText;
class TWinControl;

// Where a window names its row counter.
enum class SamplesLabel : uint8_t { AboveCount, BelowCount, None };

// The sunken counter and its label at design pixels; returns the counter.
// The two take 42 pixels from the top given, the counter alone 20.
TStaticText* PlaceRowCounter(TWinControl* parent, int left, int top, int width, SamplesLabel samples);
