#pragma once
// Where the module's own files and the per-device settings files are found,
// from the platform's registry.

#include <string>

class TRegistry;

inline constexpr const char* HelpPathKey = "\\SOFTWARE\\Tarvok\\Modules\\HelpPath";
inline constexpr const char* ModulePathValue = "1.3.6.1.4.1.64223.10.118.3";
inline constexpr const char* ExePathKey = "\\SOFTWARE\\Tarvok\\Orvane5.1\\ExePath";
inline constexpr const char* MibFileKey = "\\SOFTWARE\\Tarvok\\Orvane5.1\\MibFile";

// The module path without its last 12 characters (the module's file name);
// empty when the path is not longer than that. Characters, not bytes, of a
// UTF-8 path are counted.
std::string ModuleFolderOf(const std::string& modulePath);

// The settings folder: the MibFile key's "Path" when that key exists, else
// the ExePath key's "Path" joined with "..\Conf\MBF\", else empty (names are
// then relative to the current directory).
std::string SettingsFolder(TRegistry& registry);

// Joins a folder and a relative path, inserting a backslash when the folder
// ends in no separator; an empty folder gives the path alone.
std::string JoinFolder(const std::string& folder, const std::string& path);
