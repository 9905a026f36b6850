#pragma once
// Faults the agent shows on demand (--fault SPEC or "fault SPEC" in a data
// file). A SPEC is NAME[:ARG][@OID]:
//
//   error:STATUS@OID    answer STATUS (name or number) to requests touching OID or below
//   seterror:STATUS@OID the same for SETs alone: reads are answered as usual
//   geterror:STATUS@OID the same for reads alone: SETs are answered as usual
//   delay:MS[@OID]      answer after MS milliseconds (only requests touching OID, when given)
//   setdelay:MS@OID     answer a SET touching OID after MS milliseconds: the switch is busy with an action
//   hold[:N]@OID        while a hold lasts (from one SIGRTMIN to the next), answer the first N (0)
//                       requests touching OID and keep the replies to later ones until it ends
//   sethold[:N]@OID     the same for SETs touching OID alone
//   drop:N              leave every Nth request unanswered
//   duplicate[:N]       send every reply N times (2 when not given)
//   oversize[:BYTES]    pad every reply to at least BYTES (4096), past any size limit
//   counter[:STEP]@OID  every read of an instance under OID first adds STEP (1) to it
//   absent@OID          reads find no object under OID (a get answers noSuchInstance, a walk
//                       passes them by), as a switch whose row lacks a column; sets are as usual

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulator/ErrorStatus.h"
#include "simulator/SimValue.h"

namespace kswsim {

class FaultSpecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Faults {
    struct ErrorFault {
        Oid prefix;
        ErrorStatus status;
        bool setsOnly = false;
        bool readsOnly = false;
    };
    struct DelayFault {
        Oid prefix; // empty: every request
        std::chrono::milliseconds delay;
        bool setsOnly = false;
    };
    struct HoldFault {
        Oid prefix;
        unsigned answered; // requests touching the prefix answered after the hold begins
        bool setsOnly = false;
    };
    struct Counter {
        Oid prefix;
        uint64_t step;
    };

    std::vector<ErrorFault> errors;
    std::vector<DelayFault> delays;
    std::vector<HoldFault> holds;
    std::vector<Counter> counters;
    std::vector<Oid> absent;
    unsigned dropEvery = 0;
    unsigned copies = 1;
    size_t oversize = 0;

    // Adds one SPEC; a bad one throws FaultSpecError naming it.
    void add(const std::string& spec);

    // The error fault for the first binding under a faulty prefix, with its 1-based index.
    std::optional<std::pair<ErrorStatus, int>> errorFor(const std::vector<Oid>& oids, bool isSet) const;
    std::chrono::milliseconds delayFor(const std::vector<Oid>& oids, bool isSet) const;
    // Whether hold fault `index` covers a request of these OIDs.
    bool holdCovers(size_t index, const std::vector<Oid>& oids, bool isSet) const;
    // Whether reads find no object at the OID.
    bool isAbsent(const Oid& oid) const;
};

} // namespace kswsim
