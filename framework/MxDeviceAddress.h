#pragma once
#include <cstdint>
#include <string>

#include "netlyx/address.h"

// The agent's address and port as the requests send to them. A host name is
// looked up once and the result kept for every later request with the same
// text (an LED poll or a walk step never waits for the resolver); a dotted
// address needs no look-up. The address is made once for every request
// with the same text and port, not copied for each. Forgotten when the
// device settings change.
const UdpAddress& DeviceAddressOf(const std::string& text, unsigned short port);

// Drops the kept result: the next request looks the name up again.
void ForgetDeviceAddress();

// How many times an address text has been resolved (a diagnostic count).
uint64_t DeviceAddressLookups();
