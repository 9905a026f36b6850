#pragma once
// kswsim serving a stack of our own making: the stacking mode, one unit-table
// row per unit and each present unit's LED status, on a free port outside
// the system's range, where it can be restarted.

#include <string>
#include <vector>

#include "support/TestProcess.h"

namespace apptest {

// Current modes of the unit table.
constexpr int Master = 4;
constexpr int Slave = 5;

struct StackUnit {
    std::string Id;    // the row's unit ID
    std::string Model; // "NOT_EXIST" for an empty slot
    int Mode = Slave;
};

// The agent's data for the units; `extra` lines are appended (faults).
std::string StackData(bool stacking, const std::vector<StackUnit>& units, const std::string& extra = "");

class StackAgent {
public:
    StackAgent(bool stacking, std::vector<StackUnit> units);
    // 0 when kswsim did not come up.
    int Port() const { return port_; }
    // Stops the agent and starts it again on the same port with the extra
    // data lines; false when it did not come up.
    bool Restart(const std::string& extra);

private:
    bool start(const std::string& extra, int port);

    bool stacking_;
    std::vector<StackUnit> units_;
    testsupport::TempDir dir_;
    testsupport::TestProcess process_;
    int port_ = 0;
};

} // namespace apptest
