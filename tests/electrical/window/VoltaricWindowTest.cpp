// The window as it opens: its controls, start state, tab order, lines and z-order.
#include "electrical/Voltaric.h"
#include "electrical/VoltaricDesign.h"
#include "tests/electrical/QStringPrint.h"
#include "tests/electrical/window/AreaTesting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace voltaric {
namespace {

using forms::Kind;

// Every test starts from a newly built window that has not been shown. Most tests read properties
// straight from the controls; only the test about window size calls show().
class VoltaricWindow : public ::testing::Test {
protected:
    Voltaric w;
};

TEST_F(VoltaricWindow, HoldsEachKindOfControlAsDesigned)
{
    // These counts add up to the 182 controls expected below. Comparing whole maps also catches a
    // kind that is not listed here.
    const std::map<Kind, int> expected = {
        {Kind::Label, 49},        {Kind::TextBox, 29}, {Kind::OptionButton, 42}, {Kind::CommandButton, 23},
        {Kind::CheckBox, 1},      {Kind::Frame, 7},    {Kind::Line, 31},
    };
    std::map<Kind, int> counted;
    std::set<QString> names;
    for (forms::Control *c : w.controls()) {
        ++counted[c->kind()];
        names.insert(c->objectName());
    }
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(w.controls().size(), 182u);
    // name() leaves out the array index, while objectName() includes it, as in "Label1(1)".
    // Uniqueness is therefore checked on objectName().
    EXPECT_EQ(names.size(), 182u) << "names must be unique";
    // Label1 is element 1 of a control array; every other control is single.
    EXPECT_EQ(w.label("Label1", 1).objectName(), "Label1(1)");
    for (forms::Control *c : w.controls())
        if (c->name() != "Label1") {
            EXPECT_EQ(c->index(), -1) << c->objectName().toStdString();
        }
}

TEST_F(VoltaricWindow, WindowProperties)
{
    EXPECT_EQ(w.objectName(), "Voltaric");
    EXPECT_EQ(w.windowTitle(), "Voltaric1");
    EXPECT_EQ(w.backColor(), forms::sys(forms::SysColor::Background));
    // QFontInfo describes the font that was actually matched, not the one asked for. The family
    // check therefore also needs AR PL UMing CN to be installed where the tests run; the size
    // below is the requested one.
    const QFontInfo font(w.formFont());
    EXPECT_EQ(font.family(), "AR PL UMing CN");
    EXPECT_TRUE(font.bold());
    EXPECT_DOUBLE_EQ(w.formFont().pointSizeF(), 12);
    // This reads the design data. Whether the live window obeys it is checked by the next test
    // after show().
    EXPECT_EQ(voltaricWindow().startState, forms::WindowState::Maximized);
}

TEST_F(VoltaricWindow, OpensMaximisedAndRestoresToItsClientSize)
{
    w.show();
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    w.showNormal();
    // Pending events are handled first, so that the change from maximised to normal size can take
    // effect before anything is measured.
    QApplication::processEvents();
    // The design size is that of the client area, without title bar or border. chu15 starts at
    // 9550 twips, far to the right of a client 4680 twips wide, so its unchanged position shows
    // that controls are neither moved nor scaled to fit.
    EXPECT_EQ(w.client()->size(), QSize(forms::twipsToPixels(4680), forms::twipsToPixels(3195)));
    // Nothing moves with the size.
    EXPECT_EQ(w.button("chu15").widget()->geometry(), QRect(forms::twipsToPixels(9550), forms::twipsToPixels(5760), forms::twipsToPixels(1335),
                    forms::twipsToPixels(375)));
}

TEST_F(VoltaricWindow, StartSelectionsAndTexts)
{
    // These options are on without any click, and every option button not listed must be off. t10
    // goes with the "0.2" expected in at2 and att2, since 0.2 ms is the time that button writes.
    // Changing one of them in the design means changing the other.
    const std::set<QString> selected = {"W2", "t10", "c1", "k1", "aa", "zzz", "ww1"};
    for (forms::Control *c : w.controls()) {
        const std::string name = c->objectName().toStdString();
        if (c->kind() == Kind::OptionButton) {
            EXPECT_EQ(static_cast<forms::OptionButton *>(c)->value(), selected.count(c->name()) == 1) << name;
        }
        if (c->kind() == Kind::TextBox) {
            const QString text = static_cast<forms::TextBox *>(c)->text();
            EXPECT_EQ(text, c->name() == "at2" || c->name() == "att2" ? "0.2" : "") << name;
        }
    }
    EXPECT_FALSE(w.checkBox("ni1").value());
}

TEST_F(VoltaricWindow, StartVisibility)
{
    // Among these are all the restore buttons, chu5, chu8, chu11, chu14, chu16 and chu20, so each
    // part opens in its ready state.
    const std::set<QString> hidden = {"chu3",  "chu4",  "chu5",    "ar3",     "ar4",     "chu8",
                                      "chu11", "ac6",   "ac7",     "chu14",   "chu17",   "chu18",
                                      "Label35", "Label36", "Label37", "chu16", "chu20"};
    for (forms::Control *c : w.controls())
        EXPECT_EQ(c->visible(), hidden.count(c->name()) == 0) << c->objectName().toStdString();
}

struct LookCase {
    const char *name;
    // -1 marks a control outside any array; Label1 is the one entry that needs a real index.
    int index;
    forms::Color fore, back;
};

TEST_F(VoltaricWindow, SampleOfColours)
{
    const auto background = forms::sys(forms::SysColor::Background);
    const auto btnText = forms::sys(forms::SysColor::BtnText);
    const auto window = forms::sys(forms::SysColor::Window);
    const auto windowText = forms::sys(forms::SysColor::WindowText);
    const auto btnFace = forms::sys(forms::SysColor::BtnFace);
    const LookCase cases[] = {
        {"vv", -1, forms::rgb(0xFFFF00), background},      {"Label30", -1, forms::rgb(0xFFFF00), background},
        {"Label38", -1, forms::rgb(0xFFFF80), background}, {"ww4", -1, forms::rgb(0xFFFF80), background},
        {"aa", -1, forms::rgb(0xFF0000), background},      {"Label40", -1, forms::rgb(0xFF0000), background},
        {"zzzzz", -1, forms::rgb(0xFF8000), background},   {"Label27", -1, forms::rgb(0xFF8000), background},
        {"ww2", -1, forms::rgb(0xFFC0FF), background},     {"ni1", -1, forms::rgb(0x00FF00), background},
        {"k3", -1, forms::rgb(0x00FFFF), background},      {"Label24", -1, forms::rgb(0xFFC080), background},
        {"Label2", -1, forms::rgb(0x80FF80), background},  {"Label4", -1, forms::rgb(0x00FF00), background},
        {"Label9", -1, forms::rgb(0xFFFF80), background},  {"Label1", 1, forms::rgb(0xFFFF00), background},
        {"Frame2", -1, btnText, forms::rgb(0xFFC080)},     {"t19", -1, btnText, forms::rgb(0xFFC080)},
        {"ao1", -1, windowText, window},
        {"ar3", -1, windowText, forms::rgb(0xFFFFFF)},     {"at1", -1, windowText, forms::rgb(0xFFFFFF)},
        {"ao3", -1, windowText, forms::rgb(0xC0C0C0)},     {"at2", -1, windowText, forms::rgb(0xC0C0C0)},
        {"at3", -1, windowText, forms::rgb(0xE0E0E0)},     {"ar5", -1, windowText, forms::rgb(0xE0E0E0)},
        {"chu15", -1, btnText, btnFace},                   {"备注", -1, btnText, btnFace},
    };
    for (const LookCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto &control = static_cast<forms::VisualControl &>(w.control(q(c.name), c.index));
        EXPECT_EQ(control.foreColor(), c.fore);
        EXPECT_EQ(control.backColor(), c.back);
    }
    for (forms::Control *c : w.controls())
        if (c->kind() == Kind::Line) {
            EXPECT_EQ(static_cast<forms::Line *>(c)->foreColor(), windowText) << c->objectName().toStdString();
        }
}

TEST_F(VoltaricWindow, LockedBoxesAndPointers)
{
    // Output boxes show the no-drop pointer and are locked, except ao4 and ao5.
    const std::set<QString> outputs = {"ar5", "at2", "at3", "at4", "at5", "att2", "att3", "ac3", "ac4", "ac5",
                                       "ac6", "ac7", "ao3", "ao4", "ao5", "aw3", "aw4"};
    for (forms::Control *c : w.controls()) {
        if (c->kind() != Kind::TextBox)
            continue;
        auto *box = static_cast<forms::TextBox *>(c);
        const bool output = outputs.count(c->name()) == 1;
        SCOPED_TRACE(c->objectName().toStdString());
        // Pointer and lock are tested separately because they do not always go together: ao4 and
        // ao5 have the no-drop pointer but are not locked.
        EXPECT_EQ(box->mousePointer(), output ? forms::Pointer::NoDrop : forms::Pointer::Default);
        EXPECT_EQ(box->locked(), output && c->name() != "ao4" && c->name() != "ao5");
    }
}

TEST_F(VoltaricWindow, SampleOfFonts)
{
    struct FontCase {
        const char *name;
        double points;
        bool bold;
    };
    const FontCase cases[] = {
        {"aa", 9, false},       {"zzz", 11.25, true},  {"Label30", 9.75, true}, {"Label32", 11.25, true},
        {"ao1", 11.25, true},   {"ao3", 9.75, true},   {"ao4", 12, true},       {"Label38", 12, true},
        {"chu16", 9, false},    {"Label2", 27.75, true}, {"Label46", 14.25, false},
    };
    for (const FontCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = static_cast<forms::VisualControl &>(w.control(q(c.name))).font();
        // Size and weight are taken from the font as requested, and the family from the font as
        // matched, so only the last check depends on the installed fonts.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(QFontInfo(font).family(), "AR PL UMing CN");
    }
}

TEST_F(VoltaricWindow, TabOrderFollowsTheStoredOrder)
{
    // The order follows the stored list and not the positions in the window. chu7 sits between t10
    // and t11, which is why the t buttons are added in two loops.
    std::vector<QString> expected = {"chu2", "W2", "W3", "W4", "ar5", "ar4", "ar3", "ar2", "ar1", "chu3", "chu4",
                                     "chu5", "at1", "at2", "at3", "chu6", "at4", "at5"};
    for (int i = 1; i <= 10; ++i)
        expected.push_back(QString("t%1").arg(i));
    expected.push_back("chu7");
    for (int i = 11; i <= 19; ++i)
        expected.push_back(QString("t%1").arg(i));
    for (const char *name :
         {"chu8", "qingkong1", "qingkong2", "att2", "att3", "att1", "chu9", "chu10", "chu11", "chu12", "ac1",
          "ac2",  "ac3",       "chu13",     "chu0", "chu14", "c1",  "c2",   "c3",    "ao2",   "ao1",   "ao3",
          "aa",   "vv",        "rr",        "chu15", "chu16", "l1", "l2",   "l3",    "k1",    "k2",    "k3",
          "ww1",  "ww3",       "ww4",       "ac4",  "ac5",   "ao4", "ni1",  "chu17", "chu18", "ac6",   "ac7",
          "ao5",  "zzz",       "zzzz",      "ww5",  "zzzzz", "aw1", "aw2",  "aw3",   "aw4",   "chu19", "chu20",
          "ww2",  "备注"})
        expected.push_back(q(name));

    // Every control that can take the focus has its place, and no other.
    std::set<QString> stops;
    for (forms::Control *c : w.controls()) {
        const auto *visual = static_cast<forms::VisualControl *>(c);
        // Only widgets whose policy accepts the Tab key are collected, so controls that cannot be
        // tabbed to drop out here without being listed.
        if (visual->widget()->focusPolicy() & Qt::TabFocus)
            stops.insert(c->objectName());
    }
    // Membership is compared before order. A missing or extra stop shows up here by name, while a
    // mere swap fails only the chain comparison at the end.
    EXPECT_EQ(stops, std::set<QString>(expected.begin(), expected.end()));

    std::vector<QString> chain;
    QWidget *first = w.button("chu2").widget();
    QWidget *at = first;
    // Qt's focus chain is a ring through all widgets of the window, including those that take no
    // focus, so only names found in stops are kept. The walk starts at chu2, the first expected
    // entry. The size limit ends it one entry beyond the expected length, enough for the
    // comparison to fail instead of looping on.
    do {
        if (stops.count(at->objectName()) == 1)
            chain.push_back(at->objectName());
        at = at->nextInFocusChain();
    } while (at != first && chain.size() <= expected.size());
    EXPECT_EQ(chain, expected);
}

// A segment with its end points in a fixed order, so that direction does not matter.
using Segment = std::pair<std::pair<int, int>, std::pair<int, int>>;

Segment segment(int x1, int y1, int x2, int y2)
{
    // The smaller point comes first, so a line from (3, 0) to (1, 0) equals one from (1, 0) to (3,
    // 0). std::minmax returns references to the two temporary pairs; converting to Segment in the
    // return statement copies them while they still exist. Holding the result in an auto variable
    // would leave dangling references.
    return std::minmax(std::pair{x1, y1}, std::pair{x2, y2});
}

std::set<Segment> polygon(std::initializer_list<std::pair<int, int>> points)
{
    std::vector<std::pair<int, int>> p(points);
    std::set<Segment> result;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto &a = p[i];
        // The remainder wraps the last point round to the first, so the outline closes itself and
        // n different corners give n sides.
        const auto &b = p[(i + 1) % p.size()];
        result.insert(segment(a.first, a.second, b.first, b.second));
    }
    return result;
}

std::set<Segment> rectangle(int left, int top, int right, int bottom)
{
    // The corners must be listed in order round the edge; a crossed order would give diagonals
    // instead of sides.
    return polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

TEST_F(VoltaricWindow, LinesDrawTheOutlines)
{
    struct Drawing {
        std::vector<int> lines;
        std::set<Segment> segments;
    };
    std::set<Segment> qingkongBox = rectangle(2880, 5640, 5400, 6240);
    qingkongBox.erase(segment(5400, 5640, 5400, 6240));   // the time base's right edge closes it
    // Each entry pairs line numbers with the shape they form together, so it does not matter which
    // line draws which side. The two seven-line shapes are boxes with a small point on one edge,
    // such as (720, 2880), (600, 3000), (480, 2880).
    const Drawing drawings[] = {
        {{1, 2, 3, 4}, rectangle(120, 120, 11880, 1560)},
        {{5, 6, 7, 9}, rectangle(120, 1680, 5400, 8160)},
        {{8, 10, 11}, qingkongBox},
        {{19, 20, 21, 22, 23, 24, 25},
         polygon({{240, 2160}, {3000, 2160}, {3000, 2880}, {720, 2880}, {600, 3000}, {480, 2880}, {240, 2880}})},
        {{12, 13, 14, 15, 16, 17, 18},
         polygon({{240, 6960}, {720, 6960}, {840, 6840}, {960, 6960}, {3000, 6960}, {3000, 7560}, {240, 7560}})},
        {{26, 27, 28, 29}, rectangle(5520, 1680, 11880, 8160)},
        {{30, 31}, {segment(5520, 3960, 11880, 3960), segment(5520, 6240, 11880, 6240)}},
    };
    int lines = 0;
    for (const Drawing &d : drawings) {
        std::set<Segment> drawn;
        for (int n : d.lines) {
            const forms::Line &line = w.line(QString("Line%1").arg(n));
            // Two lines drawn over each other collapse into one set entry, which leaves a side
            // missing in the comparison below.
            drawn.insert(segment(line.x1(), line.y1(), line.x2(), line.y2()));
            EXPECT_EQ(line.container(), nullptr);
            ++lines;
        }
        EXPECT_EQ(drawn, d.segments) << "Line" << d.lines.front();
    }
    // 31 is also the number of lines counted among the controls, so a line left out of the table
    // is noticed.
    EXPECT_EQ(lines, 31);
}

TEST_F(VoltaricWindow, RestoreButtonsLieInFrontOfWhatTheyCover)
{
    struct Cover {
        const char *restore, *covered;
    };
    const Cover covers[] = {{"chu16", "chu15"}, {"chu20", "chu19"}, {"chu8", "chu7"}, {"chu11", "chu10"},
                            {"chu5", "chu2"},   {"chu14", "chu13"}};
    for (const Cover &c : covers) {
        SCOPED_TRACE(c.restore);
        QWidget *restore = w.button(q(c.restore)).widget();
        QWidget *covered = w.button(q(c.covered)).widget();
        // The stacking check compares positions in one list of children, which only means
        // something for siblings. A different parent therefore ends the test here.
        ASSERT_EQ(restore->parentWidget(), covered->parentWidget());
        // The restore button has to cover at least the middle of the other button, and together
        // with the stacking order this is what makes a mouse click there reach it.
        EXPECT_TRUE(restore->geometry().contains(covered->geometry().center()));
        // Siblings stack in the order of children(): the last one is on top.
        const QObjectList &stack = covered->parentWidget()->children();
        EXPECT_GT(stack.indexOf(restore), stack.indexOf(covered));
    }
}

TEST_F(VoltaricWindow, OhmsLawButtonsInTheirFrames)
{
    for (const char *name : {"aa", "vv", "rr"})
        EXPECT_EQ(w.option(q(name)).container(), &w.Frame4) << name;
    for (const char *name : {"zzz", "zzzz", "zzzzz"})
        EXPECT_EQ(w.option(q(name)).container(), &w.Frame7) << name;
    // Options in a group release one another, so the sizes show how far a click reaches. All
    // nineteen time buttons must share one group, or two of them could be on at once.
    EXPECT_EQ(w.aa.group().size(), 3u);
    EXPECT_EQ(w.option("t1").group().size(), 19u);
    EXPECT_EQ(w.option("c1").group().size(), 6u);
}

} // namespace
} // namespace voltaric
