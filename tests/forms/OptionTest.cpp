// Option groups, check boxes and clicks on hidden controls.
#include "tests/forms/Sample.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// Each test gets a fresh form from the sample design, in which a1 and b2 start selected.
struct Options : ::testing::Test {
    Form form{sample::window, sample::controls};
    QStringList log;

    void SetUp() override
    {
        // The lambda keeps the name as a pointer to a string literal, which outlives the loop. A
        // test that calls onClick again replaces the handler set here.
        for (const char *name : {"a1", "a2", "a3", "b1", "b2", "h1"})
            form.option(name).onClick([this, name] { log << name; });
    }
    QString selected() const
    {
        // Names come out in this fixed order, not in the order of selection: b1 chosen before a3
        // still reads "a3 b1".
        QStringList on;
        for (const char *name : {"a1", "a2", "a3", "b1", "b2", "h1"})
            if (form.option(name).value())
                on << name;
        return on.join(' ');
    }
};

TEST_F(Options, UserClickSelectsClearsTheGroupThenRunsTheHandler)
{
    form.option("a2").onClick([this] {
        log << "a2 " + selected();   // the group is already updated when the handler runs
    });
    form.option("a2").click();
    EXPECT_EQ(log.join(','), "a2 a2 b2");
    EXPECT_EQ(selected(), "a2 b2");   // FrameB's group keeps its selection
}

TEST_F(Options, ClickingTheSelectedButtonRunsNothing)
{
    form.option("a1").click();
    form.option("b2").click();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(selected(), "a1 b2");
}

TEST_F(Options, RealMouseClicksGoThroughTheSameRules)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.option("a3").widget(), Qt::LeftButton, {}, QPoint(5, 10));
    // The second click finds a3 already selected, so the log stays at one entry.
    QTest::mouseClick(form.option("a3").widget(), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(log.join(','), "a3");
    EXPECT_EQ(selected(), "a3 b2");
}

TEST_F(Options, SelectingFromCodeRunsTheHandlerNestedAndOnlyOnChange)
{
    form.option("b1").onClick([this] {
        log << "b1 begins";
        form.option("a3").setValue(true);
        log << "b1 ends";
    });
    // b1's handler runs before setValue returns, and a3's handler runs to its end between the two
    // log lines.
    form.option("b1").setValue(true);
    EXPECT_EQ(log.join(','), "b1 begins,a3,b1 ends");
    EXPECT_EQ(selected(), "a3 b1");

    log.clear();
    form.option("a3").setValue(true);   // already selected
    form.option("b1").setValue(true);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Options, ClearingFromCodeRunsNothing)
{
    form.option("a1").setValue(false);
    EXPECT_EQ(selected(), "b2");
    form.option("a1").setValue(true);
    // The log was not emptied after the clearing above, so a single entry shows that only the
    // selection ran the handler.
    EXPECT_EQ(log.join(','), "a1");
}

TEST_F(Options, GroupIsTheContainer)
{
    QStringList names;
    for (OptionButton *member : form.option("b1").group())
        names << member->objectName();
    EXPECT_EQ(names.join(' '), "b1 b2");
}

TEST_F(Options, HiddenControlsTakeNoClicks)
{
    int clicks = 0;
    form.button("restore").onClick([&] { ++clicks; });
    form.button("inner").onClick([&] { ++clicks; });
    form.button("restore").click();
    form.button("inner").click();   // visible itself, in a hidden frame
    form.option("h1").click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(selected(), "a1 b2");

    // a real click where the hidden button lies reaches the button beneath it
    int calcClicks = 0;
    form.button("calc").onClick([&] { ++calcClicks; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The point has to lie inside both buttons, which overlap from 3650 to 5100 twips across. The
    // click goes to the window, not to a widget, so that Qt decides which button receives it.
    const QPoint inWindow = form.client()->mapTo(&form, QPoint(300, 20));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, inWindow);
    EXPECT_EQ(calcClicks, 1);

    // Once shown, restore lies in front and takes the same click; calc's count stays at 1.
    form.button("restore").setVisible(true);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, inWindow);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(calcClicks, 1);
}

TEST_F(Options, CheckBoxTogglesThenRunsItsHandler)
{
    CheckBox &chk = form.checkBox("chk");
    QList<bool> seen;
    chk.onClick([&] { seen << chk.value(); });
    chk.click();
    chk.click();
    EXPECT_EQ(seen, (QList<bool>{true, false}));
    chk.setValue(true);
    chk.setValue(true);
    // The second setValue(true) changes nothing and adds no entry.
    EXPECT_EQ(seen, (QList<bool>{true, false, true}));
    chk.setVisible(false);
    // The hidden box ignores the click: it stays checked and the handler is not run a fourth time.
    chk.click();
    EXPECT_TRUE(chk.value());
    EXPECT_EQ(seen.size(), 3);
}

} // namespace
