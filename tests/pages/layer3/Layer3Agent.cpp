#include "Layer3Agent.h"

#include "support/TestProcess.h"

namespace layer3test {

std::string Layer3Data(const std::string& extra) {
    return "include " + testsupport::sourceDir() + "/simulator/data/ksw7430-28du.data\n" + extra;
}

std::string StringIndex(const std::string& text) {
    std::string index = std::to_string(text.size());
    for (const unsigned char c : text)
        index += "." + std::to_string(c);
    return index;
}

std::string OctetIndex(const std::string& hex) {
    std::string index;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        index += (index.empty() ? "" : ".") + std::to_string(std::stoi(hex.substr(i, 2), nullptr, 16));
    return index;
}

} // namespace layer3test
