#include "app/MainUnit.h"
#include "platform/Exec.h"

namespace {
std::string JoinWithBlanks(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + word;
    return line;
}
} // namespace

std::vector<std::string> TMainForm::BuildToolArguments(const std::string& argument) const {
    std::string program;
    auto underscore = argument.find('_');
    if (underscore != std::string::npos && underscore > 2)
        program = argument.substr(2, underscore - 2);
    std::vector<std::string> args{program, "/I" + DeviceIP};
    if (VersionText == "3") {
        args.insert(args.end(),
                    {"/t" + AgentPortText, "/v" + VersionText, "/d" + ContextEngineId, "/m" + SecurityModelText,
                     "/n" + SecurityName, "/l" + SecurityLevelText, "/a" + AuthProtocolText, "/p" + PrivProtocolText,
                     "/A" + AuthPassword, "/P" + PrivPassword, "/c" + ContextName});
    } else {
        args.insert(args.end(), {"/R" + ReadCommunity, "/W" + WriteCommunity});
    }
    args.push_back(argument);
    return args;
}

std::string TMainForm::BuildToolCommand(const std::string& argument) const {
    return JoinWithBlanks(BuildToolArguments(argument));
}

void TMainForm::LaunchTool(const std::string& argument) {
    // A missing viewer is the platform's business: nothing is shown.
    SpawnDetached(BuildToolArguments(argument));
}
