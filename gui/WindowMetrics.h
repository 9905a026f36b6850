#pragma once

// Measures shared by the hand-made windows: the outer margin and the size
// of a push button, in design pixels.
namespace WindowMetrics {
inline constexpr int Margin = 8;
inline constexpr int ButtonWidth = 96;
inline constexpr int ButtonHeight = 25;
} // namespace WindowMetrics
