#include "electrical/Parallel.h"
#include "tests/electrical/QStringPrint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace voltaric {
namespace {

struct TextCase {
    std::vector<double> values;
    const char *ar5;
};

TEST(ParallelText, CombinesTwoThreeOrFourValues)
{
    const TextCase cases[] = {
        {{3, 6}, "2"},
        {{2, 3, 6}, "1"},
        {{2, 2, 2, 2}, "0.5"},
        {{1, 2}, "0.6666667"},            // single-rounded: 7 digits
        {{0, 5}, "0"},                    // a 0 among the values gives 0
        {{0, 2, 3}, "0"},
        {{1, 0, 1, 1}, "0"},
        {{-3, 6}, "-6"},
        {{1000, 1000, 1000}, "333.3333"},
        {{1e-30, 1e-30}, "5E-31"},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.values.size() << " values, first " << c.values.front());
        const auto text = parallelText(c.values);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, QString::fromUtf8(c.ar5));
    }
}

// Each product and each sum from left to right as written. The inputs are chosen so that
// another grouping gives another 64-bit value (checked below). The values are worked out in
// exact arithmetic on the inputs' 64-bit values, each step rounded to the nearest double,
// and the shown one then to the nearest float.
struct OrderCase {
    std::vector<double> values;
    double r;
    float shown;
    double otherGrouping;
};

constexpr double a = 0.1, b = 1.1, c = 0.7, d = 4.7;

TEST(Parallel, EvaluatesAsWrittenFromLeftToRight)
{
    const OrderCase cases[] = {
        // other: 1 / (1 / a + 1 / b)
        {{a, b}, 0.09166666666666666, 0.09166667f, 0.09166666666666667},
        // other: (a × (a × c)) / (a × a + (a × c + a × c))
        {{a, a, c}, 0.04666666666666668, 0.046666667f, 0.04666666666666666},
        // other: 1 / (1 / a + 1 / b + 1 / c + 1 / d)
        {{a, b, c, d}, 0.07967855570233376, 0.07967856f, 0.07967855570233377},
    };
    for (const OrderCase &k : cases) {
        SCOPED_TRACE(testing::Message() << k.values.size() << " values");
        const auto r = parallel(k.values);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->r, k.r);
        EXPECT_NE(k.r, k.otherGrouping);
        EXPECT_EQ(r->shown, k.shown);
    }
    // 1/3 single-rounded differs from the 64-bit value from the eighth digit on.
    const auto third = parallel(std::vector<double>{1, 0.5});
    ASSERT_TRUE(third);
    EXPECT_EQ(static_cast<double>(third->shown), 0.3333333432674408);
}

TEST(ParallelChecks, OnlyTheWholeTextsEmptyOneSpaceOrZeroFail)
{
    const struct {
        const char *text;
        bool passes;
    } cases[] = {
        {"", false},   {" ", false},   {"0", false},  {"00", true}, {"0.0", true}, {"-0", true},
        {" 0", true},  {"0 ", true},   {"  ", true},  {"abc", true}, {"5", true},  {"1e999", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        const QString text = QString::fromUtf8(c.text);
        // Alone, and at each place among texts that pass.
        EXPECT_EQ(passesParallelChecks(std::vector<QString>{text}), c.passes);
        for (std::size_t at = 0; at < 4; ++at) {
            std::vector<QString> texts(4, QStringLiteral("5"));
            texts[at] = text;
            EXPECT_EQ(passesParallelChecks(texts), c.passes) << "at " << at;
        }
    }
    EXPECT_TRUE(passesParallelChecks(std::vector<QString>{"3", "6"}));
}

struct RangeCase {
    const char *what;
    std::vector<double> values;
};

TEST(Parallel, ValuesThatCannotBeShownTrulyAreInvalid)
{
    const double inf = HUGE_VAL;
    const RangeCase cases[] = {
        {"terms that cancel", {5, -5}},
        {"values that read as 0", {0, 0}},
        {"denominator 0 with a value", {0, 0, 5}},
        {"three terms that cancel", {1, 1, -0.5}},
        {"four terms that cancel", {1, 1, -1, -1}},
        {"value read as an infinity", {inf, 5}},
        {"product overflows", {1e200, 1e200}},
        {"intermediate product overflows", {1e200, 1e200, 1e-200}},
        {"product underflows to 0", {1e-200, 1e-200}},
        // The numerator stays finite: the overflowed divisor would show a false 0.
        {"divisor overflows", {0.5, 1.5e154, 1.5e154}},
        {"result beyond float", {1e39, 1e39}},
        {"result single-rounds to 0", {1e-50, 1e-50}},
        {"one value", {5}},
        {"five values", {1, 2, 3, 4, 5}},
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(parallel(c.values));
        EXPECT_FALSE(parallelText(c.values));
    }
}

} // namespace
} // namespace voltaric
