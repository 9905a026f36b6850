#include "KswsimAgent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "framework/MxDeviceSettings.h"

namespace fwtest {

KswsimAgent::KswsimAgent(const std::string& data, const std::vector<std::string>& arguments) {
    testsupport::writeFile(dir.file("agent.data"), data);
    std::vector<std::string> argv{"--port", "0", "--data", dir.file("agent.data"), "--log", dir.file("requests.log")};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    port = static_cast<uint16_t>(testsupport::startKswsim(process, argv));
    if (port == 0)
        ADD_FAILURE() << "kswsim did not come up";
}

std::vector<std::string> KswsimAgent::Log() const {
    std::vector<std::string> lines;
    const std::string text = testsupport::readFile(dir.file("requests.log"));
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

int KswsimAgent::Count(const std::string& pdu) const { return static_cast<int>(Oids(pdu).size()); }

std::vector<std::vector<std::string>> KswsimAgent::Oids(const std::string& pdu) const {
    static const std::regex oid("\"oid\":\"([0-9.]+)\"");
    std::vector<std::vector<std::string>> requests;
    for (const std::string& line : Log()) {
        if (line.find("\"pdu\":\"" + pdu + "\"") == std::string::npos)
            continue;
        std::vector<std::string> oids;
        for (std::sregex_iterator it(line.begin(), line.end(), oid), end; it != end; ++it)
            oids.push_back((*it)[1]);
        requests.push_back(oids);
    }
    return requests;
}

void UseAgent(uint16_t port, uint8_t version) {
    static testsupport::TempDir bootCounterDir;
    if (!GlobalSession)
        StartSnmpSession(bootCounterDir.path());
    DeviceSettings.SetDefaults();
    DeviceSettings.Port = port;
    DeviceSettings.Version = version;
}

std::string UserArgument(const std::string& name, const std::string& auth, const std::string& authPassword,
                         const std::string& priv, const std::string& privPassword) {
    return name + ":" + auth + ":" + authPassword + ":" + priv + ":" + privPassword;
}

} // namespace fwtest
