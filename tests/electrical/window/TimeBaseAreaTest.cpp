// The time-base converter driven as a user would: TIME/DIV buttons, both calculate parts,
// their restore buttons, clear and help, with the message boxes of each click in order.
#include "tests/electrical/window/AreaTesting.h"
#include "electrical/Voltaric.h"
#include "tests/electrical/QStringPrint.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <vector>

namespace voltaric {
namespace {

const char *const kAbove100M = "不能超过100M!";
// Adjacent literals join with nothing between them, so the break before 之间 adds no blank. The two
// runs of three spaces are part of the expected text, and collapsing them while tidying would make
// each comparison with this constant fail.
const char *const kAboveTen = "已经超出了10格,请重新再   向大   选择示波器挡位，使信号波形的一个周期显示在9～2.5格"
                              "之间以便于观察，以及调试校准信号源的频率";
const char *const kBelowHalf = "已经小于0.5格,请重新再   向小   选择示波器挡位，使信号波形的一个周期显示在9～2.5格"
                               "之间以便于观察，以及调试校准信号源的频率";

// Each test gets a fresh window and recorder, but clicks inside one test build on each other. The
// upper part works on the at boxes with chu6, chu7 and chu8, the lower on the att boxes with chu9,
// chu10 and chu11. The helpers drive one part and then check which of its controls are showing.
class TimeBaseArea : public ::testing::Test {
protected:
    TimeBaseArea()
    {
        // What att3 shows while each box is open: the window repaints behind a box.
        boxes.onBox = [this](const forms::MsgBoxRecorder::Box &) { att3AtBox.push_back(w.att3.text()); };
    }
    // Members are built in this order and destroyed in reverse, so program exists before the
    // window and outlives it, and the recorder goes before the window does.
    AsTheProgram program;
    Voltaric w;
    forms::MsgBoxRecorder boxes;
    std::vector<QString> att3AtBox;

    // An index into boxes.boxes(). A test that never calls forget() leaves it at 0, and messages()
    // then returns every box since the test began.
    std::size_t seen = 0;   // boxes before the click under test

    // The texts of the boxes since the last forget(), in order.
    std::vector<QString> messages() const
    {
        std::vector<QString> texts;
        for (std::size_t i = seen; i < boxes.boxes().size(); ++i) {
            // Checking the title here covers it for every test that reads its messages this way.
            // EXPECT lets the loop go on, so the full list is still returned.
            EXPECT_EQ(boxes.boxes()[i].title, "Voltaric");
            texts.push_back(boxes.boxes()[i].text);
        }
        return texts;
    }

    void forget()
    {
        // The recorder keeps its old boxes and only the mark moves. att3AtBox is emptied in the
        // same step, so its entry 0 belongs to the first box after the mark and both lists stay
        // parallel.
        seen = boxes.boxes().size();
        att3AtBox.clear();
    }

    void upper(const char *timeDiv, const char *a, const char *button)
    {
        // The option comes first because its click writes the time that the calculation then uses.
        // It writes to the lower part's att2 as well, so a test mixing both parts has one time for
        // both.
        w.option(q(timeDiv)).click();
        w.at1.setText(q(a));
        w.button(q(button)).click();
    }

    void lower(const char *timeDiv, const char *f, const char *button)
    {
        w.option(q(timeDiv)).click();
        w.att1.setText(q(f));
        w.button(q(button)).click();
    }

    void expectShown(std::initializer_list<forms::VisualControl *> controls, bool shown)
    {
        for (forms::VisualControl *c : controls)
            EXPECT_EQ(c->visible(), shown) << c->name().toStdString();
    }

    // In the ready state the restore button chu8 is hidden and everything else in the upper part
    // shows.
    void expectUpperReady()
    {
        expectShown({&w.at1, &w.at2, &w.at3, &w.at4, &w.at5, &w.chu6, &w.chu7}, true);
        expectShown({&w.chu8}, false);
    }
    void expectUpperInvalid()
    {
        // The input, the results and chu6 disappear. at2 and chu7 stay visible in both states,
        // with chu8 lying in front of chu7.
        expectShown({&w.at1, &w.at3, &w.at4, &w.at5, &w.chu6}, false);
        expectShown({&w.chu8, &w.chu7, &w.at2}, true);
    }
    void expectLowerReady()
    {
        expectShown({&w.att1, &w.att2, &w.att3, &w.chu9, &w.chu10}, true);
        expectShown({&w.chu11}, false);
    }
    void expectLowerInvalid()
    {
        // Unlike chu7 in the upper part, the tenfold button chu10 is itself hidden here. Only the
        // time box att2 remains beside the restore button.
        expectShown({&w.att1, &w.att3, &w.chu9, &w.chu10}, false);
        expectShown({&w.chu11, &w.att2}, true);
    }

    void expectNoInfinityOrNaN()
    {
        // These are the boxes that receive calculated values. A division by zero or an overflow
        // that got through would print as some spelling of inf or nan, hence the search that
        // ignores case.
        for (forms::TextBox *box : {&w.at3, &w.at4, &w.at5, &w.att3}) {
            EXPECT_FALSE(box->text().contains("inf", Qt::CaseInsensitive)) << box->name().toStdString();
            EXPECT_FALSE(box->text().contains("nan", Qt::CaseInsensitive)) << box->name().toStdString();
        }
    }
};

struct TimeDivCase {
    const char *button, *text;
    double ms;
};

TEST_F(TimeBaseArea, TimeDivButtonsWriteTheirTimeIntoBothBoxes)
{
    const TimeDivCase cases[] = {
        {"t1", "200", 200},       {"t2", "100", 100},       {"t3", "50", 50},          {"t4", "20", 20},
        {"t5", "10", 10},         {"t6", "5", 5},           {"t7", "2", 2},            {"t8", "1", 1},
        {"t9", "0.5", 0.5},       {"t10", "0.2", 0.2},      {"t11", "0.1", 0.1},       {"t12", "0.05", 0.05},
        {"t13", "0.02", 0.02},    {"t14", "0.01", 0.01},    {"t15", "0.005", 0.005},   {"t16", "0.002", 0.002},
        {"t17", "0.001", 0.001},  {"t18", "0.0005", 0.0005}, {"t19", "0.0002", 0.0002},
    };
    // Both parts get results first so that the loop can show they stay put. 5 divisions × 0.2 ms
    // is 1 ms, giving 1000 Hz and 0.001 MHz; 0.5 kHz has a period of 2 ms, which is 10 divisions
    // of 0.2 ms.
    upper("t10", "5", "chu6");
    lower("t10", "0.5", "chu9");
    for (const TimeDivCase &c : cases) {
        SCOPED_TRACE(c.button);
        w.option(q(c.button)).click();
        // Exactly one of the nineteen options may be on, so the click must also have released the
        // one before.
        for (int i = 1; i <= 19; ++i)
            EXPECT_EQ(w.option(QString("t%1").arg(i)).value(), QString("t%1").arg(i) == c.button) << i;
        EXPECT_EQ(w.at2.text(), c.text);
        EXPECT_EQ(w.att2.text(), c.text);
        EXPECT_EQ(forms::Val(w.at2.text()), c.ms) << "reads back exactly";
        // Nothing is recalculated: the inputs and the earlier results stay.
        EXPECT_EQ(w.at1.text(), "5");
        EXPECT_EQ(w.at3.text(), "1000");
        EXPECT_EQ(w.at5.text(), "0.001");
        EXPECT_EQ(w.att1.text(), "0.5");
        EXPECT_EQ(w.att3.text(), "10");
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

struct UpperCase {
    // Results are compared as text, because the number format is under test too: 0.00005 MHz has
    // to appear as 5E-5.
    const char *timeDiv, *a, *button;
    const char *hz, *khz, *mhz;
};

TEST_F(TimeBaseArea, UpperPartShowsTheFrequency)
{
    // The frequency is 1 / (a × t / 1000) with t in ms, and chu7 gives ten times that. For t19 and
    // 2.5, 2.5 × 0.0002 ms is 0.0005 ms, so 2 MHz, shown tenfold as 20. Input is read up to the
    // comma, so "1,5 格" counts as 1 and gives 5000 Hz. Negative input is calculated, not refused.
    const UpperCase cases[] = {
        {"t10", "5", "chu6", "1000", "1", "0.001"},
        {"t10", "5", "chu7", "10000", "10", "0.01"},
        {"t10", "10", "chu6", "500", "0.5", "0.0005"},
        {"t10", "-5", "chu6", "-1000", "-1", "-0.001"},
        {"t10", "1,5 格", "chu6", "5000", "5", "0.005"},
        {"t19", "2.5", "chu7", "20000000", "20000", "20"},
        {"t1", "0.1", "chu6", "50", "0.05", "5E-5"},
    };
    for (const UpperCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeDiv << " " << c.a << " " << c.button);
        upper(c.timeDiv, c.a, c.button);
        expectUpperReady();
        EXPECT_EQ(w.at3.text(), c.hz);
        EXPECT_EQ(w.at4.text(), c.khz);
        EXPECT_EQ(w.at5.text(), c.mhz);
        EXPECT_EQ(w.at1.text(), q(c.a)) << "the input stays";
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

struct InvalidUpperCase {
    const char *what, *timeDiv, *a;
};

TEST_F(TimeBaseArea, UpperPartRefusesAndRestores)
{
    // 10 itself is accepted by the test above, and 10.000000000000002 is the next double after it.
    // The overflow case is negative because a large positive value would already fail the limit of
    // 10. In the last case a × t is 2e-43 ms, so the result would be 5e39 MHz, above the largest
    // 32-bit float of about 3.4e38.
    const InvalidUpperCase cases[] = {
        {"empty", "t10", ""},
        {"letters", "t10", "abc"},
        {"zero", "t10", "0"},
        {"just above 10", "t10", "10.000000000000002"},
        {"10.5", "t10", "10.5"},
        {"reads as an infinity", "t10", "1e999"},
        {"reads as minus infinity", "t10", "-1e999"},
        {"a × t overflows: would show 0 Hz", "t1", "-1e307"},
        {"a × t underflows to 0: would show an infinity", "t19", "-1e-320"},
        {"MHz beyond the 32-bit range", "t19", "1e-39"},
    };
    for (const char *button : {"chu6", "chu7"})
        for (const InvalidUpperCase &c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " " << button);
            // With old results in place, finding the boxes empty after chu8 shows that they were
            // cleared and had not merely stayed empty.
            for (forms::TextBox *box : {&w.at3, &w.at4, &w.at5})
                box->setText("old");
            upper(c.timeDiv, c.a, button);
            expectUpperInvalid();
            expectLowerReady();
            expectNoInfinityOrNaN();
            const QString time = w.at2.text();
            // Restoring empties the input and the results but leaves the time. It also returns the
            // window to the ready state, which the next case starts from.
            w.chu8.click();
            expectUpperReady();
            for (forms::TextBox *box : {&w.at1, &w.at3, &w.at4, &w.at5})
                EXPECT_EQ(box->text(), "") << box->name().toStdString();
            EXPECT_EQ(w.at2.text(), time);
        }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(TimeBaseArea, TenfoldButtonBehindTheRestoreButtonCalculatesNothing)
{
    upper("t10", "0", "chu6");
    w.at1.setText("5");   // the hidden box, as the keyboard could still reach chu7
    // Had chu7 calculated from the 5, at3 would read 10000 and at5 0.01.
    w.chu7.click();
    expectUpperInvalid();
    EXPECT_EQ(w.at3.text(), "");
    EXPECT_EQ(w.at5.text(), "");
}

// Through the window, so that what lies in front gets the mouse.
TEST_F(TimeBaseArea, MouseOnACoveredCalculateButtonReachesTheRestoreButton)
{
    w.show();
    w.at1.setText("0");
    clickWhere(w, w.chu6);
    expectUpperInvalid();
    // chu7 is still visible at this point, but chu8 lies over it, so the same spot now restores.
    clickWhere(w, w.chu7);
    expectUpperReady();

    clickWhere(w, w.option("t19"));
    EXPECT_EQ(w.att2.text(), "0.0002");
    // att1 has been empty since the window was built, so this click finds no frequency and the
    // lower part goes invalid.
    clickWhere(w, w.chu10);
    expectLowerInvalid();
    clickWhere(w, w.chu10);
    expectLowerReady();
    EXPECT_EQ(w.att2.text(), "0.0002");
    EXPECT_TRUE(boxes.boxes().empty());
}

struct LowerCase {
    const char *what, *timeDiv, *f, *button;
    const char *att3;
    std::vector<const char *> messages;
};

TEST_F(TimeBaseArea, LowerPartShowsTheDivisionsOrAdvises)
{
    // The result is d = 1 / f / t with f in kHz and t in ms, times ten for chu10. 1 / 38 is
    // 0.0263158 ms, and divided by 0.005 that is 5.263158. Both limits are inclusive, so 10 and
    // 0.5 are shown. Above 100000 kHz the warning comes twice, and the calculation still goes on
    // to its own advice.
    const LowerCase cases[] = {
        {"38 kHz at 5 µs", "t15", "38", "chu9", "5.263158", {}},
        {"tenfold: about 52.6", "t15", "38", "chu10", "", {kAboveTen}},
        {"exactly 10", "t10", "0.5", "chu9", "10", {}},
        {"12.5", "t10", "0.4", "chu9", "", {kAboveTen}},
        {"100 MHz: 0.05", "t19", "100000", "chu9", "", {kBelowHalf}},
        {"100 MHz tenfold: exactly 0.5", "t19", "100000", "chu10", "0.5", {}},
        {"above 100 MHz", "t10", "200000", "chu9", "", {kAbove100M, kAbove100M, kBelowHalf}},
        {"above 100 MHz at 0.2 µs", "t19", "200000", "chu9", "", {kAbove100M, kAbove100M, kBelowHalf}},
        {"above 100 MHz tenfold", "t19", "200000", "chu10", "", {kAbove100M, kAbove100M, kBelowHalf}},
        {"negative", "t10", "-5", "chu9", "", {kBelowHalf}},
        {"read up to the comma", "t10", "2,5", "chu9", "2.5", {}},
        {"d beyond the 32-bit range", "t19", "1e-36", "chu9", "", {kAboveTen}},
        {"d beyond the 32-bit range, negative", "t19", "-1e-36", "chu9", "", {kBelowHalf}},
        {"d an infinity", "t19", "1e-320", "chu10", "", {kAboveTen}},
        {"f reads as an infinity", "t10", "1e999", "chu9", "", {kAbove100M, kAbove100M, kBelowHalf}},
        {"f reads as minus infinity", "t10", "-1e999", "chu9", "", {kBelowHalf}},
    };
    for (const LowerCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " " << c.button);
        forget();
        w.att3.setText("old");
        lower(c.timeDiv, c.f, c.button);
        // Advice is not a refusal: the controls stay as they were and only the result is emptied.
        expectLowerReady();
        expectUpperReady();
        EXPECT_EQ(w.att3.text(), c.att3);
        EXPECT_EQ(w.att1.text(), q(c.f)) << "the input stays";
        expectNoInfinityOrNaN();
        std::vector<QString> expected;
        for (const char *m : c.messages)
            expected.push_back(q(m));
        // Comparing whole vectors checks the number and the order of the boxes as well as their
        // texts.
        EXPECT_EQ(messages(), expected);
        // The result is cleared before each box but the first warning, which comes before it.
        for (std::size_t i = 0; i < att3AtBox.size(); ++i)
            EXPECT_EQ(att3AtBox[i], i == 0 && expected[0] == q(kAbove100M) ? "old" : "") << "box " << i;
    }
}

TEST_F(TimeBaseArea, AdviceTextsCarryTheirRunsOfThreeSpaces)
{
    // 0.4 kHz gives 12.5 divisions and so the advice for too many; -1 kHz gives -5 and so the
    // advice for too few.
    lower("t10", "0.4", "chu9");
    lower("t10", "-1", "chu9");
    const std::vector<QString> texts = messages();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].contains(q("再   向大   选择")));
    EXPECT_TRUE(texts[1].contains(q("再   向小   选择")));
    for (const QString &text : texts) {
        EXPECT_EQ(text.size(), 68);
        EXPECT_EQ(text.count(' '), 6);
    }
}

TEST_F(TimeBaseArea, LowerPartRefusesNoFrequencyAndRestores)
{
    for (const char *button : {"chu9", "chu10"})
        for (const char *f : {"", "abc", "0", "-0", ".", "0,5"}) {
            SCOPED_TRACE(testing::Message() << '"' << f << "\" " << button);
            w.att3.setText("old");
            lower("t3", f, button);
            expectLowerInvalid();
            expectUpperReady();
            EXPECT_EQ(w.att3.text(), "old") << "nothing is written";
            w.chu11.click();
            expectLowerReady();
            EXPECT_EQ(w.att1.text(), "");
            EXPECT_EQ(w.att3.text(), "");
            EXPECT_EQ(w.att2.text(), "50");
        }
    EXPECT_TRUE(boxes.boxes().empty()) << "no frequency shows no message";
}

TEST_F(TimeBaseArea, ClearEmptiesBothPartsAndKeepsTheirStates)
{
    upper("t8", "4", "chu6");
    lower("t8", "0.25", "chu9");
    EXPECT_EQ(w.att3.text(), "4");
    w.qingkong2.click();
    for (forms::TextBox *box : {&w.at1, &w.at3, &w.at4, &w.at5, &w.att1, &w.att3})
        EXPECT_EQ(box->text(), "") << box->name().toStdString();
    EXPECT_EQ(w.at2.text(), "1");
    EXPECT_EQ(w.att2.text(), "1");
    EXPECT_TRUE(w.option("t8").value());

    // In the invalid-input states the restore buttons stay and the boxes stay hidden.
    upper("t8", "11", "chu7");
    lower("t8", "0", "chu10");
    // Text is put into the hidden boxes as well, so that clearing is seen to reach them without
    // changing which controls show.
    for (forms::TextBox *box : {&w.at1, &w.at3, &w.at4, &w.at5, &w.att1, &w.att3})
        box->setText("typed");
    w.qingkong2.click();
    expectUpperInvalid();
    expectLowerInvalid();
    for (forms::TextBox *box : {&w.at1, &w.at3, &w.at4, &w.at5, &w.att1, &w.att3})
        EXPECT_EQ(box->text(), "") << box->name().toStdString();
    EXPECT_EQ(w.at2.text(), "1");
    w.chu8.click();
    w.chu11.click();
    expectUpperReady();
    expectLowerReady();
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(TimeBaseArea, HelpShowsTheUsageTextInOneBox)
{
    upper("t10", "0", "chu6");   // help works in every state
    w.chu12.click();
    const std::vector<QString> texts = messages();
    ASSERT_EQ(texts.size(), 1u);
    const QString &help = texts[0];
    EXPECT_EQ(help.size(), 352);
    EXPECT_TRUE(help.startsWith(q("1：比如在上部x1空白处")));
    EXPECT_TRUE(help.endsWith(q("示波器也做相应的设置即可。")));
    EXPECT_TRUE(help.contains(q("相关公式：x3 = 1 / ((x1 * x2) / 1000)。")));
    // The runs of blanks, each after its text; every other blank is single.
    const struct {
        const char *after;
        int blanks;
    } runs[] = {{"然后点击", 3}, {"此时的信号频率。", 20}, {"1000)。", 37},
                {"此时应", 5},   {"这个格", 5},            {"38kHz。", 40}};
    int longRuns = 0;
    // There is no step in the loop header because both branches move i themselves: by one past
    // other characters, or to the end of a run of blanks.
    for (qsizetype i = 0; i < help.size();) {
        if (help[i] != ' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < help.size() && help[end] == ' ')
            ++end;
        const int length = int(end - i);
        if (length > 1) {
            // This stops the test before an unexpected seventh run could index past the end of
            // runs.
            ASSERT_LT(longRuns, 6);
            EXPECT_EQ(length, runs[longRuns].blanks) << runs[longRuns].after;
            EXPECT_TRUE(help.left(i).endsWith(q(runs[longRuns].after))) << runs[longRuns].after;
            ++longRuns;
        }
        i = end;
    }
    EXPECT_EQ(longRuns, 6);
    // The six long runs add up to 110 blanks, and the 9 single ones bring the total to 119.
    EXPECT_EQ(help.count(' '), 3 + 20 + 37 + 5 + 5 + 40 + 9);
    for (QChar c : help)
        EXPECT_FALSE(c.isSpace() && c != ' ') << "only ASCII spaces, no line breaks";
}

} // namespace
} // namespace voltaric
