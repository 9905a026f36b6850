#pragma once
// The tests of each shipped data file: its objects as the agent serves
// them, and the cell of a column in a row.

#include <gtest/gtest.h>

#include <string>

#include "ShippedObjects.h"

namespace apptest {

class ShippedFileTest : public testing::TestWithParam<const char*> {
protected:
    static const ShippedObjects& Objects() { return Shipped(GetParam()); }

    static const kswsim::SimValue* Cell(const std::string& column, const kswsim::Oid& instance) {
        return Objects().Find(Joined(ParsedOid(column), instance));
    }
};

// The test name of a shipped file's test: "ksw743028du".
inline std::string ShippedFileParamName(const testing::TestParamInfo<const char*>& info) {
    return ShippedFileTestName(info.param);
}

} // namespace apptest
