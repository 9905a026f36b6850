#include "app/ModulePaths.h"

#include "platform/Registry.h"

namespace {
constexpr std::size_t ModuleFileNameLength = 12;
constexpr const char* SettingsBelowExePath = "..\\Conf\\MBF\\";

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

std::string ModuleFolderOf(const std::string& modulePath) {
    std::size_t end = modulePath.size();
    for (std::size_t cut = 0; cut < ModuleFileNameLength; ++cut) {
        if (end == 0)
            return {};
        --end;
        while (end > 0 && IsUtf8Continuation(modulePath[end]))
            --end;
    }
    return modulePath.substr(0, end);
}

std::string JoinFolder(const std::string& folder, const std::string& path) {
    if (folder.empty() || folder.back() == '\\' || folder.back() == '/')
        return folder + path;
    return folder + "\\" + path;
}

std::string SettingsFolder(TRegistry& registry) {
    std::string folder;
    if (registry.OpenKey(ExePathKey, false)) {
        folder = JoinFolder(registry.ReadString("Path"), SettingsBelowExePath);
        registry.CloseKey();
    }
    if (registry.OpenKey(MibFileKey, false)) {
        folder = registry.ReadString("Path");
        registry.CloseKey();
    }
    return folder;
}
