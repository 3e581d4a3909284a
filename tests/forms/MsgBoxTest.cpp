// The message box seam.
#include "forms/Forms.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace forms;

namespace {

TEST(MsgBox, RecorderTakesTheBoxesWithTheApplicationTitle)
{
    QApplication::setApplicationDisplayName("Voltaric");
    // From here on MsgBox records its boxes here instead of waiting for a user.
    MsgBoxRecorder recorder;
    MsgBox(QString::fromUtf8("请输入数值"));
    MsgBox(QString::fromUtf8("关于的文字"), QString::fromUtf8("关于"));
    ASSERT_EQ(recorder.boxes().size(), 2u);
    EXPECT_EQ(recorder.boxes()[0].text, QString::fromUtf8("请输入数值"));
    // Without a title argument the box takes the application's display name.
    EXPECT_EQ(recorder.boxes()[0].title, "Voltaric");
    EXPECT_EQ(recorder.boxes()[1].title, QString::fromUtf8("关于"));
}

TEST(MsgBox, TheCallerWaitsForTheBox)
{
    MsgBoxRecorder recorder;
    QStringList steps;
    // The callback runs inside the MsgBox call, so its step must fall between the other two.
    recorder.onBox = [&](const MsgBoxRecorder::Box &box) { steps << "shown " + box.text; };
    steps << "before";
    MsgBox("x");
    steps << "after";
    EXPECT_EQ(steps.join(','), "before,shown x,after");
}

TEST(MsgBox, RecordersNestAndRestore)
{
    MsgBoxRecorder outer;
    {
        // The innermost living recorder gets the boxes. Its destructor hands back to the outer
        // one, which must then hold its own box and not the inner one.
        MsgBoxRecorder inner;
        MsgBox("inner");
        EXPECT_EQ(inner.boxes().size(), 1u);
    }
    MsgBox("outer");
    ASSERT_EQ(outer.boxes().size(), 1u);
    EXPECT_EQ(outer.boxes()[0].text, "outer");
}

} // namespace
