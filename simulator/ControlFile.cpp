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

bool ControlFile::changeRows(const std::string& line) {
    const bool copy = line.starts_with(CopyWord);
    std::istringstream words(line.substr(copy ? CopyWord.size() : RemoveWord.size()));
    std::string entryText;
    std::string fromText;
    std::string toText;
    words >> entryText >> fromText >> toText;
    const auto entry = parseOid(entryText);
    const auto from = parseOid(fromText);
    if (!entry || !from)
        return false;
    if (!copy)
        return toText.empty() && store_.removeRow(*entry, *from);
    const auto to = parseOid(toText);
    return to && store_.copyRow(*entry, *from, *to);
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
        if (line.starts_with(CopyWord) || line.starts_with(RemoveWord)) {
            if (!changeRows(line))
                std::cerr << "kswsim: " << path_ << ": no rows change by '" << line << "'\n";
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
