#include "simulator/Options.h"

#include <charconv>

namespace kswsim {

namespace {

uint16_t portNumber(const std::string& text) {
    uint16_t port = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw UsageError("bad port '" + text + "'");
    return port;
}

std::string engineIdBytes(const std::string& hex) {
    std::string text = hex.starts_with("0x") ? hex.substr(2) : hex;
    if (text.size() < 10 || text.size() > 64 || text.size() % 2)
        throw UsageError("an engine ID has 5 to 32 bytes in hex, not '" + hex + "'");
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        if (ec != std::errc() || end != text.data() + i + 2)
            throw UsageError("bad engine ID '" + hex + "'");
        bytes += static_cast<char>(value);
    }
    return bytes;
}

} // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= args.size())
            throw UsageError(name.starts_with("--") ? name + " needs a value" : "unknown argument '" + name + "'");
        const std::string& value = args[++i];
        if (name == "--port")
            options.port = portNumber(value);
        else if (name == "--address")
            options.address = value;
        else if (name == "--data")
            options.dataFiles.push_back(value);
        else if (name == "--community-read")
            options.readCommunity = value;
        else if (name == "--community-write")
            options.writeCommunity = value;
        else if (name == "--user")
            options.users.push_back(value);
        else if (name == "--engine-id")
            options.engineId = engineIdBytes(value);
        else if (name == "--log")
            options.logPath = value;
        else if (name == "--fault")
            options.faults.push_back(value);
        else if (name == "--control")
            options.controlPath = value;
        else
            throw UsageError("unknown option '" + name + "'");
    }
    return options;
}

std::string usageText() {
    return "usage: kswsim [--address A] [--port N] [--data FILE]... [--community-read S]\n"
           "              [--community-write S] [--user NAME:AUTH:AUTHPASS:PRIV:PRIVPASS]...\n"
           "              [--engine-id HEX] [--log FILE] [--fault SPEC]... [--control FILE]\n"
           "A simulated KSW-7430 agent on UDP. AUTH is none, md5 or sha; PRIV none, des or idea.\n"
           "FAULT SPECs: error:STATUS@OID, seterror:STATUS@OID, geterror:STATUS@OID, delay:MS[@OID], setdelay:MS@OID,\n"
           "             hold[:N]@OID, sethold[:N]@OID, drop:N, duplicate[:N], oversize[:BYTES],\n"
           "             counter[:STEP]@OID, absent@OID\n"
           "SIGUSR1 (or SIGRTMIN+1) mutes and unmutes the agent; SIGRTMIN begins and ends a hold;\n"
           "SIGRTMIN+2 reads the control FILE again: fault SPECs and \"reset\", one a line.\n";
}

} // namespace kswsim
