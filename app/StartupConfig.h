#pragma once
// Turns the module's command line and the per-device settings file into the
// connection of the session (MxDeviceSettings) and the main window's own
// connection texts. Bad input ends start-up with a StartupError that names
// the switch, or the file and the key, at fault.

#include <string>
#include <vector>

#include "framework/MxDeviceSettings.h"
#include "vcl/SysUtils.h"

class StartupError : public Exception {
public:
    using Exception::Exception;
};

// The connection as texts, for captions and for the external viewer.
struct ConnectionTexts {
    std::string DeviceIP;
    std::string ReadCommunity;
    std::string WriteCommunity;
    std::string AgentPortText;
    std::string VersionText;
    std::string SecurityName;
    std::string AuthPassword;
    std::string PrivPassword;
    std::string AuthProtocolText;
    std::string PrivProtocolText;
    std::string ContextEngineId;
    std::string SecurityLevelText;
    std::string ContextName;
    std::string SecurityModelText;
};

inline constexpr const char* SettingsSection = "Program Information";
inline constexpr const char* SettingsFileSuffix = ".cfg";

// True for an IPv4 address or a host name: what requests can reach and what
// may safely go into a file name, a caption and a command line.
bool IsValidDeviceAddress(const std::string& address);

// Whether an argument holds the device address switch "/I".
bool HasAddressSwitch(const std::vector<std::string>& args);

// The settings file of a device: settings folder + address + ".cfg".
std::string DeviceConfigFile(const std::string& settingsFolder, const std::string& deviceIP);

// Applies the arguments in order. An address argument ("/I") sets the
// device; every other argument first reads the device's settings file (when
// it exists), then applies its own switch. The session switches after "/v"
// apply only while the version is 3.
void ApplyCommandLine(const std::vector<std::string>& args, const std::string& settingsFolder,
                      MxDeviceSettings& settings, ConnectionTexts& texts);

// Applies the keys of one settings file; a key that is absent or blank
// keeps the current value.
void ApplySettingsFile(const std::string& fileName, MxDeviceSettings& settings, ConnectionTexts& texts);
