// Text formats on typed columns become the formats of their syntax.
#include <gtest/gtest.h>

#include "framework/MxSNMPVarDef.h"
#include "framework/MxTypedFormat.h"

namespace typed_format_test {

namespace {

TEST(TypedEditFormat, TextFormatsOnTypedColumns) {
    struct Case {
        int32_t syntax;
        const char* format;
        const char* typed;
    };
    const Case cases[] = {
        {SYN_MACADDRESS, "%s", "%h{l12f}"},
        {SYN_MACADDRESS, "%s{l12f}", "%h{l12f}"},
        {SYN_OCTETSTR, "%s", "%h"},
        {SYN_BITSTR, "%s{l8}", "%h{l8}"},
        {SYN_INTEGER, "%s{n1x4094}", "%i{n1x4094}"},
        {SYN_GUAGE, "%s", "%u"},
        {SYN_DISPLAYSTR, "%s{l32}", "%s{l32}"},
        {SYN_IPADDRESS, "%s{I}", "%s{I}"},
        {SYN_INTEGER, "%u{x10}", "%u{x10}"},
        {SYN_OCTETSTR, "%h", "%h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedEditFormat(c.syntax, c.format), c.typed) << c.syntax << " " << c.format;
}

} // namespace

} // namespace typed_format_test
