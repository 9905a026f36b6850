#pragma once
// The benchmarks' counts on the command line (runs, rounds, seconds).

#include <algorithm>
#include <cstdlib>

// The number the text gives, at least 1.
inline int CountOf(const char* text) { return std::max(1, std::atoi(text)); }

// The count at argv[index], or `otherwise` where the command line ends
// before it.
inline int CountArgument(int argc, char** argv, int index, int otherwise) {
    return argc > index ? CountOf(argv[index]) : otherwise;
}
