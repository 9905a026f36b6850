#include "simulator/ControlFile.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

#include "simulator/ValueText.h"

namespace kswsim {

ControlFile::ControlFile(std::string path, const MibData& data, MibStore& store, Faults& faults)
    : path_(std::move(path)), data_(data), store_(store), faults_(faults), fixed_(faults) {}

void ControlFile::reset() {
    store_ = MibStore(data_);
    for (const auto& counter : fixed_.counters)
        store_.advanceOnRead(counter.prefix, counter.step);
}

bool ControlFile::hold(const std::string& line) {
    std::istringstream words(line.substr(ValueWord.size()));
    std::string oidText;
    std::string typeName;
    std::string valueText;
    words >> oidText >> typeName >> std::ws;
    std::getline(words, valueText);
    const auto oid = parseOid(oidText);
    const auto type = smiTypeByName(typeName);
    const auto value = type ? parseValue(*type, valueText) : std::nullopt;
    return oid && value && store_.hold(*oid, *value);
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
        if (line.starts_with(ValueWord)) {
            if (!hold(line))
                std::cerr << "kswsim: " << path_ << ": no instance takes '" << line << "'\n";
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
