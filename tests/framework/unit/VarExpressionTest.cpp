#include <gtest/gtest.h>

#include "ErrorCode.h"
#include "framework/MxOptionList.h"
#include "framework/MxVarExpressions.h"

namespace var_expression_test {

namespace {

const MxOptionItem EnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {}};
const MxOptionList EnabledList(EnabledDisabled, MxOptionList::IntegerValues, 0);

const MxSNMPVarDef Table[] = {
    {"1.1", "number", SYN_INTEGER, ACC_READWRITE, nullptr},
    {"1.2", "state", SYN_INTEGER, ACC_READWRITE, &EnabledList},
    {"1.3", "name", SYN_DISPLAYSTR, ACC_READWRITE, nullptr},
    {"1.4", "derived", SYN_INTEGER, ACC_DERIVED, nullptr, "$0*2+$1", "$0-1"},
    {"1.5", "ticks", SYN_TIMETICKS, ACC_READONLY, nullptr, "$4+100"},
    {"1.6", "flag", SYN_BOOLEAN, ACC_READONLY, nullptr, "$0-5"},
    {"1.7", "unsigned", SYN_GUAGE, ACC_READONLY, nullptr, "$0-6"},
    {"1.8", "ratio", SYN_INTEGER, ACC_READONLY, nullptr, "$0/($0-5)"},
    {"1.9", "when", SYN_BCDATETIME, ACC_READONLY, nullptr, "$9+1"},
    {"1.10", "day", SYN_BCDATETIME, ACC_READONLY, nullptr},
    {"1.11", "state2", SYN_INTEGER, ACC_READONLY, &EnabledList, "$0-4"},
    {"1.12", "huge", SYN_COUNTER64, ACC_READONLY, nullptr, "$0*1e30"},
    {},
};

struct Fixture {
    Fixture() {
        *list.GetVar(0)->Value = "5";
        *list.GetVar(1)->Value = "enabled";
        *list.GetVar(2)->Value = "a$0b";
        *list.GetVar(4)->Value = "0:00:01.00";
        *list.GetVar(9)->Value = "2011/05/26 13:30:00";
    }
    MxSNMPVarList list{Table, SVT_SV, 0};
};

TEST(ExpandVarRefs, ReplacesReferencesOnce) {
    Fixture f;
    EXPECT_EQ(ExpandVarRefs(f.list, "$0*2+$1", false, "$"), "5*2+1");
    EXPECT_EQ(ExpandVarRefs(f.list, "$2=\"x\"", true, "$"), "\"a$0b\"=\"x\"");
    EXPECT_EQ(ExpandVarRefs(f.list, "#4", false, "#"), "100");
    EXPECT_EQ(ExpandVarRefs(f.list, "$9", false, "$"), "40689.5625");
    EXPECT_EQ(ExpandVarRefs(f.list, "no refs", false, ""), "no refs");
    EXPECT_EQ(ExpandVarRefs(f.list, "$", false, "$"), "5");
}

TEST(ExpandVarRefs, Errors) {
    Fixture f;
    EXPECT_EQ(CodeOf([&] { ExpandVarRefs(f.list, "$2", false, "$"); }), -513);
    *f.list.GetVar(0)->Value = "(NULL)";
    EXPECT_EQ(CodeOf([&] { ExpandVarRefs(f.list, "$0+1", false, "$"); }), -512);
    EXPECT_EQ(CodeOf([&] { ExpandVarRefs(f.list, "$12", false, "$"); }), -12);
    EXPECT_EQ(CodeOf([&] { ExpandVarRefs(f.list, "$99999999999999999999", false, "$"); }), -12);
}

TEST(EvalDerived, ValuesBySyntax) {
    Fixture f;
    struct Case {
        int index;
        const char* value;
    } cases[] = {{3, "11"}, {4, "0:00:02.00"}, {5, "false"}, {10, "enabled"}, {8, "2011/05/27 13:30:00"}};
    for (const Case& c : cases) {
        EvalDerived(f.list, c.index, true);
        EXPECT_EQ(*f.list.GetVar(c.index)->Value, c.value) << c.index;
    }
    EvalDerived(f.list, 3, false);
    EXPECT_EQ(*f.list.GetVar(3)->Value, "4");
    *f.list.GetVar(9)->Value = "unchanged";
    EvalDerived(f.list, 9, true);
    EXPECT_EQ(*f.list.GetVar(9)->Value, "unchanged");
}

TEST(EvalDerived, ResultsTheSyntaxCannotHoldAreErrors) {
    Fixture f;
    for (int index : {6, 7, 11})
        EXPECT_EQ(CodeOf([&] { EvalDerived(f.list, index, true); }), -513) << index;
    *f.list.GetVar(3)->Value = "x";
    EXPECT_EQ(CodeOf([&] { EvalDerived(f.list, 2, true); }), 0);
}

TEST(FilterRow, Conditions) {
    Fixture f;
    EXPECT_TRUE(FilterRow(f.list, ""));
    EXPECT_TRUE(FilterRow(f.list, "$0 = 5"));
    EXPECT_FALSE(FilterRow(f.list, "!$0=5"));
    *f.list.GetVar(0)->Value = "10";
    EXPECT_TRUE(FilterRow(f.list, "$0 < 9"));
    *f.list.GetVar(0)->Value = "6";
    EXPECT_TRUE(FilterRow(f.list, "($0=5)|($0=6)"));
    EXPECT_TRUE(FilterRow(f.list, "$2 <> \"a\""));
    EXPECT_FALSE(FilterRow(f.list, "$2 = \"a\""));
}

} // namespace

} // namespace var_expression_test
