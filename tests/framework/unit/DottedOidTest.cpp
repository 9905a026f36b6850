// Object identifiers compared in a walk's order from their dotted texts,
// as the protocol library orders them.
#include <gtest/gtest.h>

#include "framework/DottedOid.h"
#include "netlyx/oid.h"

namespace dotted_oid_test {

struct OrderCase {
    const char* a;
    const char* b;
    bool less;
};

TEST(DottedOid, OrdersAsTheLibraryDoes) {
    const OrderCase cases[] = {
        {"1.3.6.1", "1.3.6.2", true},
        {"1.3.6.2", "1.3.6.1", false},
        {"1.3.6.1", "1.3.6.1", false},
        {"1.3.6", "1.3.6.1", true},
        {"1.3.6.1", "1.3.6", false},
        {"1.3.6.9", "1.3.6.10", true},
        {"1.3.6.10", "1.3.6.9", false},
        {"2.1", "10", true},
        {"1.2.5", "1.23", true},
        {"1.23", "1.2.5", false},
        {"1.2", "1.23", true},
        {"9.1", "1.2", false},
        {"0.1", "0.1.0", true},
        {"123456789.1", "123456789.0", false},
        {"4294967295", "4294967294.1", false},
        {"1.01", "1.1", false},
        {"1.01", "1.2", true},
        {"1.4294967296", "1.1", true},
        {"1..2", "1.0.2", false},
        {"1.2.", "1.2", false},
        {".1.2", "1.2.1", true},
        {"", "1", true},
        {"1", "", false},
        {"1.$ab$", "1.97.98", false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " < " + c.b);
        EXPECT_EQ(DottedOidLess(c.a, c.b), c.less);
        EXPECT_EQ(DottedOidLess(c.a, c.b), Oid(c.a) < Oid(c.b));
    }
}

} // namespace dotted_oid_test
