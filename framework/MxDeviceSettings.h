#pragma once
#include <cstdint>
#include <string>

#include "framework/MxEventProcessor.h"

class Snmp;

// Where the one agent is and how to authenticate to it. Written by the main
// window at start-up; every request copies it when it is created.
struct MxDeviceSettings {
    _SnmpEventProcessor EventProcessor;
    std::string Address;
    uint16_t Port = 0;
    std::string ContextEngineId;
    std::string ContextName;
    uint8_t Version = 0; // 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3
    std::string ReadCommunity;
    std::string WriteCommunity;
    int32_t SecurityModel = 0;
    int32_t SecurityLevel = 0; // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    std::string SecurityName;
    std::string AuthPassword;
    std::string PrivPassword;
    int32_t AuthProtocol = 0; // 1 none, 2 HMAC-MD5, 3 HMAC-SHA
    int32_t PrivProtocol = 0; // 1 none, 2 DES, 9 IDEA
    int32_t Timeout = 0;      // hundredths of a second

    // Every field except the event processor back to the start-up defaults.
    void SetDefaults();
};

extern MxDeviceSettings DeviceSettings;

// The framework's one protocol-library session; NULL until StartSnmpSession
// has opened it, then kept for the whole run.
extern Snmp* GlobalSession;

// The local SNMPv3 engine and its boot-counter file.
inline constexpr const char* BootCounterFileName = "MxNetlyx_BootCounter";
inline constexpr const char* LocalEngineId = "MxNetlyx_Application";

// Opens the global session on a free local port, advances the boot counter
// kept in the directory (empty: the current directory), starts SNMPv3
// message processing, gives DeviceSettings its defaults and starts the event
// processor. Failures raise the framework errors 6, 7 and 8 and leave the
// event processor stopped; a session that failed to open is not kept.
void StartSnmpSession(const std::string& directory);
