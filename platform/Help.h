#pragma once
// The help service: shows a help file at its contents. The window that
// shows it belongs to the windowing layer, which installs itself here;
// without one, the text goes nowhere and only the file check counts.

#include <cstdint>
#include <functional>
#include <string>

constexpr uint32_t HELP_CONTENTS = 3;

using HelpViewer = std::function<void(const std::string& path, const std::string& text)>;
using HelpMessage = std::function<void(const std::string& message)>;

void SetHelpViewer(HelpViewer viewer);
void SetHelpMessage(HelpMessage message);

// Opens `file` at its contents. A missing or unreadable file is reported
// through the message hook ("Cannot open the help file PATH.") and gives
// false. Commands other than HELP_CONTENTS are refused.
bool WinHelpA(void* window, const char* file, uint32_t command, uintptr_t data);
