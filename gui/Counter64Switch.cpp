#include "gui/Counter64Switch.h"

#include "framework/MxDeviceSettings.h"

namespace {

constexpr uint8_t SnmpV1 = 0;
constexpr uint8_t SnmpV2c = 1;

} // namespace

Counter64Switch::Counter64Switch(bool counter64) : counter64_(counter64), saved_(DeviceSettings.Version) {
    if (counter64_ && saved_ == SnmpV1)
        DeviceSettings.Version = SnmpV2c;
}

Counter64Switch::~Counter64Switch() {
    if (counter64_)
        DeviceSettings.Version = saved_;
}
