#include <gtest/gtest.h>

#include "ErrorCode.h"
#include "framework/MxExpression.h"

namespace expression_test {

namespace {

TEST(EvalArithmetic, PrecedenceAndGrouping) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"2*3+4", 10}, {"2+3*4", 14},    {"(1+2)*3", 9}, {"8/2*2", 16}, {"8-4-2", 6},
                 {"8/4/2", 4},  {"-5", -5},       {"5*2+1", 11},  {" 7 ", 7},    {"abc", 0},
                 {"", 0},       {"((2))*(3)", 6}, {"1.5*2", 3},   {"(1", 0},     {"2*(3", 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(EvalArithmetic(c.text), c.value) << c.text;
    EXPECT_GT(EvalArithmetic("NOW"), 45000);
    EXPECT_GT(EvalArithmetic("now+1"), 45001);
}

TEST(EvalArithmetic, DivisionByZeroAndOverflowAreErrors) {
    for (const char* text : {"1/0", "0/0", "5/(2-2)", "1e308*10", "1e999"})
        EXPECT_EQ(CodeOf([&] { EvalArithmetic(text); }), -513) << text;
}

TEST(EvalCondition, Conditions) {
    struct Case {
        const char* text;
        bool value;
    } cases[] = {{"5 = 5", true},        {"10 < 9", true},        {"(6=5)|(6=6)", true},
                 {"!5=5", false},        {"!5=6", true},          {"\"a|b\"=\"a|b\"", true},
                 {"a<=b", true},         {"b<>b", false},         {"b>=a", true},
                 {"a>b", false},         {"true", true},          {" FALSE ", false},
                 {"(5=5)&(6=7)", false}, {"(5=5) & (6=6)", true}, {"((1=1))", true},
                 {"ab<abc", true},       {"\"x\"=x", true}};
    for (const Case& c : cases)
        EXPECT_EQ(EvalCondition(c.text), c.value) << c.text;
    EXPECT_EQ(CodeOf([] { EvalCondition("maybe"); }), -1);
}

TEST(TextUtilities, FindOperatorStripQuotesReplaceAll) {
    const char* const ops[] = {"<=", "<", nullptr};
    std::string left = "L", right = "R";
    EXPECT_EQ(FindOperator(ops, "a<b<=c", left, right), 0);
    EXPECT_EQ(left, "a<b");
    EXPECT_EQ(right, "c");
    left = "L";
    EXPECT_EQ(FindOperator(ops, "abc", left, right), -1);
    EXPECT_EQ(left, "L");
    EXPECT_EQ(StripQuotes(""), "");
    EXPECT_EQ(StripQuotes("\""), "");
    EXPECT_EQ(StripQuotes("\"ab\""), "ab");
    EXPECT_EQ(StripQuotes("\"ab"), "\"ab");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("x[MIN]y[MIN]", "[MIN]", "1"), "x1y1");
    EXPECT_EQ(ReplaceAll("abc", "", "z"), "abc");
}

} // namespace

} // namespace expression_test
