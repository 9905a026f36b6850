#include "simulator/ControlFile.h"

#include <fstream>
#include <iostream>
#include <utility>

namespace kswsim {

ControlFile::ControlFile(std::string path, const MibData& data, MibStore& store, Faults& faults)
    : path_(std::move(path)), data_(data), store_(store), faults_(faults), fixed_(faults) {}

void ControlFile::reset() {
    store_ = MibStore(data_);
    for (const auto& counter : fixed_.counters)
        store_.advanceOnRead(counter.prefix, counter.step);
}

void ControlFile::apply() {
    Faults faults = fixed_;
    std::ifstream file(path_);
    for (std::string line; std::getline(file, line);) {
        if (line.empty())
            continue;
        if (line == "reset") {
            reset();
            continue;
        }
        try {
            faults.add(line);
        } catch (const FaultSpecError& error) {
            std::cerr << "kswsim: " << path_ << ": " << error.what() << '\n';
        }
    }
    faults_ = std::move(faults);
}

} // namespace kswsim
