#pragma once
// A kswsim agent for the page tests: the data of a scalar group and two
// tables, the global session pointed at it, and its request log.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/MxSNMPVarDef.h"
#include "support/TestProcess.h"

namespace guitest {

// One binding of a logged request.
struct LoggedBinding {
    std::string Oid;
    std::string Value;
    // The value's octets in hex, where the log gives them.
    std::string Hex;
    // The agent's type name ("Integer", "OctetString", ...), where the log gives it.
    std::string Type = {};
};

// The bindings of one line of kswsim's request log, in order.
std::vector<LoggedBinding> LoggedBindings(const std::string& line);

// A hold ended this long after a press: the reply comes later than any
// wait of the module's own that is shorter than the request's time-out.
constexpr std::chrono::milliseconds LateReply{1500};

// The SNMPv3 user the v3 tests give kswsim: "operator", SHA
// authentication and DES privacy.
inline const std::vector<std::string> V3UserArguments = {"--user", "operator:sha:authentic8:des:private88"};
// Points the session at that user over SNMPv3, authenticating with the
// given password (a wrong one shows how a window says it).
void UseV3User(const std::string& authPassword = "authentic8");

class PageAgent {
public:
    // Starts kswsim with the page data plus extra data lines; the test
    // fails when it does not come up. The session is pointed at it. More
    // arguments of kswsim follow the data (SNMPv3 users, say).
    explicit PageAgent(const std::string& extraData = "", const std::vector<std::string>& moreArguments = {});
    bool Running() const { return port != 0; }
    int Port() const { return port; }

    // The bindings of every logged request of a kind ("get", "get-next",
    // "set"), in order.
    std::vector<std::vector<LoggedBinding>> Requests(const std::string& pdu) const;
    int Count(const std::string& pdu) const { return static_cast<int>(Requests(pdu).size()); }
    // The logged requests of walks: get-next and get-bulk.
    int Walks() const { return Count("get-next") + Count("get-bulk"); }
    // Asks the agent for an object of no page from another client and
    // waits until the log shows that request: every request the program
    // sent before is in the log then. The request itself is left out of
    // Requests and Count. False when it did not show.
    bool Settle() const;
    // A hold of the data's hold faults ("fault hold:N@OID", "fault
    // sethold:N@OID" for SETs): from Hold on, the agent answers the first N
    // requests touching the object and keeps the replies to the later ones
    // until Release sends them. A test acts while such a request is surely
    // out, however slowly the machine runs, and then lets it end. The agent
    // sees Hold before any request sent after it; a request sent just
    // before Release may be read after it and not be held (Settle first
    // where that matters). With a hold fault in its data the session waits
    // 30 s for an answer, so that a held request is neither sent again nor
    // given up while the test looks.
    void Hold();
    void Release();
    // Ends the hold from another thread once the time has passed, while
    // the test waits inside a press that waits for the held reply. The
    // test joins it (JoinRelease, or the agent's end) before it looks.
    void ReleaseAfter(std::chrono::milliseconds after);
    void JoinRelease();
    // The agent shows these faults (kswsim's fault specs, such as
    // "absent@OID") from its next request on, in place of those given here
    // before; the data's faults stay. None: it answers as its data says.
    void Faults(const std::vector<std::string>& specs);
    ~PageAgent();
    PageAgent(const PageAgent&) = delete;
    PageAgent& operator=(const PageAgent&) = delete;
    // "OID=value" of every binding of every logged set, one text per set,
    // OIDs shortened by the prefix.
    std::vector<std::string> SetTexts(const std::string& prefix) const;
    // The same with each value as the given function writes it.
    std::vector<std::string> SetTexts(const std::string& prefix,
                                      const std::function<std::string(const LoggedBinding&)>& value) const;

private:
    testsupport::TempDir dir;
    testsupport::TestProcess process;
    uint16_t port = 0;
    bool holding = false;
    std::thread releaser;
};

// A scalar group: read-only description, writable name, writable level,
// enumerated writable state, writable server address, read-only counter.
extern const MxSNMPVarDef SettingsGroup[];
// A table whose rows are created and destroyed (rows 1 and 2 exist).
extern const MxSNMPVarDef EntryTable[];
// A read-only table of 40 rows.
extern const MxSNMPVarDef CounterRows[];
// One port-list scalar of 96 octets.
extern const MxSNMPVarDef PortMembers[];

// The bindings of every request of a kind ("get", "set", ...) in a kswsim
// request log, in order.
std::vector<std::vector<LoggedBinding>> LoggedRequests(const std::string& logFile, const std::string& pdu);

// kswsim's data file of the source tree (under simulator/data/) and extra
// lines after it (faults, rules).
std::string SimulatorData(const std::string& file, const std::string& extra = "");

// The single switch's data and extra lines after it.
std::string SwitchData(const std::string& extra = "");

// A logged value as it stands, or where the log wrote octets outside
// printable text as \u00XX escapes, "0x" and its octets in hex.
std::string ReadableValue(const LoggedBinding& binding);

// "0,1,...,767": every bit number of a port list.
std::string PortNumbers();

} // namespace guitest
