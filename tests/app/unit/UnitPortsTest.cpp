// The usable ports of a unit by its model and the stacking mode.

#include "app/UnitPorts.h"

#include <gtest/gtest.h>

#include "app/MainUnit.h"

namespace unit_ports_test {

namespace {

struct PortsCase {
    const char* Model;
    const char* Mode;
    int Ports;
};

TEST(PortsPerUnit, ByModelAndStackingMode) {
    const PortsCase cases[] = {
        {"KSW-7430-28DE", "enabled", 26},  {"KSW-7430-28DE", "disabled", 28},
        {"ksw-7430-28de", "disabled", 28}, {"KSW-7430-28RU-DC", "enabled", 26},
        {"KSW-7430-52R", "enabled", 50},   {"KSW-7430-52R", "disabled", 52},
        {"KSW-7430-52R", "Enabled", 52},   {"KSW-7430-52z", "ST_StackMode", 52},
        {"KSW-7430-10X", "enabled", 0},    {"", "disabled", 0},
    };
    const std::string saved = StackMode;
    for (const PortsCase& c : cases) {
        StackMode = c.Mode;
        EXPECT_EQ(PortsPerUnit(c.Model), c.Ports) << c.Model << " " << c.Mode;
    }
    StackMode = saved;
}

} // namespace

} // namespace unit_ports_test
