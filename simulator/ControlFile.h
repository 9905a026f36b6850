#pragma once
// Faults and commands a test changes while the agent runs (--control FILE):
// at every SIGRTMIN+2 the agent reads the file again before it answers the
// next request. Each line is a fault SPEC; "reset", which puts every
// object back as the data files gave it; or "value OID TYPE VALUE", the
// switch's own change of an instance it has, past every check a manager's
// set meets (a row held notReady); "copy ENTRY FROM TO", the switch's own
// new row at instance TO of the table entry, a copy of the row at FROM; or
// "remove ENTRY INSTANCE", the switch's own removal of a row. The faults of
// the file replace those it gave before; the faults of the command line and
// the data stay.

#include <string>
#include <string_view>

#include "simulator/Faults.h"
#include "simulator/MibStore.h"

namespace kswsim {

class ControlFile {
public:
    // `faults` is the agent's set: the fixed faults now, the file's faults
    // added to them at every read.
    ControlFile(std::string path, const MibData& data, MibStore& store, Faults& faults);

    // Reads the file and applies it; a line that is no fault is reported on
    // standard error and skipped. A missing file gives no faults.
    void apply();

private:
    static constexpr std::string_view ValueWord = "value ";
    static constexpr std::string_view CopyWord = "copy ";
    static constexpr std::string_view RemoveWord = "remove ";

    void reset();
    // A "value" line; false when it names no instance or no value of its type.
    bool hold(const std::string& line);
    // A "copy" or "remove" line; false when it names no row to copy or
    // remove, or a row already at the copy's place.
    bool changeRows(const std::string& line);

    std::string path_;
    const MibData& data_;
    MibStore& store_;
    Faults& faults_;
    const Faults fixed_;
};

} // namespace kswsim
