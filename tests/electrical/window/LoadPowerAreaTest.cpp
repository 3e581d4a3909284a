// The load-power area driven as a user would: mode buttons, calculate, restore, remark.
#include "electrical/Voltaric.h"
#include "tests/electrical/window/AreaTesting.h"
#include "tests/electrical/QStringPrint.h"

#include <gtest/gtest.h>

namespace voltaric {
namespace {

// A colour belongs to a quantity, not to a label: when a mode moves the current from an input to
// the result, its colour moves with it.
constexpr forms::Color kVoltage = forms::rgb(0xFFFF00);
constexpr forms::Color kCurrent = forms::rgb(0xFF0000);
constexpr forms::Color kPower = forms::rgb(0xFFC0FF);
constexpr forms::Color kOhms = forms::rgb(0xFF8000);

// A mode's row: Label43, Label48, Label44, Label49, Label45, Label46, Label47.
struct ModeRow {
    const char *button;
    const char *before;   // selected first, so that the click selects a new mode
    // In the order labels() returns them, because expectRow pairs the two by index.
    Look labels[7];
};

// Tests also pick rows by position: row 0 is the mode at start and row 2 is ww3, so a new row
// belongs at the end.
const ModeRow kModeTable[] = {
    {"ww1", "ww2", {{"已知负载工作电压", kVoltage}, {"V", kVoltage}, {"已知负载工作电流", kCurrent}, {"A", kCurrent},
                    {"此时的负载功率", kPower}, {"W", kPower}, {"KW", kPower}}},
    {"ww2", "ww1", {{"已知负载工作电压", kVoltage}, {"V", kVoltage}, {"已知负载阻抗", kOhms}, {"Ω", kOhms},
                    {"此时的负载功率", kPower}, {"W", kPower}, {"KW", kPower}}},
    {"ww3", "ww1", {{"已知额定功率", kPower}, {"W", kPower}, {"已知负载工作电压", kVoltage}, {"V", kVoltage},
                    {"此时负载的工作电流", kCurrent}, {"A", kCurrent}, {"mA", kCurrent}}},
    {"ww4", "ww1", {{"已知额定功率", kPower}, {"W", kPower}, {"已知负载工作电流", kCurrent}, {"A", kCurrent},
                    {"此时负载的工作电压", kVoltage}, {"V", kVoltage}, {"mV", kVoltage}}},
    {"ww5", "ww1", {{"已知负载工作电压", kVoltage}, {"V", kVoltage}, {"已知负载额定功率", kPower}, {"W", kPower},
                    {"此时负载阻抗", kOhms}, {"Ω", kOhms}, {"kΩ", kOhms}}},
};

// Compared in full with the message box text. The two literals join with nothing between them.
const char *const kRemark = "此公式不适合于三相交流电负载功率的计算。算个直流电路，以及电饭锅，电水壶一类的家用电器还是准的，"
                            "呵呵！以上这些都是Voltaric的第一部份。";

// Sets up a fresh window for each test, with the program's name in place for message titles and a
// recorder for the message boxes.
class LoadPowerArea : public ::testing::Test {
protected:
    Voltaric w;
    AsTheProgram program;
    forms::MsgBoxRecorder boxes;
    // Holds references into w, so it must be declared after it. The two inputs are also in the
    // list of boxes, since they are hidden and cleared together with the results.
    const CalculatePart part{w.aw1, w.aw2, {&w.aw1, &w.aw2, &w.aw3, &w.aw4}, w.chu19, w.chu20};

    std::vector<forms::Label *> labels()
    {
        return {&w.Label43, &w.Label48, &w.Label44, &w.Label49, &w.Label45, &w.Label46, &w.Label47};
    }

    void expectRow(const ModeRow &row)
    {
        const std::vector<forms::Label *> shown = labels();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->caption(), q(row.labels[i].caption)) << shown[i]->name().toStdString();
            EXPECT_EQ(shown[i]->foreColor(), row.labels[i].color) << shown[i]->name().toStdString();
        }
    }
};

TEST_F(LoadPowerArea, StartsWithTheFirstModesRow)
{
    // Nothing has been clicked yet, so this fixes the window's initial state.
    EXPECT_TRUE(w.ww1.value());
    expectRow(kModeTable[0]);
    part.expectReady();
    part.expectEmpty();
    EXPECT_TRUE(w.beizhu.visible());
    // The button's object name differs from the member's name.
    EXPECT_EQ(w.beizhu.objectName(), q("备注"));
}

TEST_F(LoadPowerArea, ModeButtonsWriteTheirRowAndClearTheBoxesInEitherState)
{
    // Runs the whole table twice. In the second pass an empty first input brings on the invalid
    // state before the mode is clicked, to show that changing the mode rewrites the labels and
    // clears the boxes without leaving that state.
    for (bool invalid : {false, true}) {
        for (const ModeRow &row : kModeTable) {
            SCOPED_TRACE(testing::Message() << row.button << (invalid ? " in the invalid-input state" : ""));
            w.option(q(row.before)).click();
            if (invalid)
                part.calculate("", "5");
            // Filled just before the click, so that empty boxes afterwards must be the work of the
            // mode button.
            part.fill("7");
            w.option(q(row.button)).click();
            EXPECT_TRUE(w.option(q(row.button)).value());
            expectRow(row);
            part.expectEmpty();
            if (invalid) {
                part.expectInvalid();   // only the restore button shows the boxes again
                w.chu20.click();
            }
            part.expectReady();
            part.expectEmpty();
            // Restoring must leave the new mode's captions alone.
            expectRow(row);
        }
    }
}

struct CalcCase {
    const char *mode, *aw1, *aw2, *aw3, *aw4;
};

TEST_F(LoadPowerArea, CalculateShowsTheResultAndItsScaledForm)
{
    // The formulas by mode, with the inputs in order: 220 × 5, 220² / 484, 100 / 200, 60 / 0.5 and
    // 220² / 100. The fourth column is the result divided or multiplied by 1000, depending on the
    // mode's second unit.
    const CalcCase cases[] = {
        {"ww1", "220", "5", "1100", "1.1"},
        {"ww2", "220", "484", "100", "0.1"},
        {"ww3", "100", "200", "0.5", "500"},
        {"ww4", "60", "0.5", "120", "120000"},
        {"ww5", "220", "100", "484", "0.484"},
        {"ww1", "-220", "5", "-1100", "-1.1"},
        {"ww2", "0.2", "9", "0.00444444444444445", "4.444445E-6"},
        {"ww1", "12V", "1,5", "12", "0.012"},
    };
    for (const CalcCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.aw1 << " " << c.aw2);
        w.option(q(c.mode)).click();
        // A leftover text makes sure that the result is really written, even where it is short.
        w.aw3.setText("old");
        part.calculate(c.aw1, c.aw2);
        part.expectReady();
        EXPECT_EQ(w.aw3.text(), q(c.aw3));
        EXPECT_EQ(w.aw4.text(), q(c.aw4));
        EXPECT_EQ(w.aw1.text(), q(c.aw1)) << "inputs stay";
    }
    // Editing an input leaves the results until the next calculation.
    w.aw1.setText("1");
    // 12 is the result of the last row, so this depends on the order of the table.
    EXPECT_EQ(w.aw3.text(), "12");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(LoadPowerArea, ZeroOrUnreadableInputEntersTheInvalidStateUntilRestored)
{
    const struct {
        const char *aw1, *aw2;
    } cases[] = {{"", "5"}, {"5", ""}, {"", ""}, {"V12", "5"}, {"abc", "5"}, {"0", "5"},
                 {"5", "0.0"}, {"5", "-0"}, {"   ", "5"}};
    // A mode other than the one at start, so that keeping it can be told apart from falling back
    // to ww1.
    w.ww3.click();
    // Text without a leading number, such as "V12" or blanks, is treated like a zero, and so is
    // "-0". expectRefused leaves the part in the invalid state, so each round has to restore it
    // before the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.aw1 << "\" \"" << c.aw2 << '"');
        part.expectRefused(c.aw1, c.aw2, w.aw3);
        part.expectRestored();
        EXPECT_TRUE(w.ww3.value()) << "restore keeps the mode";
        expectRow(kModeTable[2]);
    }
    EXPECT_TRUE(boxes.boxes().empty()) << "entering the state shows no message";
}

TEST_F(LoadPowerArea, TheMouseReachesCalculateAndThenTheRestoreButtonInItsPlace)
{
    // The window must be shown because the clicks go through its native handle to a position, not
    // directly to a button.
    w.show();
    w.aw1.setText("220");
    w.aw2.setText("5");
    clickWhere(w, w.chu19);
    EXPECT_EQ(w.aw3.text(), "1100");
    w.aw2.setText("0");
    clickWhere(w, w.chu19);
    // Shows that chu19 is now hidden; its position is still used for the next click, which
    // therefore reaches chu20 only if both lie in the same place.
    part.expectInvalid();
    clickWhere(w, w.chu19);   // the same place now holds chu20
    part.expectReady();
    part.expectEmpty();
}

TEST_F(LoadPowerArea, RemarkShowsItsTextInEitherStateAndChangesNothing)
{
    // The remark is opened once in the ready state and once in the invalid state, which makes the
    // two recorded boxes expected below.
    part.calculate("220", "5");
    w.beizhu.click();
    part.calculate("0", "5");
    // Setting the text works while the box is hidden, and the value would be lost if the remark
    // cleared or restored anything.
    w.aw1.setText("kept");
    w.beizhu.click();
    ASSERT_EQ(boxes.boxes().size(), 2u);
    for (const forms::MsgBoxRecorder::Box &box : boxes.boxes()) {
        EXPECT_EQ(box.text, q(kRemark));
        EXPECT_EQ(box.title, "Voltaric");
    }
    part.expectInvalid();
    EXPECT_EQ(w.aw1.text(), "kept");
}

TEST_F(LoadPowerArea, ValuesThatCannotBeShownTrulyEnterTheInvalidState)
{
    // Each row breaks at a different stage. 4e41 W is a valid double, but 4e38 KW exceeds the
    // float maximum of about 3.4e38; 1e36 V fits, but 1e39 mV does not. Refusing the whole
    // calculation avoids showing one result without the other.
    const struct {
        const char *mode, *aw1, *aw2;
    } cases[] = {
        {"ww1", "1e999", "5"},      // an input that reads as an infinity
        {"ww3", "5", "1e999"},      // a divisor that reads as an infinity would show 0
        {"ww2", "1E-200", "5"},     // a square that underflows to 0
        {"ww5", "1E-200", "5"},
        {"ww1", "1e200", "1e200"},  // a product beyond the 64-bit range
        {"ww1", "4e41", "1"},       // kilowatts beyond the 32-bit range
        {"ww4", "1e36", "1"},       // millivolts beyond the 32-bit range
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.aw1 << " " << c.aw2);
        w.option(q(c.mode)).click();
        part.calculate(c.aw1, c.aw2);
        part.expectInvalid();
        // The boxes were empty before the calculation, so empty boxes show that not even the
        // result that fits was written.
        EXPECT_EQ(w.aw3.text(), "");
        EXPECT_EQ(w.aw4.text(), "");
        // Clears the inputs and returns to the ready state, so that the next row's invalid state
        // is its own.
        w.chu20.click();
        part.expectReady();
    }
}

} // namespace
} // namespace voltaric
