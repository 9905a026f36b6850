// Feeds arbitrary datagrams to the simulated agent's request path:
// community and SNMPv3 decoding, the security checks, the MIB store and
// the reply encoders.

#include <cstddef>
#include <cstdint>

#include "simulator/Agent.h"
#include "simulator/DataFile.h"

using namespace kswsim;

namespace {

const char* kData = R"(
1.3.6.1.2.1.1.1.0 OctetString "fuzzed agent"
1.3.6.1.2.1.1.5.0 OctetString "name" rw
1.3.6.1.2.1.1.8.0 Counter64 5
table 1.3.6.1.4.1.64223.99.2.1 ipaddress,string
column 1.3.6.1.4.1.64223.99.2.1.3 Integer rw
column 1.3.6.1.4.1.64223.99.2.1.4 Integer rw 10
rowstatus 1.3.6.1.4.1.64223.99.2.1.6 require=3
1.3.6.1.4.1.64223.99.2.1.3.10.0.0.1.1.97 Integer 161
1.3.6.1.4.1.64223.99.2.1.6.10.0.0.1.1.97 Integer 1
)";

struct Setup {
  Setup()
      : data(load()),
        store(data),
        engine(std::string("\x80\x00\xFA\xDF\x04kswsim", 11), 1, users()),
        log(""),
        agent(store, faults, engine, log, {"quiver", "lantern"}) {}
  static MibData load() {
    MibData loaded;
    parseDataText(kData, "fuzz.data", loaded);
    return loaded;
  }
  static std::vector<UsmUser> users() {
    return {parseUserSpec("plain:none::none:"), parseUserSpec("md5des:md5:authpass1:des:privpass1"),
            parseUserSpec("shaidea:sha:authpass2:idea:privpass2")};
  }
  MibData data;
  MibStore store;
  Faults faults;
  V3Engine engine;
  RequestLog log;
  Agent agent;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  setup.agent.handle(Bytes(data, data + size), "fuzzer");
  return 0;
}
