// The Ohm's-law area driven as a user would: mode and unit buttons, calculate, restore.
#include "electrical/Voltaric.h"
#include "tests/electrical/QStringPrint.h"
#include "tests/electrical/window/AreaTesting.h"

#include <gtest/gtest.h>

#include <QTest>

namespace voltaric {
namespace {

// Checks the calculation of current, voltage or impedance on a real Voltaric window. A test picks
// a mode (aa, vv or rr) and an impedance unit, puts text into ao1 and ao2, clicks chu15 and reads
// ao5, ao4 and ao3. Input or results that cannot be shown truly lead to an invalid state, which a
// mode change does not end and chu16 does. A click that changes the mode clears the boxes and
// selects zzz, so a unit has to be picked after the mode.
constexpr forms::Color kVoltage = forms::rgb(0xFFFF80);
// The colour follows the quantity, not the label: Label30 is yellow while it asks for a voltage
// and red once it asks for a current.
constexpr forms::Color kCurrent = forms::rgb(0xFF0000);
constexpr forms::Color kOhms = forms::rgb(0xFF8000);

class OhmsLawArea : public ::testing::Test {
protected:
    // Has to stay above part, whose initializer names controls of w: members are constructed in
    // the order they are declared.
    Voltaric w;
    forms::MsgBoxRecorder boxes;   // the area shows no message box
    // The two inputs come first, so calculate("5", "2") puts 5 into ao1 and 2 into ao2. After the
    // box list follow the calculate button and the restore button.
    const CalculatePart part{w.ao1, w.ao2, {&w.ao1, &w.ao2, &w.ao3, &w.ao4, &w.ao5}, w.chu15, w.chu16};

    void expectLook(forms::Label &label, const Look &look)
    {
        EXPECT_EQ(label.caption(), q(look.caption)) << label.name().toStdString();
        EXPECT_EQ(label.foreColor(), look.color) << label.name().toStdString();
    }

    // ao5 holds the base unit in all three modes. The other two step down for current and voltage
    // (A, mA, uA) but up for impedance (Ω, kΩ, MΩ), so 2000 Ω reads "2000", "2", "0.002".
    void expectResults(const char *ao5, const char *ao4, const char *ao3)
    {
        EXPECT_EQ(w.ao5.text(), q(ao5));
        EXPECT_EQ(w.ao4.text(), q(ao4));
        EXPECT_EQ(w.ao3.text(), q(ao3));
    }

    // Runs after each test body, so a message box shown at any step fails the test that caused it.
    void TearDown() override { EXPECT_TRUE(boxes.boxes().empty()); }
};

struct ModeCase {
    const char *button;
    const char *before;   // the mode selected first, so that the click selects a new one
    bool unitsShown;
    Look label30, label31, label32, label38, label39, label40, label41, label42;
};

TEST_F(OhmsLawArea, ModeButtonsRelabelClearAndSelectOhms)
{
    const ModeCase cases[] = {
        {"aa", "vv", true, {"输入已知电压值", kVoltage}, {"输入已知阻抗值", kOhms}, {"得出电流值", kCurrent},
         {"V", kVoltage}, {"Ω", kOhms}, {"uA", kCurrent}, {"mA", kCurrent}, {"A", kCurrent}},
        {"vv", "aa", true, {"输入已知电流值", kCurrent}, {"输入已知阻抗值", kOhms}, {"得出电压值", kVoltage},
         {"A", kCurrent}, {"Ω", kOhms}, {"uV", kVoltage}, {"mV", kVoltage}, {"V", kVoltage}},
        // zzz's handler runs nested here, yet Label39 keeps naming the current.
        {"rr", "aa", false, {"输入已知电压值", kVoltage}, {"输入已知电流值", kCurrent}, {"得出阻抗值", kOhms},
         {"V", kVoltage}, {"A", kCurrent}, {"MΩ", kOhms}, {"kΩ", kOhms}, {"Ω", kOhms}},
    };
    for (const ModeCase &c : cases) {
        SCOPED_TRACE(c.button);
        // Starting from another mode, another unit and filled boxes makes the checks below
        // meaningful: the relabelling, the emptied boxes and the return to zzz can then only come
        // from the click on c.button.
        w.option(q(c.before)).click();
        w.zzzz.click();
        part.fill("7");
        w.option(q(c.button)).click();
        EXPECT_TRUE(w.option(q(c.button)).value());
        EXPECT_EQ(w.Frame7.visible(), c.unitsShown);
        expectLook(w.Label30, c.label30);
        expectLook(w.Label31, c.label31);
        expectLook(w.Label32, c.label32);
        expectLook(w.Label38, c.label38);
        expectLook(w.Label39, c.label39);
        expectLook(w.Label40, c.label40);
        expectLook(w.Label41, c.label41);
        expectLook(w.Label42, c.label42);
        part.expectEmpty();
        EXPECT_TRUE(w.zzz.value());
        EXPECT_FALSE(w.zzzz.value());
        part.expectReady();
    }
}

// aa is selected from the start. Had its handler run, ao1 would be empty and Label30 would have
// kVoltage (0xFFFF80) in place of its start colour.
TEST_F(OhmsLawArea, ClickingTheSelectedModeRunsNothing)
{
    part.fill("7");
    w.aa.click();
    EXPECT_EQ(w.ao1.text(), "7");
    EXPECT_EQ(w.Label30.foreColor(), forms::rgb(0xFFFF00)) << "the stored start colour stays";
}

// The click relabels Label39 and leaves the results alone: 5 V over 2 kΩ would be 0.0025 A, yet
// ao5 still reads 2.5 until the next calculation.
TEST_F(OhmsLawArea, UnitButtonsSetOnlyTheImpedanceUnit)
{
    part.calculate("5", "2");
    const struct {
        const char *button, *label39;
    } cases[] = {{"zzzz", "kΩ"}, {"zzzzz", "MΩ"}, {"zzz", "Ω"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        w.option(q(c.button)).click();
        expectLook(w.Label39, {c.label39, kOhms});
        EXPECT_EQ(w.ao1.text(), "5");
        expectResults("2.5", "2500", "2500000");   // computed with the earlier unit
    }
    // In voltage mode the unit label keeps its colour too.
    w.vv.click();
    w.zzzzz.click();
    expectLook(w.Label39, {"MΩ", kOhms});
}

// ao4 and ao5 are not locked: what the user typed there is replaced too.
TEST_F(OhmsLawArea, CalculateShowsTheThreeResults)
{
    // Same order as the expected texts in each case: base unit first.
    const std::vector<forms::TextBox *> results{&w.ao5, &w.ao4, &w.ao3};
    // Reading stops at the first character that does not belong to the number, so "12.5 V" is 12.5
    // and "1,5" is 1: 12.5 V over 1 MΩ gives 1.25E-5 A. The third result has single precision,
    // hence 333333.3 with seven digits beside 333.333333333333.
    const CalculationCase cases[] = {
        {"aa", "zzz", "5", "2", {"2.5", "2500", "2500000"}},
        {"aa", "zzz", "1", "3", {"0.333333333333333", "333.333333333333", "333333.3"}},
        {"vv", "zzzz", "2", "3", {"6000", "6000000", "6000000000"}},
        {"rr", "zzz", "1000", "0.5", {"2000", "2", "0.002"}},
        {"aa", "zzz", "1000", "1", {"1000", "1000000", "1000000000"}},
        {"aa", "zzzzz", "12.5 V", "1,5", {"1.25E-5", "0.0125", "12.5"}},
        {"vv", "zzz", "-2", "3", {"-6", "-6000", "-6000000"}},
    };
    for (const CalculationCase &c : cases) {
        expectCalculation(w, part, results, c);
        part.expectReady();
    }
}

// Sends real mouse events to the widget, where the other tests call click() from code.
TEST_F(OhmsLawArea, CalculateButtonWorksFromTheMouse)
{
    w.ao1.setText("5");
    w.ao2.setText("2");
    w.show();
    QTest::mouseClick(w.chu15.widget(), Qt::LeftButton);
    expectResults("2.5", "2500", "2500000");
}

TEST_F(OhmsLawArea, ZeroOrUnreadableInputEntersTheInvalidState)
{
    // "0,5" is refused because it reads as 0 up to the comma, and "-0" counts as zero like "0".
    const struct {
        const char *ao1, *ao2;
    } cases[] = {{"", "5"}, {"5", ""}, {"", ""}, {"abc", "5"}, {"5", "."}, {"0", "5"}, {"5", "-0"}, {"0,5", "2"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.ao1 << "\" \"" << c.ao2 << '"');
        part.expectRefused(c.ao1, c.ao2, w.ao3);
        expectLook(w.Label32, {"得出电流值", kCurrent});
        // The area has to be ready again before the next pair is typed, as the calculate button is
        // hidden in the invalid state.
        part.expectRestored();
    }
}

TEST_F(OhmsLawArea, ResultsOutOfRangeEnterTheInvalidState)
{
    const struct {
        const char *mode, *unit, *ao1, *ao2;
    } cases[] = {
        {"aa", "zzz", "1e300", "1e-300"},   // current beyond the 64-bit range
        {"vv", "zzzzz", "1e300", "1e10"},   // voltage beyond the 64-bit range
        {"aa", "zzz", "4e32", "1"},         // r3 beyond the 32-bit range
        {"rr", "zzz", "1e999", "2"},        // input read as an infinity
        {"aa", "zzzzz", "1", "1e303"},      // impedance scaled beyond the 64-bit range
        {"aa", "zzz", "1e-200", "1e200"},   // current underflows to 0: a false 0
        {"rr", "zzz", "1e-320", "1"},       // MΩ underflows to 0: a false 0
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.ao1 << " " << c.ao2);
        // Mode before unit: a mode change selects zzz and would undo the unit.
        w.option(q(c.mode)).click();
        w.option(q(c.unit)).click();
        part.calculate(c.ao1, c.ao2);
        part.expectInvalid();
        for (forms::TextBox *box : {&w.ao3, &w.ao4, &w.ao5})
            EXPECT_EQ(box->text(), "") << box->name().toStdString() << ": no result is written";
        w.chu16.click();
        part.expectReady();
    }
}

// The click on vv relabels and clears the area but leaves calculate hidden. 2 and 3 would be valid
// input, so an empty ao5 proves that chu15 did not run. Restoring then clears the typed values and
// keeps the mode just chosen.
TEST_F(OhmsLawArea, ModeChangeInTheInvalidStateKeepsRestoreAsTheWayBack)
{
    part.calculate("0", "0");
    part.expectInvalid();
    w.vv.click();
    part.expectInvalid();
    expectLook(w.Label32, {"得出电压值", kVoltage});
    part.expectEmpty();
    // The hidden calculate button takes no clicks.
    w.ao1.setText("2");
    w.ao2.setText("3");
    w.chu15.click();
    EXPECT_EQ(w.ao5.text(), "");
    w.chu16.click();
    part.expectReady();
    expectLook(w.Label30, {"输入已知电流值", kCurrent});
    part.expectEmpty();
    part.calculate("2", "3");
    expectResults("6", "6000", "6000000");
}

// MΩ is selected before the switch to rr, which hides the unit buttons and goes back to zzz. The
// result is the plain quotient, 1000 / 0.5 = 2000 Ω.
TEST_F(OhmsLawArea, ResistanceModeIgnoresTheUnit)
{
    w.aa.click();
    w.zzzzz.click();
    w.rr.click();
    EXPECT_FALSE(w.Frame7.visible());
    EXPECT_TRUE(w.zzz.value());
    part.calculate("1000", "0.5");
    expectResults("2000", "2", "0.002");
}

} // namespace
} // namespace voltaric
