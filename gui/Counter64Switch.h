#pragma once
// The SNMP version of a page that shows Counter64 columns: while the
// switch exists an SNMPv1 device setting is replaced by SNMPv2c, so that
// every request made meanwhile copies v2c; the version held before is put
// back when it ends, whatever it was.

#include <cstdint>

class Counter64Switch {
public:
    explicit Counter64Switch(bool counter64);
    ~Counter64Switch();
    Counter64Switch(const Counter64Switch&) = delete;
    Counter64Switch& operator=(const Counter64Switch&) = delete;

private:
    bool counter64_;
    uint8_t saved_;
};
