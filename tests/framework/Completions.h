#pragma once
// The completion of the framework's asynchronous test requests: counts the
// calls and keeps the last record.
#include "framework/MxSNMPError.h"
#include "framework/MxSNMPVarList.h"

namespace fwtest {

struct Completions {
    int Count = 0;
    MxSNMPError Last;
    static void Done(void* self, MxSNMPError* error, MxSNMPVarList*) {
        auto* completions = static_cast<Completions*>(self);
        ++completions->Count;
        completions->Last = *error;
    }
};

} // namespace fwtest
