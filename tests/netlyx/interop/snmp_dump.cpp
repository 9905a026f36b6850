#include "snmp_dump.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "support/TestProcess.h"

namespace {

// A dump line: "0016: 04 01 3B 14  2C 02 01 00  02 01 00 30  2A 30 0C 06    ascii";
// the bytes stand in the 51 columns after the offset.
constexpr size_t kOffsetColumns = 6;
constexpr size_t kHexColumns = 51;

bool is_dump_line(const std::string& line) {
  return line.size() > kOffsetColumns && std::isdigit(static_cast<unsigned char>(line[0])) && line[4] == ':';
}

}  // namespace

std::vector<DumpedMessage> read_dump(const std::string& fixture) {
  std::ifstream in(testsupport::sourceDir() + "/tests/netlyx/interop/fixtures/" + fixture);
  std::vector<DumpedMessage> messages;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Sending ", 0) == 0 || line.rfind("Received ", 0) == 0) {
      messages.push_back({line[0] == 'S', {}});
    } else if (is_dump_line(line) && !messages.empty()) {
      std::istringstream hex(line.substr(kOffsetColumns, kHexColumns));
      std::string token;
      while (hex >> token) messages.back().bytes.push_back(static_cast<unsigned char>(std::stoi(token, nullptr, 16)));
    }
  }
  return messages;
}
