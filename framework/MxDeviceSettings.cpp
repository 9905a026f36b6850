#include "framework/MxDeviceSettings.h"

#include <cstring>
#include <filesystem>
#include <memory>

#include "framework/MxDeviceAddress.h"
#include "framework/MxException.h"
#include "netlyx/bootcounter.h"
#include "netlyx/mp.h"
#include "netlyx/uxsnmp.h"

MxDeviceSettings DeviceSettings;
Snmp* GlobalSession = nullptr;

namespace {

enum : int {
    ERR_SESSION = 6,
    ERR_LOAD_BOOTS = 7,
    ERR_SAVE_BOOTS = 8,
};

unsigned int AdvanceBootCounter(const std::string& directory) {
    const std::string file = (std::filesystem::path(directory) / BootCounterFileName).string();
    const auto* engineId = reinterpret_cast<const unsigned char*>(LocalEngineId);
    const int engineIdLength = static_cast<int>(std::strlen(LocalEngineId));
    unsigned int boots = 0;
    const int loaded = getBootCounter(file.c_str(), engineId, engineIdLength, boots);
    // A missing entry or file starts from 0; anything else is a broken file.
    if (loaded != 0 && loaded != -1 && loaded != -2)
        ThrowFrameworkError(ERR_LOAD_BOOTS);
    ++boots;
    if (saveBootCounter(file.c_str(), engineId, engineIdLength, boots) != 0)
        ThrowFrameworkError(ERR_SAVE_BOOTS);
    return boots;
}

} // namespace

void MxDeviceSettings::SetDefaults() {
    ForgetDeviceAddress();
    Address = "127.0.0.1";
    Port = 161;
    ContextEngineId.clear();
    ContextName.clear();
    Version = 0;
    ReadCommunity = "quiver";
    WriteCommunity = "lantern";
    SecurityModel = 1;
    SecurityLevel = 1;
    SecurityName.clear();
    AuthPassword.clear();
    PrivPassword.clear();
    AuthProtocol = 1;
    PrivProtocol = 1;
    Timeout = 100;
}

void StartSnmpSession(const std::string& directory) {
    // Ticks resume only once start-up has succeeded.
    DeviceSettings.EventProcessor.Stop();
    if (!GlobalSession) {
        int status = 0;
        auto session = std::make_unique<Snmp>(status, 0);
        if (status != 0)
            ThrowFrameworkError(ERR_SESSION);
        GlobalSession = session.release();
    }
    const unsigned int boots = AdvanceBootCounter(directory);
    mpInit(GlobalSession, OctetStr(LocalEngineId), boots);
    DeviceSettings.SetDefaults();
    DeviceSettings.EventProcessor.Start();
}
