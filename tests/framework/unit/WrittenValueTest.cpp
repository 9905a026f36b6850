#include <gtest/gtest.h>

#include "framework/MxSNMPVarList.h"
#include "framework/MxWrittenValue.h"

namespace written_value_test {

namespace {

TEST(WrittenValue, TheSameForTheSwitchByWhatTheValueNames) {
    struct Case {
        int32_t syntax;
        const char* value;
        const char* other;
        bool same;
    } cases[] = {
        {SYN_BITLIST, "F0000000", "F0000000", true},
        {SYN_BITLIST, "F0000000", "F0", true},
        {SYN_BITLIST, "000000", "", true},
        {SYN_BITLIST, "F0", "F8", false},
        {SYN_BITLIST, "000000", NotDone, false},
        {SYN_BITLIST, NotDone, NotDone, true},
        {SYN_BITSTR, "80", "8000", true},
        {SYN_BITSTR, "00", "", true},
        {SYN_BITSTR, "80", "40", false},
        {SYN_BITSTR, "00", NotDone, false},
        {SYN_INTEGER, "7", "07", false},
        {SYN_OCTETSTR, "00", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + c.other);
        MxSNMPVarDef var{};
        var.Syntax = c.syntax;
        EXPECT_EQ(SameWrittenValue(var, c.value, c.other), c.same);
        EXPECT_EQ(SameWrittenValue(var, c.other, c.value), c.same);
    }
}

} // namespace

} // namespace written_value_test
