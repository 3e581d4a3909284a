// The reactance and inductance area driven as a user would: unit and frequency buttons,
// the mode switch, calculate and restore in both modes.
#include "electrical/Voltaric.h"
#include "tests/electrical/QStringPrint.h"
#include "tests/electrical/window/AreaTesting.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <vector>

namespace voltaric {
namespace {

// Checks two calculations that share one area: reactance from a component value and a frequency,
// and, once ni1 is flipped, inductance from a frequency and a reactance. Unit buttons (c1 to c3,
// l1 to l3) and frequency buttons (k1 to k3) rewrite captions, and their choice takes effect at
// the next calculation. Each mode has a ready and an invalid state, told apart by which of chu13,
// chu14, chu17 and chu18 is visible. An invalid state hides the switch, so the user has to restore
// before changing mode.
constexpr forms::Color kCapacitance = forms::rgb(0xFFFF00);
// Label22 and Label25 take the colour of the selected component, so a click on l1 turns both from
// the capacitance colour to this one.
constexpr forms::Color kInductance = forms::rgb(0x00FF00);
constexpr forms::Color kFrequency = forms::rgb(0x00FFFF);
constexpr forms::Color kResultCaption = forms::rgb(0xFF8080);
// Colour of Label24 until a unit button's handler first runs; the handlers write kResultCaption,
// and nothing tested here brings this one back.
constexpr forms::Color kStartCaption = forms::rgb(0xFFC080);
constexpr forms::Color kGrey = forms::rgb(0xC0C0C0);
// Result boxes that the switch has recoloured. ac3 starts with kGrey and comes back from
// inductance mode with this shade, while ac4 and ac5 keep kGrey.
constexpr forms::Color kLightGrey = forms::rgb(0xE0E0E0);
constexpr forms::Color kWindow = forms::sys(forms::SysColor::Window);

// The two parts describe the same window, one per mode. The members that name its controls have to
// stay below w, as members are constructed in declaration order.
class ReactanceArea : public ::testing::Test {
protected:
    Voltaric w;
    forms::MsgBoxRecorder boxes;   // the area shows no message box
    // ac1 takes the component value and ac2 the frequency; ac3, ac4 and ac5 show the reactance in
    // Ω, kΩ and MΩ. The box list doubles as the list of visible boxes in the ready state.
    const CalculatePart reactance{w.ac1, w.ac2, {&w.ac1, &w.ac2, &w.ac3, &w.ac4, &w.ac5}, w.chu13, w.chu14};
    // The roles shift here: ac2 is still the frequency, ac3 becomes the input for the reactance,
    // and ac1 becomes a result together with ac6 and ac7.
    const CalculatePart inductance{w.ac2, w.ac3, {&w.ac1, &w.ac2, &w.ac3, &w.ac6, &w.ac7}, w.chu17, w.chu18};

    std::vector<forms::TextBox *> allBoxes() { return {&w.ac1, &w.ac2, &w.ac3, &w.ac4, &w.ac5, &w.ac6, &w.ac7}; }

    void fillAll(const char *text)
    {
        for (forms::TextBox *box : allBoxes())
            box->setText(q(text));
    }

    void expectEmpty(const std::vector<forms::TextBox *> &shown)
    {
        for (forms::TextBox *box : shown)
            EXPECT_EQ(box->text(), "") << box->name().toStdString();
    }

    // The four states: which button holds the shared place, the switch, the boxes shown.
    void expectState(forms::CommandButton &shownButton, bool switchShown, const std::vector<forms::TextBox *> &shown)
    {
        // Compares addresses, so exactly one of the four buttons may be visible; a second one left
        // showing by a state change fails too.
        for (forms::CommandButton *button : {&w.chu13, &w.chu14, &w.chu17, &w.chu18})
            EXPECT_EQ(button->visible(), button == &shownButton) << button->name().toStdString();
        EXPECT_EQ(w.ni1.visible(), switchShown);
        // A box missing from the list has to be hidden, so an empty list means that no box is
        // shown.
        for (forms::TextBox *box : allBoxes())
            EXPECT_EQ(box->visible(), std::find(shown.begin(), shown.end(), box) != shown.end())
                << box->name().toStdString();
    }
    void expectReactanceReady() { expectState(w.chu13, true, reactance.boxes); }
    void expectReactanceInvalid() { expectState(w.chu14, false, {}); }
    void expectInductanceReady() { expectState(w.chu17, true, inductance.boxes); }
    void expectInductanceInvalid() { expectState(w.chu18, false, {}); }

    void expectLook(forms::Label &label, const char *caption, forms::Color color)
    {
        EXPECT_EQ(label.caption(), q(caption)) << label.name().toStdString();
        EXPECT_EQ(label.foreColor(), color) << label.name().toStdString();
    }

    // Checks the position twice, in twips on the control and in pixels on its widget, so a move
    // that never reached the screen is noticed. Top and height are not covered.
    void expectPlace(forms::TextBox &box, int left, int width)
    {
        EXPECT_EQ(box.left(), left) << box.name().toStdString();
        EXPECT_EQ(box.width(), width) << box.name().toStdString();
        const QRect pixels = box.widget()->geometry();
        EXPECT_EQ(pixels.left(), forms::twipsToPixels(left)) << box.name().toStdString();
        EXPECT_EQ(pixels.width(), forms::twipsToPixels(width)) << box.name().toStdString();
    }

    // The switch as the user flips it.
    void flipSwitch()
    {
        w.show();
        // A failed assertion here leaves only this helper; the calling test runs on and fails at
        // its own checks.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // The click goes 4 pixels in from the left edge at half height, as QTest would otherwise
        // aim at the centre of the widget.
        QTest::mouseClick(w.ni1.widget(), Qt::LeftButton, {}, QPoint(4, w.ni1.widget()->height() / 2));
    }

    // Applies to each test of the fixture, so none of them has to check for message boxes itself.
    void TearDown() override { EXPECT_TRUE(boxes.boxes().empty()); }
};

// Fixes the values that later tests build on: c1 and k1 selected, the switch off, and the two
// start shades that handlers replace.
TEST_F(ReactanceArea, StartState)
{
    expectReactanceReady();
    expectLook(w.Label22, "输入已知的电容容量", kCapacitance);
    expectLook(w.Label24, "得出电容此时容抗", kStartCaption);
    EXPECT_EQ(w.Label25.caption(), "uF");
    EXPECT_EQ(w.Label29.caption(), "Hz");
    EXPECT_EQ(w.chu13.caption(), q("计算容抗"));
    EXPECT_TRUE(w.c1.value());
    EXPECT_TRUE(w.k1.value());
    EXPECT_FALSE(w.ni1.value());
    EXPECT_EQ(w.ac3.backColor(), kGrey);
}

// label23 has its own column because l1 words it differently from the other five buttons.
struct UnitCase {
    const char *button;
    const char *label22, *label23, *label24, *label25, *chu13;
    forms::Color component;
};

TEST_F(ReactanceArea, UnitButtonsRewriteCaptionsAndColoursOnly)
{
    // Each row selects a button other than the current one, since a click on the selected one runs
    // nothing. c1 therefore comes last, and l1 appears twice, reached once from c1 and once from
    // c3.
    const UnitCase cases[] = {
        {"l1", "输入已知电感电感量", "输入已知电路频率", "得出电感此时感抗", "H", "计算感抗", kInductance},
        {"l2", "输入已知电感电感量", "输入已知的电路频率", "得出电感此时感抗", "mH", "计算感抗", kInductance},
        {"c2", "输入已知的电容容量", "输入已知的电路频率", "得出电容此时容抗", "nF", "计算容抗", kCapacitance},
        {"l3", "输入已知电感电感量", "输入已知的电路频率", "得出电感此时感抗", "uH", "计算感抗", kInductance},
        {"c3", "输入已知的电容容量", "输入已知的电路频率", "得出电容此时容抗", "pF", "计算容抗", kCapacitance},
        {"l1", "输入已知电感电感量", "输入已知电路频率", "得出电感此时感抗", "H", "计算感抗", kInductance},
        {"c1", "输入已知的电容容量", "输入已知的电路频率", "得出电容此时容抗", "uF", "计算容抗", kCapacitance},
    };
    // 1 uF at 50 Hz: 1 / (2 * 3.14 * 50 * 1e-6) = 3184.71 Ω. A recalculation after the click on l1
    // would show 314 instead, so unchanged texts prove that none took place.
    reactance.calculate("1", "50");
    for (const UnitCase &c : cases) {
        SCOPED_TRACE(c.button);
        w.option(q(c.button)).click();
        expectLook(w.Label22, c.label22, c.component);
        expectLook(w.Label23, c.label23, kFrequency);
        expectLook(w.Label24, c.label24, kResultCaption);
        expectLook(w.Label25, c.label25, c.component);
        EXPECT_EQ(w.chu13.caption(), q(c.chu13));
        // neither cleared nor recomputed
        EXPECT_EQ(w.ac1.text(), "1");
        EXPECT_EQ(w.ac3.text(), "3184.71337579618");
        EXPECT_EQ(w.ac5.text(), "0.003184713");
        expectReactanceReady();
    }
}

// At 50 kHz the same capacitor would have about 3.18 Ω; the old 3184.71 stays until chu13 is
// clicked again. k1 is last because it is selected at the start.
TEST_F(ReactanceArea, FrequencyButtonsWriteTheUnitOnly)
{
    reactance.calculate("1", "50");
    const struct {
        const char *button, *unit;
    } cases[] = {{"k2", "kHz"}, {"k3", "MHz"}, {"k1", "Hz"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        w.option(q(c.button)).click();
        expectLook(w.Label29, c.unit, kFrequency);
        EXPECT_EQ(w.ac3.text(), "3184.71337579618");
    }
}

TEST_F(ReactanceArea, CalculateShowsTheReactanceForTheSelectedButtons)
{
    // The formulas use 3.14 for pi, so 1 H at 50 Hz gives exactly 314, and a more precise constant
    // would break these texts. "10 pF" reads as 10 and "1,5" as 1: 1 / (6.28 * 1e6 * 1e-11) =
    // 15923.57 Ω. The third result has single precision, and a negative inductance is calculated,
    // not refused.
    const CalculationCase cases[] = {
        {"c1", "k1", "1", "50", {"3184.71337579618", "3.18471337579618", "0.003184713"}},
        {"l1", "k1", "1", "50", {"314", "0.314", "0.000314"}},
        {"c2", "k2", "100", "1", {"1592.35668789809", "1.59235668789809", "0.001592357"}},
        {"c1", "k2", "0.1", "0.2", {"7961.78343949045", "7.96178343949045", "0.007961784"}},
        {"c3", "k3", "10 pF", "1,5", {"15923.5668789809", "15.9235668789809", "0.01592357"}},
        {"l2", "k2", "2", "3", {"37.68", "0.03768", "3.768E-5"}},
        {"l3", "k3", "-1", "2", {"-12.56", "-0.01256", "-1.256E-5"}},
    };
    for (const CalculationCase &c : cases) {
        expectCalculation(w, reactance, {&w.ac3, &w.ac4, &w.ac5}, c);
        expectReactanceReady();
    }
}

TEST_F(ReactanceArea, CalculateButtonWorksFromTheMouse)
{
    w.ac1.setText("1");
    w.ac2.setText("50");
    w.show();
    // The window has to be on screen before the mouse event is sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.chu13.widget(), Qt::LeftButton);
    EXPECT_EQ(w.ac3.text(), "3184.71337579618");
}

TEST_F(ReactanceArea, ZeroOrUnreadableInputEntersTheInvalidStateOfReactanceMode)
{
    const struct {
        const char *ac1, *ac2;
    } cases[] = {{"", "50"}, {"1", ""}, {"", ""}, {"0", "50"}, {" ", "50"}, {"abc", "50"}, {"1", "abc"}, {"1", "0"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.ac1 << "\" \"" << c.ac2 << '"');
        reactance.expectRefused(c.ac1, c.ac2, w.ac3);
        // Goes beyond the shared check: the switch and the boxes of the other mode have to be
        // hidden as well.
        expectReactanceInvalid();
        reactance.expectRestored();
        expectReactanceReady();
    }
}

// Unit buttons stay live in the invalid state, while hidden controls ignore click(). Restoring
// brings back the boxes and keeps the newly chosen unit, so chu13 still carries the caption l1
// gave it.
TEST_F(ReactanceArea, UnitButtonsWorkInTheInvalidState)
{
    reactance.calculate("", "50");
    expectReactanceInvalid();
    w.l1.click();
    EXPECT_TRUE(w.l1.value());
    EXPECT_EQ(w.Label23.caption(), q("输入已知电路频率"));
    EXPECT_EQ(w.chu13.caption(), q("计算感抗")) << "the hidden calculate button is relabelled";
    w.chu13.click();   // hidden: takes no click
    expectReactanceInvalid();
    w.ni1.click();     // hidden: the mode cannot change
    EXPECT_FALSE(w.ni1.value());
    w.chu14.click();
    expectReactanceReady();
    EXPECT_EQ(w.chu13.caption(), q("计算感抗"));
}

// What the checks let through but the results could not show truly.
struct RangeCase {
    // The inductance test does not read unit; its rows are selected by frequency alone. first and
    // second are the two inputs in the order the part of the mode takes them.
    const char *unit, *frequency, *first, *second;
};

TEST_F(ReactanceArea, ValuesThatCannotBeShownTrulyEnterTheInvalidStateOfReactanceMode)
{
    // 1 pF at 1e-34 Hz is about 1.6e45 Ω, or 1.6e39 MΩ: a double holds it, but it exceeds the
    // single-precision limit of about 3.4e38. In the last row about 6.3e-52 MΩ is far below the
    // smallest single value and would round to 0.
    const RangeCase cases[] = {
        {"c1", "k1", "1e-200", "1e-200"},   // the product underflows to 0 and divides
        {"c1", "k1", "1E300", "1E10"},      // the divisor overflows: 0 Ω would show
        {"l1", "k2", "1e300", "1e10"},      // the reactance overflows
        {"c2", "k1", "1e999", "50"},        // an input that reads as an infinity
        {"c3", "k1", "1", "1e-34"},         // MΩ beyond the 32-bit range
        {"l3", "k1", "1e-40", "1"},         // MΩ single-rounds to a false 0
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.frequency << " " << c.first << " " << c.second);
        w.option(q(c.unit)).click();
        w.option(q(c.frequency)).click();
        reactance.calculate(c.first, c.second);
        expectReactanceInvalid();
        // All three stay empty even where only the MΩ value is out of range, so the results are
        // checked before any of them is written.
        for (forms::TextBox *box : {&w.ac3, &w.ac4, &w.ac5})
            EXPECT_EQ(box->text(), "") << box->name().toStdString();
        w.chu14.click();
        expectReactanceReady();
    }
}

TEST_F(ReactanceArea, SwitchToInductanceModeAndBack)
{
    // l2 and k3 replace the start selection so that the switch has to select c1 and k1 itself,
    // which makes their handlers run.
    w.l2.click();
    w.k3.click();
    fillAll("7");
    flipSwitch();
    EXPECT_TRUE(w.ni1.value());
    // c1 and k1 were selected from code, and their handlers ran.
    EXPECT_TRUE(w.c1.value());
    EXPECT_FALSE(w.l2.value());
    EXPECT_TRUE(w.k1.value());
    EXPECT_EQ(w.Label25.caption(), "uF");
    EXPECT_EQ(w.Label29.caption(), "Hz");
    EXPECT_EQ(w.chu13.caption(), q("计算容抗"));
    expectLook(w.Label23, "输入已知的电路频率", kFrequency);
    // The selection of c1 writes its own caption to Label22, so this text shows that the switch
    // writes its captions after that handler has run.
    expectLook(w.Label22, "得出此时电感电感量", kInductance);
    expectLook(w.Label24, "填入通过欧姆定律算出的电路感抗", kResultCaption);
    expectEmpty(allBoxes());
    expectInductanceReady();
    // ac1 and ac3 trade roles: the result box is locked, light grey and has the NoDrop pointer,
    // the input box is open with the window colour. The three properties have to change together
    // in both directions.
    EXPECT_EQ(w.ac1.backColor(), kLightGrey);
    EXPECT_EQ(w.ac3.backColor(), kWindow);
    EXPECT_EQ(w.ac1.mousePointer(), forms::Pointer::NoDrop);
    EXPECT_EQ(w.ac3.mousePointer(), forms::Pointer::Default);
    EXPECT_TRUE(w.ac1.locked());
    EXPECT_FALSE(w.ac3.locked());
    EXPECT_FALSE(w.Frame3.visible());
    for (forms::Label *unit : {&w.Label25, &w.Label26, &w.Label27, &w.Label33, &w.Label34})
        EXPECT_FALSE(unit->visible()) << unit->name().toStdString();
    for (forms::Label *unit : {&w.Label35, &w.Label36, &w.Label37})
        EXPECT_TRUE(unit->visible()) << unit->name().toStdString();
    EXPECT_TRUE(w.Label28.visible());
    expectPlace(w.ac1, 5640, 2655);
    expectPlace(w.ac3, 8640, 1935);
    // expectPlace covers only left and width, so the vertical position is checked here.
    EXPECT_EQ(w.ac1.top(), 2000);
    EXPECT_EQ(w.ac3.top(), 2775);

    // Filled again to show that the way back clears too, including the boxes hidden in inductance
    // mode.
    fillAll("7");
    flipSwitch();
    EXPECT_FALSE(w.ni1.value());
    // The switch's own wording, different from the text c1 writes; the start caption therefore
    // does not return by flipping back.
    expectLook(w.Label22, "输入电容容量", kCapacitance);
    expectLook(w.Label24, "得出电容此时容抗", kResultCaption);
    expectEmpty(allBoxes());
    expectReactanceReady();
    EXPECT_EQ(w.ac1.backColor(), kWindow);
    EXPECT_EQ(w.ac3.backColor(), kLightGrey);
    EXPECT_EQ(w.ac4.backColor(), kGrey);
    EXPECT_EQ(w.ac5.backColor(), kGrey);
    EXPECT_EQ(w.ac1.mousePointer(), forms::Pointer::Default);
    EXPECT_EQ(w.ac3.mousePointer(), forms::Pointer::NoDrop);
    EXPECT_FALSE(w.ac1.locked());
    EXPECT_TRUE(w.ac3.locked());
    EXPECT_TRUE(w.Frame3.visible());
    for (forms::Label *unit : {&w.Label25, &w.Label26, &w.Label27, &w.Label33, &w.Label34})
        EXPECT_TRUE(unit->visible()) << unit->name().toStdString();
    for (forms::Label *unit : {&w.Label35, &w.Label36, &w.Label37})
        EXPECT_FALSE(unit->visible()) << unit->name().toStdString();
    expectPlace(w.ac1, 6960, 1335);
    expectPlace(w.ac3, 8040, 2535);
    EXPECT_TRUE(w.c1.value());
    EXPECT_TRUE(w.k1.value());

    // c1 is already selected: clicking it runs nothing, so the switch's caption stays.
    w.c1.click();
    EXPECT_EQ(w.Label22.caption(), q("输入电容容量"));
    w.c2.click();
    EXPECT_EQ(w.Label22.caption(), q("输入已知的电容容量"));
}

// Differs from the test above in its start: with c1 and k1 still selected, only the switch's own
// code runs. It rewrites the caption of Label24 but not its colour, so the colour seen after l2
// came from the handler of c1.
TEST_F(ReactanceArea, SwitchFromTheStartKeepsTheStartColourOfTheResultCaption)
{
    // c1 and k1 are selected already: their handlers do not run.
    w.ni1.click();
    EXPECT_EQ(w.Label24.foreColor(), kStartCaption);
    EXPECT_EQ(w.Label24.caption(), q("填入通过欧姆定律算出的电路感抗"));
    w.ni1.click();
    EXPECT_EQ(w.ac3.backColor(), kLightGrey);
}

// ac1, ac6 and ac7 are the same inductance in H, mH and uH.
struct InductanceCase {
    const char *frequency, *ac2, *ac3;
    const char *ac1, *ac6, *ac7;
};

TEST_F(ReactanceArea, CalculateShowsTheInductance)
{
    w.ni1.click();
    // Reactance over 2 * 3.14 * frequency: 314 / (6.28 * 50) = 1 H, and 100 Ω at 1 kHz gives
    // 0.0159 H. Only the uH value has single precision, hence 15923.57.
    const InductanceCase cases[] = {
        {"k1", "50", "314", "1", "1000", "1000000"},
        {"k3", "1", "6.28", "1E-6", "0.001", "1"},
        {"k2", "1", "100", "0.0159235668789809", "15.9235668789809", "15923.57"},
        {"k1", "50", "-314", "-1", "-1000", "-1000000"},
    };
    for (const InductanceCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " " << c.ac2 << " " << c.ac3);
        w.option(q(c.frequency)).click();
        inductance.calculate(c.ac2, c.ac3);
        expectInductanceReady();
        EXPECT_EQ(w.ac1.text(), q(c.ac1));
        EXPECT_EQ(w.ac6.text(), q(c.ac6));
        EXPECT_EQ(w.ac7.text(), q(c.ac7));
        // ac4 belongs to reactance mode and is hidden here; the calculation must not write to it.
        EXPECT_EQ(w.ac4.text(), "");
    }
    // The frequency buttons still work and change only the unit until the next calculation.
    w.k2.click();
    EXPECT_EQ(w.Label29.caption(), "kHz");
    // Still the result of the last row. With kHz in effect, the next calculation gives 314 / (6.28
    // * 50000) = 0.001.
    EXPECT_EQ(w.ac1.text(), "-1");
    inductance.calculate("50", "314");
    EXPECT_EQ(w.ac1.text(), "0.001");
}

// Mirrors the reactance test with the other pair of buttons. Restoring has to stay in inductance
// mode, so the switch is checked to be still on.
TEST_F(ReactanceArea, ZeroOrUnreadableInputEntersTheInvalidStateOfInductanceMode)
{
    w.ni1.click();
    const struct {
        const char *ac2, *ac3;
    } cases[] = {{"50", ""}, {"", "314"}, {"", ""}, {"0", "314"}, {"50", "abc"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.ac2 << "\" \"" << c.ac3 << '"');
        inductance.expectRefused(c.ac2, c.ac3, w.ac1);
        expectInductanceInvalid();
        EXPECT_EQ(w.chu18.caption(), q("无效数字.还原"));
        inductance.expectRestored();
        expectInductanceReady();
        EXPECT_TRUE(w.ni1.value());
    }
}

TEST_F(ReactanceArea, ValuesThatCannotBeShownTrulyEnterTheInvalidStateOfInductanceMode)
{
    w.ni1.click();
    // 1e300 / (6.28 * 1e-10) is about 1.6e309, above the double limit of about 1.8e308. 1e303 MHz
    // is 1e309 Hz, already infinite, and would divide to 0. 1e40 Ω at 1 Hz fits as H, but its
    // 1.6e45 uH exceeds single precision.
    const RangeCase cases[] = {
        {"", "k1", "1e-10", "1e300"},   // the inductance overflows
        {"", "k3", "1e303", "1"},       // the divisor overflows: 0 H would show
        {"", "k3", "1e20", "1e-300"},   // the inductance underflows to 0
        {"", "k1", "1", "1e40"},        // uH beyond the 32-bit range
        {"", "k1", "1e999", "1"},       // an input that reads as an infinity
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " " << c.first << " " << c.second);
        w.option(q(c.frequency)).click();
        inductance.calculate(c.first, c.second);
        expectInductanceInvalid();
        for (forms::TextBox *box : {&w.ac1, &w.ac6, &w.ac7})
            EXPECT_EQ(box->text(), "") << box->name().toStdString();
        // chu18 has to bring the boxes back before the next row, because calculate is hidden until
        // then.
        w.chu18.click();
        expectInductanceReady();
    }
}

} // namespace
} // namespace voltaric
