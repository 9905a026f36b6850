#include "platform/Help.h"

#include <fstream>
#include <sstream>

#include "platform/Paths.h"

namespace {
HelpViewer& Viewer() {
    static HelpViewer viewer;
    return viewer;
}
HelpMessage& Message() {
    static HelpMessage message;
    return message;
}
} // namespace

void SetHelpViewer(HelpViewer viewer) { Viewer() = std::move(viewer); }
void SetHelpMessage(HelpMessage message) { Message() = std::move(message); }

bool WinHelpA(void*, const char* file, uint32_t command, uintptr_t) {
    if (command != HELP_CONTENTS || file == nullptr)
        return false;
    const std::string path = NativePath(file);
    std::ifstream in(path, std::ios::binary);
    if (!FileExists(path) || !in) {
        if (Message())
            Message()("Cannot open the help file " + path + ".");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (Viewer())
        Viewer()(path, text.str());
    return true;
}
