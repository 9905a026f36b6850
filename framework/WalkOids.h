#pragma once
// The object identifiers a walk keeps as numbers from one reply to its next
// request: each reply's bindings are compared with their columns and with
// where each column stood, and the next request asks from there. Printing
// and parsing dotted texts at every step took more than the comparing.
// Each is kept beside the text it was made from (the variable's OID and the
// list's instance, or its LastOid), so that a text changed elsewhere is
// read again.

#include <deque>
#include <span>
#include <string>

#include "framework/MxSNMPVarList.h"
#include "netlyx/oid.h"

class WalkOids {
public:
    // Variable i's base OID: its OID, with the list's instance appended when
    // there is one.
    const Oid& Base(const MxSNMPVarList& list, int index);
    // Where variable i stood: its LastOid (empty before the first reply).
    const Oid& Last(const MxSNMPVarList& list, int index);
    // Variable i now stands at `oid`: stored as its LastOid too.
    void SetLast(const MxSNMPVarList& list, int index, const Oid& oid);

private:
    struct Column {
        std::string oid, instance, last;
        Oid base, lastNumbers;
        bool baseKnown = false;
        bool lastKnown = false;
    };
    Column& At(int index);

    // A deque, whose growth leaves the OIDs already handed out where they are.
    std::deque<Column> columns_;
};

// Whether a walk's column ends at the binding `oid`: it left the column's
// subtree, or it did not move forward from where the column stood (an agent
// that does not would walk for ever); an invalid `previous` is no row yet.
bool ColumnEnded(const Oid& column, const Oid& previous, const Oid& oid);

// The sub-identifiers of `oid` after those of its column's `base`.
std::span<const uint32_t> InstanceOf(const Oid& base, const Oid& oid);
