// The entry routine: the window and its loop, an error leaving the constructor, and one of the
// first recomputation, which does not.
#include "Fixtures.h"

#include "Entry.h"
#include "ListBox.h"

// The lambda beside the folder takes the place of the event loop, so its checks run while the
// window exists. The checks after the call cover the way out: the lambda's 0 is compared with the
// result, and fmMain has to be null again.
TEST(MensorayEntry, RunsTheLoopOnTheMainWindow)
{
    CatalogueFolder dir;
    dir.Write(*MassAndLength());
    BoxRecorder recorder;
    bool ran = false;
    const int result = StartMensoray({dir.Folder(), [&] {
        ran = true;
        EXPECT_NE(fmMain, nullptr);
        // EXPECT_NE records a failure and carries on, so this test keeps a null fmMain from being
        // dereferenced.
        if (fmMain) {
            EXPECT_TRUE(fmMain->isVisible());
            EXPECT_EQ(fmMain->Folder(), dir.Folder());
        }
        return 0;
    }});
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(fmMain, nullptr);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Velmora单位换算器 1.0"));
    EXPECT_EQ(ApplicationHelpFile(), QString());
}

// The catalogue is read while the window is being built, so a bad file means one box, no loop and
// no window left behind, yet still the result 0.
TEST(MensorayEntry, AnErrorLeavingTheConstructorEndsTheProgramAfterTheBox)
{
    // The second group has only a Name, so an attribute the load needs is absent. In the third,
    // 1E309 lies above the largest double, about 1.8E308.
    const struct {
        const char *What;
        QByteArray File;
        QString Text;       // the box's text; null: any text
    } cases[] = {
        {"malformed file", QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?><TManager><TUnitType"), QString()},
        {"missing attribute (no full stop after \")\")",
         QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?><TManager><TUnitType Name=\"a\"/></TManager>"),
         QStringLiteral("Could not convert variant of type (Null) into type (String)")},
        {"factor beyond a double",
         QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?><TManager><TUnitType Name=\"a\" "
                           "InternationalUnit=\"\" Visible=\"IsVisible\" Remark=\"\">"
                           "<TUnit Name=\"u\" Dynameter=\"1E309\" Remark=\"\"/></TUnitType></TManager>"),
         QStringLiteral("Floating point overflow.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        CatalogueFolder dir;
        dir.WriteBytes(c.File);
        // Made afresh for each case, so the count of one box is never carried over, and made
        // before the start so that the start's box is caught.
        BoxRecorder recorder;
        bool ran = false;
        EXPECT_EQ(StartMensoray({dir.Folder(), [&] { ran = true; return 0; }}), 0);
        EXPECT_FALSE(ran);
        EXPECT_EQ(fmMain, nullptr);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Caption, QStringLiteral("Velmora单位换算器 1.0"));
        EXPECT_EQ(recorder.Boxes[0].Icon, TBoxIcon::Stop);
        EXPECT_EQ(recorder.Boxes[0].Buttons, TBoxButtons::Ok);
        EXPECT_FALSE(recorder.Boxes[0].Text.isEmpty());
        if (!c.Text.isNull()) {
            EXPECT_EQ(recorder.Boxes[0].Text, c.Text);
        }
        // A failed load must leave the user's file byte for byte as it was.
        EXPECT_EQ(dir.Bytes(), c.File);
    }
}

TEST(MensorayEntry, AFailingFirstRecomputationShowsTheBoxAndTheWindowOpensWithoutResults)
{
    const struct {
        const char *What;
        // A result is the value times the line's factor divided by the current unit's. In the
        // second case line one gives 1 × 1e-300 ÷ 1e-300 = 1, but line two gives 1 × 1e300 ÷
        // 1e-300 = 1e600, which no double holds.
        double First, Second;   // factors of the first group's first two units
        QString Text;
    } cases[] = {
        {"the current factor 0", 0, 1000, QStringLiteral("Invalid floating point operation.")},   // 1 × 0 ÷ 0
        {"the second line beyond a double", 1e-300, 1e300, QStringLiteral("Floating point overflow.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        CatalogueFolder dir;
        auto catalogue = MassAndLength();
        catalogue->UnitTypes[0]->Units[0]->Dynameter = c.First;
        catalogue->UnitTypes[0]->Units[1]->Dynameter = c.Second;
        dir.Write(*catalogue);
        BoxRecorder recorder;
        bool ran = false;
        StartMensoray({dir.Folder(), [&] {
            ran = true;
            // The box is already there when the loop begins, so the error was shown during the
            // start.
            EXPECT_EQ(recorder.Boxes.size(), 1u);
            if (!recorder.Boxes.empty()) {
                EXPECT_EQ(recorder.Boxes[0].Text, c.Text);
                EXPECT_EQ(recorder.Boxes[0].Icon, TBoxIcon::Stop);
                EXPECT_EQ(recorder.Boxes[0].Caption, QStringLiteral("Velmora单位换算器 1.0"));
            }
            EXPECT_TRUE(fmMain->isVisible());
            EXPECT_EQ(Tabs(*fmMain), (QStringList{QStringLiteral("质量"), QStringLiteral("长度")}));
            EXPECT_EQ(Rows(fmMain->ConvTypes).size(), 3);
            // Even the second case, whose first line could be computed, must show no partial list.
            EXPECT_EQ(fmMain->ConvResults->count(), 0);
            return 0;
        }});
        // Without this, a loop that never ran would skip the checks in the lambda and still pass.
        EXPECT_TRUE(ran);
    }
}
