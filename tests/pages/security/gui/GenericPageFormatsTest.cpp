// The number formats of the Security menu's scalar pages as the user meets
// them: a value outside the range is refused with its message when the
// edit is left and gives way to the switch's value, and a value in range,
// leading zeros included, is kept.
#include <gtest/gtest.h>

#include <string>

#include "pages/security/AccessControlPages.h"
#include "pages/security/Dot1xRadiusPages.h"
#include "pages/security/ProtectionAccessPages.h"
#include "tests/gui/RowDialogFixture.h"

namespace generic_page_formats_test {

using namespace vcl::testing;

struct FormatCase {
    PageGroup (*group)();
    const char* handler;
    int row;
    const char* refused;
    const char* message;
    const char* kept;
    const char* keptShown;
};

class FormatRefusals : public guitest::RowDialogFixture, public ::testing::WithParamInterface<FormatCase> {
protected:
    FormatRefusals() : RowDialogFixture(GetParam().group()) {}
};

TEST_P(FormatRefusals, AnOutOfRangeNumberIsRefusedWhenLeft) {
    const FormatCase& c = GetParam();
    Open(c.handler, [&] {
        const std::string shown = EditOf(c.row)->Text();
        ASSERT_FALSE(shown.empty());
        {
            MessageBoxResponder boxes;
            boxes.expect(c.message);
            TypeAndLeave(c.row, c.refused);
        }
        EXPECT_EQ(EditOf(c.row)->Text(), shown);
        TypeAndLeave(c.row, c.kept);
        EXPECT_EQ(EditOf(c.row)->Text(), c.keptShown);
    });
}

const FormatCase Cases[] = {
    {Dot1xRadiusPages, "Settings1Click", 1, "1793", " Please enter a number between 0 and 1792!", "0100", "0100"},
    {AccessControlPages, "Information4Click", 0, "4001", " Please enter a number between 0 and 4000!", "4000", "4000"},
    {ProtectionAccessPages, "LoopDetectionControl2Click", 1, "32768", " Please enter a number between 1 and 32767!",
     "1", "1"},
};

INSTANTIATE_TEST_SUITE_P(SecurityScalarPages, FormatRefusals, ::testing::ValuesIn(Cases));

} // namespace generic_page_formats_test
