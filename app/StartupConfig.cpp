#include "app/StartupConfig.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>

#include "app/ModulePaths.h"
#include "framework/MxIni.h"
#include "framework/MxText.h"
#include "platform/Paths.h"

namespace {

// A number the session accepts, with the values the protocol library knows.
struct NumberRule {
    const char* meaning;
    int32_t low;
    int32_t high;
    std::initializer_list<int32_t> only; // when not empty, the only values allowed
};

const NumberRule AgentPortRule{"an agent port from 1 to 65535", 1, 65535, {}};
const NumberRule VersionRule{"an SNMP version of 0, 1 or 3", 0, 3, {0, 1, 3}};
const NumberRule ModelRule{"a security model from 1 to 3", 1, 3, {}};
const NumberRule LevelRule{"a security level from 1 to 3", 1, 3, {}};
const NumberRule AuthRule{"an authentication protocol from 1 to 3", 1, 3, {}};
const NumberRule PrivRule{"a privacy protocol of 1, 2 or 9", 1, 9, {1, 2, 9}};
// The settings file writes levels and protocol codes one below the session's.
const NumberRule FileLevelRule{"a security level from 0 to 2", 0, 2, {}};
const NumberRule FileAuthRule{"an authentication protocol from 0 to 2", 0, 2, {}};
const NumberRule FilePrivRule{"a privacy protocol of 0, 1 or 8", 0, 8, {0, 1, 8}};

// Values longer than this are cut in messages, so that the message stays readable.
constexpr std::size_t ShownValueLength = 40;

bool Allowed(const NumberRule& rule, int64_t value) {
    if (value < rule.low || value > rule.high)
        return false;
    return rule.only.size() == 0 || std::find(rule.only.begin(), rule.only.end(), value) != rule.only.end();
}

// The value in quotes, cut when it is long.
std::string Quoted(const std::string& value) {
    if (value.size() <= ShownValueLength)
        return "\"" + value + "\"";
    return "\"" + value.substr(0, ShownValueLength) + "...\" (" + std::to_string(value.size()) + " characters)";
}

// `where` names the switch or the file and key the text came from.
int32_t ToNumber(const std::string& text, const NumberRule& rule, const std::string& where) {
    const std::optional<int64_t> read = ParseInt64(text);
    if (!read)
        throw StartupError(where + ": " + Quoted(text) + " is not a decimal number.");
    if (!Allowed(rule, *read))
        throw StartupError(where + ": " + Quoted(text) + " is not " + rule.meaning + ".");
    return static_cast<int32_t>(*read);
}

std::string SwitchName(const char* sw) { return std::string("Switch \"") + sw + "\""; }

// The value after the first occurrence of the switch, when the argument holds it.
bool FindSwitch(const std::string& argument, const char* sw, std::string& value) {
    auto at = argument.find(sw);
    if (at == std::string::npos)
        return false;
    value = argument.substr(at + 2);
    return true;
}

bool IsIPv6Address(const std::string& text) {
    unsigned char buffer[16];
    return inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

bool IsHostName(const std::string& name) {
    if (name.empty() || name.size() > 253)
        return false;
    std::size_t labelStart = 0;
    while (labelStart <= name.size()) {
        std::size_t labelEnd = name.find('.', labelStart);
        if (labelEnd == std::string::npos)
            labelEnd = name.size();
        std::string label = name.substr(labelStart, labelEnd - labelStart);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (unsigned char c : label)
            if (!std::isalnum(c) && c != '-')
                return false;
        labelStart = labelEnd + 1;
    }
    return true;
}

// The keys of a settings file, applied in this order.
class SettingsReader {
public:
    SettingsReader(const std::string& fileName, MxDeviceSettings& settings, ConnectionTexts& texts)
        : ini_(fileName), settings_(settings), texts_(texts) {}

    void Apply() {
        if (Read("AgentPort")) {
            settings_.Port = static_cast<uint16_t>(Number(AgentPortRule));
            texts_.AgentPortText = std::to_string(settings_.Port);
        }
        if (Read("Version")) {
            settings_.Version = static_cast<uint8_t>(Number(VersionRule));
            texts_.VersionText = value_;
        }
        if (Read("ContextName"))
            settings_.ContextName = texts_.ContextName = value_;
        if (Read("ContextEngineID"))
            settings_.ContextEngineId = texts_.ContextEngineId = value_;
        if (Read("SecurityModel")) {
            settings_.SecurityModel = Number(ModelRule);
            texts_.SecurityModelText = value_;
        }
        // Levels and protocol codes are written one below their session value;
        // "0" leaves the current one.
        if (Read("SecurityLevel") && value_ != "0") {
            settings_.SecurityLevel = Number(FileLevelRule) + 1;
            texts_.SecurityLevelText = std::to_string(settings_.SecurityLevel);
        }
        if (Read("SecurityName"))
            settings_.SecurityName = texts_.SecurityName = value_;
        if (Read("AuthProtocol") && value_ != "0") {
            settings_.AuthProtocol = Number(FileAuthRule) + 1;
            texts_.AuthProtocolText = std::to_string(settings_.AuthProtocol);
        }
        if (Read("PrivProtocol") && value_ != "0") {
            settings_.PrivProtocol = Number(FilePrivRule) + 1;
            texts_.PrivProtocolText = std::to_string(settings_.PrivProtocol);
        }
        if (Read("AuthPassword"))
            settings_.AuthPassword = texts_.AuthPassword = value_;
        if (Read("PrivPassword"))
            settings_.PrivPassword = texts_.PrivPassword = value_;
    }

private:
    // True when the key holds a value; a blank or absent key keeps the current one.
    bool Read(const char* key) {
        key_ = key;
        value_ = ini_.ReadString(SettingsSection, key, "");
        return !value_.empty();
    }

    int32_t Number(const NumberRule& rule) {
        return ToNumber(value_, rule, "Settings file \"" + ini_.FileName + "\", key \"" + key_ + "\"");
    }

    MxIni ini_;
    MxDeviceSettings& settings_;
    ConnectionTexts& texts_;
    std::string key_;
    std::string value_;
};

bool IsV3(const MxDeviceSettings& settings, const ConnectionTexts& texts) {
    return texts.VersionText == "3" || settings.Version == 3;
}

// The switch of one argument other than the address; the first switch found wins.
void ApplySwitch(const std::string& argument, MxDeviceSettings& settings, ConnectionTexts& texts) {
    std::string value;
    if (FindSwitch(argument, "/R", value)) {
        settings.ReadCommunity = texts.ReadCommunity = value;
    } else if (FindSwitch(argument, "/W", value)) {
        settings.WriteCommunity = texts.WriteCommunity = value;
    } else if (FindSwitch(argument, "/v", value)) {
        settings.Version = static_cast<uint8_t>(ToNumber(value, VersionRule, SwitchName("/v")));
        texts.VersionText = std::to_string(settings.Version);
    } else if (!IsV3(settings, texts)) {
        return;
    } else if (FindSwitch(argument, "/t", value)) {
        settings.Port = static_cast<uint16_t>(ToNumber(value, AgentPortRule, SwitchName("/t")));
        texts.AgentPortText = std::to_string(settings.Port);
    } else if (FindSwitch(argument, "/c", value)) {
        settings.ContextName = value;
        if (!value.empty())
            texts.ContextName = value;
    } else if (FindSwitch(argument, "/d", value)) {
        settings.ContextEngineId = texts.ContextEngineId = value;
    } else if (FindSwitch(argument, "/m", value)) {
        settings.SecurityModel = ToNumber(value, ModelRule, SwitchName("/m"));
        texts.SecurityModelText = std::to_string(settings.SecurityModel);
    } else if (FindSwitch(argument, "/l", value)) {
        settings.SecurityLevel = ToNumber(value, LevelRule, SwitchName("/l"));
        texts.SecurityLevelText = std::to_string(settings.SecurityLevel);
    } else if (FindSwitch(argument, "/n", value)) {
        settings.SecurityName = texts.SecurityName = value;
    } else if (FindSwitch(argument, "/A", value)) {
        settings.AuthPassword = value;
        if (!value.empty())
            texts.AuthPassword = value;
    } else if (FindSwitch(argument, "/P", value)) {
        settings.PrivPassword = value;
        if (!value.empty())
            texts.PrivPassword = value;
    } else if (FindSwitch(argument, "/a", value)) {
        settings.AuthProtocol = ToNumber(value, AuthRule, SwitchName("/a"));
        texts.AuthProtocolText = std::to_string(settings.AuthProtocol);
    } else if (FindSwitch(argument, "/p", value)) {
        settings.PrivProtocol = ToNumber(value, PrivRule, SwitchName("/p"));
        texts.PrivProtocolText = std::to_string(settings.PrivProtocol);
    }
}

} // namespace

bool IsValidDeviceAddress(const std::string& address) {
    unsigned char buffer[4];
    return inet_pton(AF_INET, address.c_str(), buffer) == 1 || IsHostName(address);
}

bool HasAddressSwitch(const std::vector<std::string>& args) {
    std::string value;
    return std::any_of(args.begin(), args.end(),
                       [&](const std::string& argument) { return FindSwitch(argument, "/I", value); });
}

std::string DeviceConfigFile(const std::string& settingsFolder, const std::string& deviceIP) {
    return JoinFolder(settingsFolder, deviceIP + SettingsFileSuffix);
}

void ApplySettingsFile(const std::string& fileName, MxDeviceSettings& settings, ConnectionTexts& texts) {
    SettingsReader(fileName, settings, texts).Apply();
}

void ApplyCommandLine(const std::vector<std::string>& args, const std::string& settingsFolder,
                      MxDeviceSettings& settings, ConnectionTexts& texts) {
    for (const std::string& argument : args) {
        std::string value;
        if (FindSwitch(argument, "/I", value)) {
            if (!IsValidDeviceAddress(value))
                throw StartupError(SwitchName("/I") + ": " + Quoted(value) +
                                   (IsIPv6Address(value) ? " is an IPv6 address: the module reaches a switch by "
                                                           "its IPv4 address or host name only."
                                                         : " is not an IPv4 address or a host name."));
            settings.Address = texts.DeviceIP = value;
            continue;
        }
        std::string fileName = DeviceConfigFile(settingsFolder, texts.DeviceIP);
        if (FileExists(NativePath(fileName)))
            ApplySettingsFile(fileName, settings, texts);
        ApplySwitch(argument, settings, texts);
    }
}
