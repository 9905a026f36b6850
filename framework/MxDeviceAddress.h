#pragma once
#include <cstdint>
#include <string>

#include "netlyx/address.h"

// The agent's address as the requests send to it. A host name is looked up
// once and the result kept for every later request with the same text (an
// LED poll or a walk step never waits for the resolver); a dotted address
// needs no look-up. Forgotten when the device settings change.
UdpAddress DeviceAddressOf(const std::string& text);

// Drops the kept result: the next request looks the name up again.
void ForgetDeviceAddress();

// How many times an address text has been resolved (a diagnostic count).
uint64_t DeviceAddressLookups();
