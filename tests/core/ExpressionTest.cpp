#include "core/Expression.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const char* text;
    int value;
    bool error;
    int errorPosition;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ExpressionCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(ExpressionCases, Evaluates)
{
    const Case& c = GetParam();
    CExpression expression;
    EXPECT_EQ(expression.Validate(c.text), c.value);
    EXPECT_EQ(expression.HasError(), c.error);
    EXPECT_EQ(expression.GetErrorPosition(), c.errorPosition);
}

const Case kArithmetic[] = {
    {"", 0, false, -1},
    {"   ", 0, false, -1},
    {"10/4", 2, false, -1},
    {"7.9", 7, false, -1},
    {"2+3*4", 14, false, -1},
    {"(2+3)*4", 20, false, -1},
    {"2^3^2", 512, false, -1},
    {"2 ^ 10 - 24", 1000, false, -1},
    {"100 - 20 - 30", 50, false, -1},
    {"100 / 5 / 2", 10, false, -1},
    {"1.2.3*10", 12, false, -1}, // the number stops where it stops being valid
    {".5*4", 2, false, -1},
    {"2 3", 2, false, -1}, // tokens after a complete expression are ignored
    {"(2+3", 5, false, -1}, // a missing close parenthesis is forgiven
    {"((1+2)*(3+4))", 21, false, -1},
    {"(2+3))", 5, false, -1},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, ExpressionCases, ::testing::ValuesIn(kArithmetic));

const Case kRelational[] = {
    {"3<4", 1, false, -1},   {"4<3", 0, false, -1},  {"3<>3", 0, false, -1},
    {"3<>4", 1, false, -1},  {"1+1=2", 1, false, -1}, {"3<=3", 1, false, -1},
    {"3>=4", 0, false, -1},  {"5>4", 1, false, -1},  {"1<2<3", 1, false, -1},
    {"3 < = 4", 0, false, 4}, // split operators are two tokens: "=" stands where an operand belongs
};
INSTANTIATE_TEST_SUITE_P(Relational, ExpressionCases, ::testing::ValuesIn(kRelational));

// Placeholders of objects left of or above the page expand to negative numbers.
const Case kSigns[] = {
    {"-5", -5, false, -1},       {"-7.9", -7, false, -1},   {"7*-5", -35, false, -1},
    {"-20+5", -15, false, -1},   {"+3", 3, false, -1},      {"--4", 4, false, -1},
    {"1 - -1", 2, false, -1},    {"-2^2", -4, false, -1},   {"2^-1*10", 5, false, -1},
    {"-(3+4)", -7, false, -1},   {"3<-2", 0, false, -1},
};
INSTANTIATE_TEST_SUITE_P(Signs, ExpressionCases, ::testing::ValuesIn(kSigns));

const Case kFailures[] = {
    {"1+", 0, true, 2},
    {"2*", 0, true, 2},
    {"(", 0, true, 1},
    {"-", 0, true, 1},
    {"1+-", 0, true, 3},
    {"10/0", 0, true, 2},         // division by zero
    {"5+(3/(2-2))", 0, true, 4},
    {"0/0 <> 1", 0, true, 1},
    {"10^400", 0, true, 6},       // not a finite number
    {"3000000000", 0, true, 10},  // outside the 32-bit range
    {"-3000000000", 0, true, 11},
    {"2147483647", 2147483647, false, -1},
    {"-2147483648", -2147483648, false, -1},
    {"(0-8)^0.5", 0, true, 9},   // not a number
    {"x+2", 2, false, 0},        // other characters count as 0
    {"3*a", 0, false, 2},
    {"2,5", 2, false, -1},
    {"1\t+1", 1, false, -1},     // only the blank separates tokens
    {"a+", 0, true, 0},
};
INSTANTIATE_TEST_SUITE_P(Failures, ExpressionCases, ::testing::ValuesIn(kFailures));
} // namespace

TEST(Expression, DeepNestingIsAnErrorNotACrash)
{
    const struct
    {
        wxString text;
        int value;
        bool error;
    } cases[] = {
        {wxString('(', 50) + "7" + wxString(')', 50), 7, false},
        {wxString('(', 100000) + "7" + wxString(')', 100000), 0, true},
        {wxString('(', 100000), 0, true},
        {wxString('-', 100000) + "1", 0, true},
        {[] {
             wxString chain = "1";
             for (int i = 0; i < 100000; ++i)
                 chain += "^1";
             return chain;
         }(),
         0, true},
    };
    for (const auto& c : cases)
    {
        CExpression expression;
        EXPECT_EQ(expression.Validate(c.text), c.value) << c.text.length();
        EXPECT_EQ(expression.HasError(), c.error) << c.text.length();
    }

    // A long flat expression is not nested and still evaluates.
    wxString sum = "0";
    for (int i = 0; i < 20000; ++i)
        sum += "+1";
    CExpression expression;
    EXPECT_EQ(expression.Validate(sum), 20000);
    EXPECT_FALSE(expression.HasError());
}

TEST(Expression, OneEvaluatorServesSeveralTexts)
{
    CExpression expression;
    EXPECT_EQ(expression.Validate("1+"), 0);
    EXPECT_TRUE(expression.HasError());
    EXPECT_EQ(expression.Validate("6*7"), 42);
    EXPECT_FALSE(expression.HasError());
    EXPECT_EQ(expression.GetErrorPosition(), -1);
}

TEST(Expression, NumbersIgnoreTheDecimalCommaLocale)
{
    testutil::CDecimalCommaLocale locale;
    if (!locale.Ok())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    CExpression expression;
    EXPECT_EQ(expression.Validate("2.5*4"), 10);
}
