#pragma once

class TEdit;

// The exit check of a static route's metric edit: a text from 1 to 65535
// passes; any other shows "Metric should between 1-65535" and keeps the
// focus. The edit's own range message would come first and the route's
// message would never show.
bool IsRouteMetricEdit(TEdit* edit);

// The metric edit's format: digits, five at most, checked by
// IsRouteMetricEdit when the focus leaves.
inline constexpr const char* RouteMetricFormat = "%i{n1x65535l5Z}";
