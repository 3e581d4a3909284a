// The parallel-resistor area driven as a user would: count buttons, calculate, restore,
// formula and clear.
#include "electrical/Voltaric.h"
#include "tests/electrical/window/AreaTesting.h"
#include "tests/electrical/QStringPrint.h"

#include <gtest/gtest.h>

#include <array>

namespace voltaric {
namespace {

// Checks the combined value of two, three or four parallel resistors. A count button (W2, W3, W4)
// sets the layout and empties ar1 to ar5; the calculate button of that count then reads its inputs
// and writes ar5. Refused input or a result that cannot be shown truly hides the boxes and leaves
// chu5 to restore the layout of the selected count. A count button also leads out of that state,
// while qingkong1 and chu0 work in it without ending it.
const char *const kFormula = "x5 = (x1 * x2 * x3 * x4) / (x2 * x3 * x4 + x3 * x4 * x1 + x4 * x1 * x2 + x1 * x2 * x3)";

class ParallelArea : public ::testing::Test {
protected:
    Voltaric w;
    AsTheProgram program;
    // Checked inside the tests and not in a TearDown, because the formula button is expected to
    // show boxes.
    forms::MsgBoxRecorder boxes;

    // The order matters: calculate() fills the boxes by position, inputs first, and ar5, the
    // result, comes last.
    std::array<forms::TextBox *, 5> allBoxes() { return {&w.ar1, &w.ar2, &w.ar3, &w.ar4, &w.ar5}; }
    std::array<forms::CommandButton *, 3> calculateButtons() { return {&w.chu2, &w.chu3, &w.chu4}; }
    // The count has to be 2, 3 or 4, as it is turned into an index: 2 gives chu2 at 0, 4 gives
    // chu4 at 2.
    forms::CommandButton &calculateButton(int count) { return *calculateButtons()[count - 2]; }
    forms::OptionButton &countButton(int count) { return count == 2 ? w.W2 : count == 3 ? w.W3 : w.W4; }

    void fillAll(const char *text)
    {
        for (forms::TextBox *box : allBoxes())
            box->setText(q(text));
    }

    // Types the values into ar1, ar2, ... and clicks the calculate button of the count.
    void calculate(int count, std::initializer_list<const char *> values)
    {
        // Boxes past the end of the list keep their text. A list longer than the count also fills
        // hidden boxes, which lets one list of four serve each count. The count has to be selected
        // beforehand, or its calculate button is not the one shown.
        int i = 0;
        for (const char *value : values)
            allBoxes()[i++]->setText(q(value));
        calculateButton(count).click();
    }

    // Looks at hidden boxes too, so leftovers from a larger count are found.
    void expectEmpty()
    {
        for (forms::TextBox *box : allBoxes())
            EXPECT_EQ(box->text(), "") << box->name().toStdString();
    }

    // The layout of a count: its inputs, ar5, "=" and its calculate button.
    void expectLayout(int count)
    {
        EXPECT_TRUE(w.ar1.visible());
        EXPECT_TRUE(w.ar2.visible());
        EXPECT_EQ(w.ar3.visible(), count >= 3);
        EXPECT_EQ(w.ar4.visible(), count == 4);
        EXPECT_TRUE(w.ar5.visible());
        EXPECT_TRUE(w.Label2.visible());
        // Exactly one of the three calculate buttons may show, the one of the count.
        for (int n = 2; n <= 4; ++n)
            EXPECT_EQ(calculateButton(n).visible(), n == count) << "chu" << n;
        EXPECT_FALSE(w.chu5.visible());
        EXPECT_TRUE(countButton(count).value());
    }

    // Says nothing about texts or the selected count; tests check those separately.
    void expectInvalid()
    {
        for (forms::TextBox *box : allBoxes())
            EXPECT_FALSE(box->visible()) << box->name().toStdString();
        for (forms::CommandButton *button : calculateButtons())
            EXPECT_FALSE(button->visible()) << button->name().toStdString();
        EXPECT_FALSE(w.Label2.visible());
        EXPECT_TRUE(w.chu5.visible());
    }
};

TEST_F(ParallelArea, StartsWithTwoValues)
{
    expectLayout(2);
    expectEmpty();
    EXPECT_TRUE(w.chu0.visible());
    EXPECT_TRUE(w.qingkong1.visible());
}

TEST_F(ParallelArea, CountButtonsApplyTheirLayoutAndClearAllFiveBoxesInEitherState)
{
    const struct {
        int count, before;
    } cases[] = {{3, 2}, {4, 3}, {2, 4}, {4, 2}, {3, 4}, {2, 3}};
    for (bool invalid : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.before << " to " << c.count
                                            << (invalid ? " in the invalid-input state" : ""));
            countButton(c.before).click();
            if (invalid) {
                calculate(c.before, {"", "5", "5", "5"});
                expectInvalid();
            }
            // Filled only now, since a click on c.before may clear the boxes. In the invalid state
            // this reaches hidden boxes as well.
            fillAll("7");
            countButton(c.count).click();
            expectLayout(c.count);
            expectEmpty();
        }
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

// The lists in values do not own their texts' array; it lives as long as the table that is
// initialised in braces, so a case should be used while its table exists.
struct CalcCase {
    int count;
    std::initializer_list<const char *> values;
    const char *ar5;
};

TEST_F(ParallelArea, CalculateShowsTheCombinedValue)
{
    // Product over the sum of the products that leave one value out: 2, 3 and 6 give 36 / (18 + 12
    // + 6) = 1. The result has single precision, hence 0.6666667. "12,5" reads as 12, so the last
    // row is 12.5 * 12 / 24.5 = 6.122449.
    const CalcCase cases[] = {
        {2, {"3", "6"}, "2"},
        {3, {"2", "3", "6"}, "1"},
        {4, {"2", "2", "2", "2"}, "0.5"},
        {2, {"1", "2"}, "0.6666667"},
        // Texts that pass the checks and read as 0 give 0 while the denominator is not 0.
        {2, {"0.0", "5"}, "0"},
        {3, {"00", "3", "4"}, "0"},
        {2, {"abc", "5"}, "0"},
        {4, {"-0", "1", "2", "4"}, "0"},
        {2, {" 0", "5"}, "0"},
        {2, {"  ", "5"}, "0"},
        {2, {"12.5 Ω", "12,5"}, "6.122449"},
    };
    for (const CalcCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " values, first \"" << *c.values.begin() << '"');
        countButton(c.count).click();
        // Set after the count click, which would clear it; the old text proves that ar5 is
        // replaced, also where the new result is 0.
        w.ar5.setText("old");
        calculate(c.count, c.values);
        expectLayout(c.count);
        EXPECT_EQ(w.ar5.text(), q(c.ar5));
        EXPECT_EQ(w.ar1.text(), q(*c.values.begin())) << "inputs stay";
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ParallelArea, BoxesBeyondTheCountAreNeitherCheckedNorRead)
{
    w.ar3.setText("0");   // hidden at count 2; "0" would fail a check, "1" would change the result
    w.ar4.setText("");
    calculate(2, {"3", "6"});
    expectLayout(2);
    EXPECT_EQ(w.ar5.text(), "2");
    w.W3.click();
    // Has to follow the click on W3, which empties all five boxes.
    w.ar4.setText("0");
    calculate(3, {"2", "3", "6"});
    EXPECT_EQ(w.ar5.text(), "1");
}

// The check goes by the text: "", one space and "0" are refused, while "00", "0.0" and two spaces
// pass it and are calculated as 0. A single refused input among the count's boxes is enough,
// whatever its position.
TEST_F(ParallelArea, EmptyOneSpaceOrZeroEntersTheInvalidState)
{
    const struct {
        int count;
        std::initializer_list<const char *> values;
    } cases[] = {
        {2, {"", "5"}},          {2, {"5", ""}},         {2, {" ", "5"}},        {2, {"5", "0"}},
        {3, {"0", "2", "3"}},    {3, {"2", "0", "3"}},   {3, {"2", "3", "0"}},   {3, {"2", "3", " "}},
        {4, {"", "2", "3", "0"}}, {4, {"2", "3", "5", ""}}, {4, {"0", "0", "0", "0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " values");
        countButton(c.count).click();
        calculate(c.count, c.values);
        expectInvalid();
        EXPECT_EQ(w.ar5.text(), "") << "nothing is calculated";
        w.chu5.click();
        expectLayout(c.count);
        expectEmpty();
    }
    EXPECT_TRUE(boxes.boxes().empty()) << "entering the state shows no message";
}

TEST_F(ParallelArea, RestoreAppliesTheSelectedCountsLayout)
{
    // 4 and 3 are not the start layout, so a restore that went back to two values would fail here.
    for (int count : {4, 2, 3}) {
        SCOPED_TRACE(count);
        countButton(count).click();
        calculate(count, {"0", "1", "1", "1"});
        expectInvalid();
        fillAll("7");   // the hidden boxes too
        w.chu5.click();
        expectLayout(count);
        expectEmpty();
    }
}

// Clearing changes texts only. It is tried with the layout of four and then in the invalid state,
// where the hidden boxes are emptied but chu5 is still needed to go on.
TEST_F(ParallelArea, ClearEmptiesAllFiveBoxesAndKeepsWhatIsShown)
{
    w.W4.click();
    calculate(4, {"2", "2", "2", "2"});
    w.qingkong1.click();
    expectLayout(4);
    expectEmpty();
    calculate(4, {"2", "2", "2", "0"});
    fillAll("7");
    w.qingkong1.click();
    expectInvalid();
    expectEmpty();
}

TEST_F(ParallelArea, TheMouseReachesTheRestoreButtonWhereCalculateStoodAndTheCountButtons)
{
    w.show();
    calculate(2, {"", "5"});
    clickWhere(w, w.chu2);   // now covered by chu5
    expectLayout(2);
    // Enters the invalid state again to show the second way out: a count button, here straight to
    // another count.
    calculate(2, {"0", "5"});
    clickWhere(w, w.W3);
    expectLayout(3);
}

TEST_F(ParallelArea, FormulaShowsTheFourValueFormulaWhateverTheCount)
{
    for (int count : {2, 3, 4}) {
        countButton(count).click();
        // Typed after the count click, which clears the boxes; the text then shows that the
        // formula button leaves inputs alone.
        w.ar1.setText("kept");
        w.chu0.click();
        expectLayout(count);
        EXPECT_EQ(w.ar1.text(), "kept");
    }
    calculate(4, {"0", "1", "1", "1"});
    w.chu0.click();
    expectInvalid();
    // Three boxes from the loop and one from the invalid state. The assertion is fatal because the
    // loop below would prove nothing on an empty list.
    ASSERT_EQ(boxes.boxes().size(), 4u);
    for (const forms::MsgBoxRecorder::Box &box : boxes.boxes()) {
        EXPECT_EQ(box.text, q(kFormula));
        EXPECT_EQ(box.title, "Voltaric");
    }
}

TEST_F(ParallelArea, ValuesThatCannotBeShownTrulyEnterTheInvalidState)
{
    const struct {
        int count;
        std::initializer_list<const char *> values;
    } cases[] = {
        {2, {"5", "-5"}},                  // a denominator of 0
        {2, {"00", "0.0"}},                // texts that read as 0: 0 ÷ 0
        {3, {"1", "1", "-0.5"}},
        {2, {"1e999", "1"}},               // a value that reads as an infinity
        {2, {"1e200", "1e200"}},           // a product beyond the 64-bit range
        {3, {"0.5", "1.5e154", "1.5e154"}},   // an overflowed divisor would show 0
        {2, {"1e-200", "1e-200"}},         // a product that underflows to 0
        {2, {"1e39", "1e39"}},             // beyond the 32-bit range
        {4, {"1e-50", "1e-50", "1e-50", "1e-50"}},   // single rounding to a false 0
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " values, first \"" << *c.values.begin() << '"');
        countButton(c.count).click();
        calculate(c.count, c.values);
        expectInvalid();
        // Empty because the count click or the last restore cleared it and the refused calculation
        // wrote nothing.
        EXPECT_EQ(w.ar5.text(), "");
        w.chu5.click();
        expectLayout(c.count);
    }
}

} // namespace
} // namespace voltaric
