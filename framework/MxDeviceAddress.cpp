#include "framework/MxDeviceAddress.h"

#include <optional>

namespace {

struct KeptAddress {
    std::string Text;
    std::optional<UdpAddress> Address;
    uint64_t Lookups = 0;
};

KeptAddress& Kept() {
    static KeptAddress kept;
    return kept;
}

} // namespace

const UdpAddress& DeviceAddressOf(const std::string& text, unsigned short port) {
    KeptAddress& kept = Kept();
    if (!kept.Address || kept.Text != text) {
        kept.Address = UdpAddress(text.c_str());
        kept.Text = text;
        ++kept.Lookups;
    }
    if (kept.Address->valid() && kept.Address->get_port() != port)
        kept.Address->set_port(port);
    return *kept.Address;
}

void ForgetDeviceAddress() { Kept().Address.reset(); }

uint64_t DeviceAddressLookups() { return Kept().Lookups; }
