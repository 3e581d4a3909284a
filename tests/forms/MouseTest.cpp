// Mouse buttons on labels: down, up and click, and where the release goes.
#include "tests/forms/Sample.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// Both elements of the label array write to one log, so a test sees the order of events and which
// label got them.
struct LabelMouse : ::testing::Test {
    Form form{sample::window, sample::controls};
    QStringList log;

    void SetUp() override
    {
        for (int i : {0, 1}) {
            Label &label = form.label("Label1", i);
            const QString name = label.objectName();
            // name is captured by value, because the handler outlives the loop.
            label.onMouseDown([this, name](const MouseEvent &e) { log << QStringLiteral("%1 down %2,%3").arg(name).arg(e.x).arg(e.y); });
            label.onMouseUp([this, name](const MouseEvent &) { log << name + " up"; });
            label.onClick([this, name] { log << name + " click"; });
        }
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QPoint at(int index, QPoint local) const
    {
        // Events go to the native window, not to the label, so Qt does its own hit testing and the
        // point must be in form coordinates.
        return form.label("Label1", index).widget()->mapTo(&form, local);
    }
};

TEST_F(LabelMouse, PressAndReleaseOnTheLabelClicksIt)
{
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, at(1, QPoint(2, 3)));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, at(1, QPoint(2, 3)));
    // Handlers get twips: (2, 3) pixels arrive as 30, 45.
    EXPECT_EQ(log.join(','), "Label1(1) down 30,45,Label1(1) up,Label1(1) click");
}

TEST_F(LabelMouse, ReleaseGoesToThePressedLabel)
{
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, at(0, QPoint(5, 5)));
    // Qt sends the release to the widget that took the press. The pointer is over the other label
    // by then, so no click follows.
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, at(1, QPoint(5, 5)));
    EXPECT_EQ(log.join(','), "Label1(0) down 75,75,Label1(0) up");
}

TEST_F(LabelMouse, OtherButtonsGiveDownAndUpButNoClick)
{
    QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, at(0, QPoint(5, 5)));
    QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, at(0, QPoint(5, 5)));
    EXPECT_EQ(log.join(','), "Label1(0) down 75,75,Label1(0) up");
}

TEST_F(LabelMouse, HiddenLabelGetsNothing)
{
    form.label("Label1", 1).setVisible(false);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at(1, QPoint(5, 5)));
    // Called from code, a click on a hidden label is dropped as well.
    form.label("Label1", 1).click();
    EXPECT_TRUE(log.isEmpty());
    form.label("Label1", 0).click();
    // click() on a visible label runs the click handler alone, without down and up.
    EXPECT_EQ(log.join(','), "Label1(0) click");
}

} // namespace
