// Prints sample LED status values of the switch models as hex text, for
// the simulated agent's data files: one line per model and phase.
//
//   ledsamples [--stacking] [--poe] [--phases N] [model...]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "panels/LedOctets.h"
#include "panels/PanelLayout.h"

int main(int argc, char** argv) {
    bool stacking = false;
    bool poe = false;
    int phases = 1;
    std::vector<std::string> models;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--stacking") {
            stacking = true;
        } else if (arg == "--poe") {
            poe = true;
        } else if (arg == "--phases" && i + 1 < argc) {
            phases = std::atoi(argv[++i]);
        } else if (panels::FindModelLayout(arg)) {
            models.push_back(arg);
        } else {
            std::fprintf(stderr, "usage: ledsamples [--stacking] [--poe] [--phases N] [model...]\n");
            return 2;
        }
    }
    for (const auto& m : panels::ModelLayouts()) {
        if (!models.empty() && std::find(models.begin(), models.end(), m.ModelText) == models.end())
            continue;
        for (int phase = 0; phase < phases; ++phase)
            std::printf("%s %d %s\n", m.ModelText.c_str(), phase,
                        panels::SampleLedOctets(m, phase, stacking, poe && m.HasPoE).ToHex().c_str());
    }
    return 0;
}
