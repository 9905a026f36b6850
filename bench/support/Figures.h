#pragma once
// The times of a benchmark's runs of one thing, and their best and median.

#include <algorithm>
#include <vector>

struct Figures {
    std::vector<double> times;
    void Add(double time) { times.push_back(time); }
    double Best() const { return *std::min_element(times.begin(), times.end()); }
    double Median() const {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};
