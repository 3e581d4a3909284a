/*
 * Drives the real resistor window through its controls and compares what it shows. Most tests run
 * short scripts of clicks on the band count, the band selectors, the stripes and the palette, then
 * read the result row, the visible palette entries or the stripe colours. Parameter tables cover
 * the calculated values, the palette layouts and the painting of colours. Other tests send mouse
 * events, read recorded message boxes or check the finished design. Each test works on its own
 * window, so state builds up only within one test.
 */
#include "resistor/Ringohm.h"

#include <QAction>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <pwd.h>
#include <set>
#include <sstream>
#include <unistd.h>

namespace ringohm {
namespace {

// The values double as indexes of the Label4 palette entries.
enum Code { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Silver, Gold };

class RingohmWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The window is shown at once because the tests ask for visibility, stacking and real
        // mouse input.
        w = std::make_unique<Ringohm>();
        w->show();
    }

    // Stripes count from 0 here, while position() and the scripts count bands from 1: band 4 is
    // stripe(3).
    forms::Label &stripe(int i) const { return w->label("Label1", i); }
    forms::Label &entry(int code) const { return w->label("Label4", code); }
    forms::OptionButton &position(int band) const { return w->option("Option1", band - 1); }
    // Any count other than 4 selects the five-band button.
    forms::OptionButton &bandCount(int bands) const { return w->option("Option2", bands == 4 ? 0 : 1); }
    QString text(const char *name, int index) const { return w->textBox(name, index).text(); }

    // Words: "4"/"5" band count, "pN" band-position selector, "sN" stripe N, "cK" palette entry K.
    void run(const std::string &script) const
    {
        std::istringstream words(script);
        for (std::string word; words >> word;) {
            // Band counts are whole words and must be tested first, since the other words are told
            // apart by their first letter. A word whose rest is no number makes std::stoi throw,
            // which fails the test. In "4 p3 c11", four bands are chosen, then the third selector,
            // then gold.
            if (word == "4" || word == "5")
                bandCount(std::stoi(word)).click();
            else if (word[0] == 'p')
                position(std::stoi(word.substr(1))).click();
            else if (word[0] == 's')
                stripe(std::stoi(word.substr(1)) - 1).click();
            else
                entry(std::stoi(word.substr(1))).click();
        }
    }

    std::set<int> visibleEntries() const
    {
        std::set<int> shown;
        for (int c = 0; c < ColourCount; ++c)
            if (entry(c).visible())
                shown.insert(c);
        return shown;
    }

    std::vector<QString> resultRow() const
    {
        // Four cells come from text boxes, but the unit is the caption of Label6. The order must
        // match Script::row.
        return {text("Text1", 0), text("Text1", 1), text("Text2", 0), w->label("Label6").caption(),
                text("Text2", 1)};
    }

    // Const helpers can still hand out controls that may be changed, because a const unique_ptr
    // does not make its window const.
    std::unique_ptr<Ringohm> w;
};

struct Script {
    const char *what;
    const char *steps;
    std::vector<QString> row;   // digits, power, value, unit, tolerance
};

// Prints the steps too, so that a failure can be repeated from the message.
void PrintTo(const Script &s, std::ostream *os) { *os << s.what << " [" << s.steps << "]"; }

// Combines the window fixture with a parameter, so that each script starts from the design state.
class ResultRowAfter : public RingohmWindow, public testing::WithParamInterface<Script> {};

TEST_P(ResultRowAfter, ShowsTheCalculatedValue)
{
    run(GetParam().steps);
    EXPECT_EQ(resultRow(), GetParam().row);
}

// The order of steps matters, because a colour can be picked only while the layout offers it. Gold
// reaches the third stripe only with four bands, where that stripe is the multiplier; going back
// to five bands then reads it as 11, giving 461. White reaches it only with five bands, and
// switching to four turns it into 10^9. An empty script checks the row the window opens with.
const Script Scripts[] = {
    {"start", "", {"452", "10^-2", "4.52", "Ω", "±5%"}},
    {"four bands at start", "4", {"45", "10^2", "4.5", "kΩ", "±5%"}},
    {"four bands and back", "4 5", {"452", "10^-2", "4.52", "Ω", "±5%"}},
    {"gold third stripe read as digit with five bands", "4 p3 c11 5", {"461", "10^-2", "4.61", "Ω", "±5%"}},
    {"white digit read as 10^9 with four bands", "p3 c9 p1 c9 p2 c9 4", {"99", "10^9", "99000", "MΩ", "±5%"}},
    {"below 1", "4 p1 c1 p2 c0 p3 c10", {"10", "10^-2", "0.1", "Ω", "±5%"}},
    {"88000.01", "p3 c9 4 p1 c8 p2 c8", {"88", "10^9", "88000.01", "MΩ", "±5%"}},
    {"9400.001", "p3 c8 4 p1 c9 p2 c4", {"94", "10^8", "9400.001", "MΩ", "±5%"}},
    {"gold multiplier", "p4 c11", {"452", "10^-1", "45.2", "Ω", "±5%"}},
    {"exactly 1000", "p1 c1 p2 c0 p3 c0 p4 c1 p5 c1", {"100", "10^1", "1", "kΩ", "±1%"}},
    {"silver tolerance keeps its sign", "p5 c10", {"452", "10^-2", "4.52", "Ω", "±10%"}},
    {"stripe click selects the band", "s2 c0", {"402", "10^-2", "4.02", "Ω", "±5%"}},
    {"hidden palette entries take no click", "c0 c10 c11", {"452", "10^-2", "4.52", "Ω", "±5%"}},
};

// The descriptions contain spaces, which test names do not allow, hence the index.
INSTANTIATE_TEST_SUITE_P(Scripts, ResultRowAfter, testing::ValuesIn(Scripts),
                         [](const testing::TestParamInfo<Script> &info) { return "s" + std::to_string(info.index); });

struct LayoutCase {
    // Band number as used by position(), from 1 to 5; the number of bands decides what the third
    // one means.
    int position;
    int bands;
    std::set<int> visible;
    int blackLeft;                       // -1: black is hidden
    std::array<const char *, 12> captions;   // nullptr for hidden entries
};

void PrintTo(const LayoutCase &c, std::ostream *os) { *os << "position " << c.position << ", " << c.bands << " bands"; }

// Indexed by colour code, as are the three tables that follow. A null entry is not compared at
// all, so it says nothing about the caption a hidden entry may hold.
const std::array<const char *, 12> FirstDigitCaptions{
    nullptr, "棕色    1", "红色    2", "橙色    3", "黄色    4", "绿色    5",
    "蓝色    6", "紫色    7", "灰色    8", "白色    9", nullptr, nullptr};
const std::array<const char *, 12> DigitCaptions{
    "黑色    0", "棕色    1", "红色    2", "橙色    3", "黄色    4", "绿色    5",
    "蓝色    6", "紫色    7", "灰色    8", "白色    9", nullptr, nullptr};
// Violet, grey and white are missing as multipliers. The last two texts follow the codes: silver,
// 10, comes before gold, 11.
const std::array<const char *, 12> MultiplierCaptions{
    "黑色    1", "棕色    10", "红色    100", "橙色    1000", "黄色    10^4", "绿色    10^5",
    "蓝色    10^6", nullptr, nullptr, nullptr, "银色    0.01", "金色    0.1"};
const std::array<const char *, 12> ToleranceCaptions{
    nullptr, "棕色    1%", "红色    2%", nullptr, nullptr, "绿色    0.5%",
    "蓝色    0.25%", "紫色    0.1%", "灰色    0.05%", nullptr, "银色    10%", "金色    5%"};

// Black is left out, so the first digit cannot be painted as zero.
const std::set<int> FirstDigitSet{1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::set<int> DigitSet{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::set<int> MultiplierSet{0, 1, 2, 3, 4, 5, 6, 10, 11};
const std::set<int> ToleranceSet{1, 2, 5, 6, 7, 8, 10, 11};

// Position 4 with four bands has no row, because its selector is hidden then. Position 3 appears
// with both counts: digits with five bands, multipliers with four. Black stands at 5640 among the
// digits, but silver needs that place among the multipliers, so there black moves to 4440, where
// grey would stand.
const LayoutCase Layouts[] = {
    {1, 5, FirstDigitSet, -1, FirstDigitCaptions},
    {2, 5, DigitSet, 5640, DigitCaptions},
    {3, 5, DigitSet, 5640, DigitCaptions},
    {4, 5, MultiplierSet, 4440, MultiplierCaptions},
    {5, 5, ToleranceSet, -1, ToleranceCaptions},
    {1, 4, FirstDigitSet, -1, FirstDigitCaptions},
    {2, 4, DigitSet, 5640, DigitCaptions},
    {3, 4, MultiplierSet, 4440, MultiplierCaptions},
    {5, 4, ToleranceSet, -1, ToleranceCaptions},
};

class PaletteLayout : public RingohmWindow, public testing::WithParamInterface<LayoutCase> {};

TEST_P(PaletteLayout, ShowsTheEntriesOfTheSelectedBand)
{
    const LayoutCase &c = GetParam();
    // The band count comes first, since it decides which selectors can be clicked and which layout
    // the third one brings up.
    bandCount(c.bands).click();
    // From a different layout first, so the selected one is really applied.
    position(c.visible == MultiplierSet ? 5 : (c.bands == 4 ? 3 : 4)).click();
    // The click before this one went to the tolerance band for a multiplier case, and otherwise to
    // the multiplier band: the third of four or the fourth of five. Without it, a case for band 1
    // would click a button that is already selected, and nothing would run.
    position(c.position).click();
    EXPECT_EQ(visibleEntries(), c.visible);
    // With -1 black is hidden and its position does not matter.
    if (c.blackLeft >= 0) {
        EXPECT_EQ(entry(Black).left(), c.blackLeft);
    }
    // Codes 1 to 9 stand in steps of 600 from 240, gold on white's place, silver on black's.
    for (int code : c.visible) {
        // For example red, code 2, stands at 240 + 600 = 840, and white, code 9, at 240 + 4800 =
        // 5040. Gold shares that place, which works because no layout shows both.
        const int left = code == Black    ? c.blackLeft
                         : code == Gold   ? 5040
                         : code == Silver ? 5640
                                          : 240 + 600 * (code - 1);
        EXPECT_EQ(entry(code).left(), left) << code;
    }
    for (int code = 0; code < ColourCount; ++code) {
        if (c.captions[code]) {
            EXPECT_EQ(entry(code).caption(), QString::fromUtf8(c.captions[code])) << code;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PositionsAndCounts, PaletteLayout, testing::ValuesIn(Layouts),
                         [](const testing::TestParamInfo<LayoutCase> &info) {
                             // Position and band count together are unique in the table, giving
                             // names such as p3b4.
                             return "p" + std::to_string(info.param.position) + "b" + std::to_string(info.param.bands);
                         });

// Every colour through a band that shows it: the stripe takes the colour, the row reads it.
struct Paint {
    // The band counts from 1 as in position(); the code is the palette entry to click.
    int band, code;
    std::uint32_t colour;
    const char *box;   // the result box the colour shows in
    int index;
    const char *text;
};

void PrintTo(const Paint &p, std::ostream *os) { *os << "band " << p.band << ", code " << p.code; }

// Each case changes one stripe of the start state, so the expected text differs from the start row
// in one part: orange on band 2 turns 452 into 432. Silver on band 4 and gold on band 5 are not
// listed; those stripes have these colours from the start, so painting them would show no change.
const Paint Paints[] = {
    {2, Black, 0x000000, "Text1", 0, "402"},   {2, Orange, 0xFF8000, "Text1", 0, "432"},
    {2, Violet, 0xFF80FF, "Text1", 0, "472"},  {2, Grey, 0x808080, "Text1", 0, "482"},
    {2, White, 0xFFFFFF, "Text1", 0, "492"},   {4, Black, 0x000000, "Text1", 1, "10^0"},
    {4, Brown, 0x804000, "Text1", 1, "10^1"},  {4, Red, 0xFF0000, "Text1", 1, "10^2"},
    {4, Orange, 0xFF8000, "Text1", 1, "10^3"}, {4, Yellow, 0xFFFF00, "Text1", 1, "10^4"},
    {4, Green, 0x00FF00, "Text1", 1, "10^5"},  {4, Blue, 0x0000FF, "Text1", 1, "10^6"},
    {4, Gold, 0xCDBC6D, "Text1", 1, "10^-1"},  {5, Brown, 0x804000, "Text2", 1, "±1%"},
    {5, Red, 0xFF0000, "Text2", 1, "±2%"},     {5, Green, 0x00FF00, "Text2", 1, "±0.5%"},
    {5, Blue, 0x0000FF, "Text2", 1, "±0.25%"}, {5, Violet, 0xFF80FF, "Text2", 1, "±0.1%"},
    {5, Grey, 0x808080, "Text2", 1, "±0.05%"}, {5, Silver, 0xE0E0E0, "Text2", 1, "±10%"},
};

class PaletteClick : public RingohmWindow, public testing::WithParamInterface<Paint> {};

TEST_P(PaletteClick, PaintsTheStripeAndRecalculates)
{
    const Paint &p = GetParam();
    // The selector has to come first, both to direct the paint to this stripe and to make the
    // entry visible.
    position(p.band).click();
    entry(p.code).click();
    EXPECT_EQ(stripe(p.band - 1).backColor().rgb, p.colour);
    // The palette entry must keep its own colour; painting copies it to the stripe.
    EXPECT_EQ(entry(p.code).backColor().rgb, p.colour);
    EXPECT_EQ(text(p.box, p.index), QString::fromUtf8(p.text));
}

INSTANTIATE_TEST_SUITE_P(Colours, PaletteClick, testing::ValuesIn(Paints),
                         [](const testing::TestParamInfo<Paint> &info) {
                             return "b" + std::to_string(info.param.band) + "c" + std::to_string(info.param.code);
                         });

TEST_F(RingohmWindow, StartsInTheDesignState)
{
    EXPECT_TRUE(bandCount(5).value());
    EXPECT_TRUE(position(1).value());
    EXPECT_EQ(visibleEntries(), FirstDigitSet);
    EXPECT_EQ(entry(Brown).caption(), QString::fromUtf8("棕色    1"));
    // Gold's caption is still the bare design text, without the spaces that a refresh puts before
    // the suffix.
    EXPECT_EQ(entry(Gold).caption(), QString::fromUtf8("金色"));
    // Yellow, green, red, silver and gold: 452 x 10^-2 with 5% tolerance, the row of the empty
    // script.
    const std::uint32_t start[] = {0xFFFF00, 0x00FF00, 0xFF0000, 0xE0E0E0, 0xCDBC6D};
    for (int i = 0; i < StripeCount; ++i)
        EXPECT_EQ(stripe(i).backColor().rgb, start[i]) << i;
    // The suffixes are filled by the first change of layout, so the captions seen until then come
    // from the design.
    for (const auto &p : w->paletteSuffix())
        EXPECT_TRUE(p.empty());
}

TEST_F(RingohmWindow, CaptionsOfHiddenEntriesFollowEveryRefresh)
{
    run("p2");   // gold and silver stay hidden, and lose their design captions
    // The name, four spaces and an empty suffix: the refresh rewrites hidden entries as well.
    EXPECT_EQ(entry(Gold).caption(), QString::fromUtf8("金色    "));
    EXPECT_EQ(entry(Silver).caption(), QString::fromUtf8("银色    "));
    run("p4");   // the multiplier set leaves white's digit suffix
    EXPECT_EQ(entry(White).caption(), QString::fromUtf8("白色    9"));
    run("p5");   // tolerance set writes silver but not black
    // Black's 1 and orange's 1000 are multiplier texts left from the step before. The suffix table
    // is never emptied between layouts.
    EXPECT_EQ(entry(Black).caption(), QString::fromUtf8("黑色    1"));
    EXPECT_EQ(entry(Orange).caption(), QString::fromUtf8("橙色    1000"));
}

TEST_F(RingohmWindow, FourBandsHideTheFourthBandAndRerouteTheLines)
{
    run("4");
    EXPECT_FALSE(stripe(3).visible());
    EXPECT_FALSE(position(4).visible());
    // The last stripe keeps index 4 and only its caption and tool tip are renumbered. Its selector
    // goes on showing 5, so code must address both by index and not by caption.
    EXPECT_EQ(stripe(4).caption(), "4");
    EXPECT_EQ(stripe(4).toolTipText(), QString::fromUtf8("第四色环"));
    EXPECT_EQ(position(5).caption(), "5");
    EXPECT_FALSE(w->line("Line1", 3).visible());
    EXPECT_TRUE(w->line("Line1", 9).visible());
    EXPECT_FALSE(w->line("Line1", 10).visible());
    EXPECT_EQ(visibleEntries(), FirstDigitSet);
    run("s4");   // hidden: the click goes nowhere
    EXPECT_TRUE(position(1).value());
    EXPECT_EQ(visibleEntries(), FirstDigitSet);

    run("5");
    EXPECT_TRUE(stripe(3).visible());
    EXPECT_TRUE(position(4).visible());
    EXPECT_EQ(stripe(4).caption(), "5");
    EXPECT_EQ(stripe(4).toolTipText(), QString::fromUtf8("第五色环"));
    EXPECT_TRUE(w->line("Line1", 3).visible());
    EXPECT_FALSE(w->line("Line1", 9).visible());
    EXPECT_TRUE(w->line("Line1", 10).visible());
    // Hiding the stripe did not touch its colour, so going to four bands and back restores the
    // former value.
    EXPECT_EQ(stripe(3).backColor().rgb, 0xE0E0E0u);
}

TEST_F(RingohmWindow, FourBandsMoveTheSelectionFromTheFourthToTheThirdBand)
{
    run("p4 4");
    // The fourth selector disappears, so the selection moves to the third, which now stands for
    // the multiplier. The visible palette entries therefore stay the same.
    EXPECT_TRUE(position(3).value());
    EXPECT_FALSE(position(4).value());
    EXPECT_EQ(visibleEntries(), MultiplierSet);
    EXPECT_EQ(entry(Black).left(), 4440);

    run("5");
    // The selection does not return to the fourth band. The third one is a digit again, so the
    // layout changes and black goes back to 5640.
    EXPECT_TRUE(position(3).value());
    EXPECT_EQ(visibleEntries(), DigitSet);
    EXPECT_EQ(entry(Black).left(), 5640);
}

// The last band means tolerance under either count, so neither the selection nor the layout has to
// change.
TEST_F(RingohmWindow, BandCountKeepsTheToleranceLayout)
{
    run("p5 4");
    EXPECT_EQ(visibleEntries(), ToleranceSet);
    run("5");
    EXPECT_EQ(visibleEntries(), ToleranceSet);
    EXPECT_TRUE(position(5).value());
}

TEST_F(RingohmWindow, SelectingABandAloneDoesNotRecalculate)
{
    // A recalculation would overwrite this text in the value box. The script selects bands by
    // selector and by stripe, and neither way may do so.
    w->textBox("Text2", 0).setText("sentinel");
    run("p4 s2 p5");
    EXPECT_EQ(text("Text2", 0), "sentinel");
}

TEST_F(RingohmWindow, StripeClickSelectsItsBandAsTheSelectorDoes)
{
    run("s4");
    EXPECT_TRUE(position(4).value());
    EXPECT_EQ(visibleEntries(), MultiplierSet);
}

TEST_F(RingohmWindow, StripeClickOnTheSelectedBandChangesNothing)
{
    // Orange belongs to the first-digit layout, which makes it a witness for an unwanted refresh.
    entry(Orange).setVisible(false);   // would come back if the layout were applied again
    run("s1");
    EXPECT_TRUE(position(1).value());
    EXPECT_FALSE(entry(Orange).visible());
}

TEST_F(RingohmWindow, PaletteClickPaintsOnlyTheSelectedStripe)
{
    run("p2 c9");
    // Only the second colour differs from the start state.
    const std::uint32_t expected[] = {0xFFFF00, 0xFFFFFF, 0xFF0000, 0xE0E0E0, 0xCDBC6D};
    for (int i = 0; i < StripeCount; ++i)
        EXPECT_EQ(stripe(i).backColor().rgb, expected[i]) << i;
    EXPECT_EQ(text("Text1", 0), "492");
}

TEST_F(RingohmWindow, SmallResistorMovesAsideWhilePressed)
{
    // Horizontal positions in twips of the parts that move: the body, its five stripes, the starts
    // of the four lines and the far ends of the first two.
    struct Place {
        int body;
        std::array<int, 5> stripes;
        std::array<int, 4> lineX1;
        std::array<int, 2> leadX2;
    };
    const Place released{5880, {5960, 6060, 6160, 6270, 6380}, {5760, 6480, 5760, 6600}, {5880, 6600}};
    // Every value is 100 more than its released counterpart.
    const Place pressed{5980, {6060, 6160, 6260, 6370, 6480}, {5860, 6580, 5860, 6700}, {5980, 6700}};
    auto expectAt = [this](const Place &p, const char *state) {
        EXPECT_EQ(w->label("Label9").left(), p.body) << state;
        // Label8 counts from 1, the arrays of Place from 0.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(w->label("Label8", i + 1).left(), p.stripes[i]) << state << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w->line("Line3", i).x1(), p.lineX1[i]) << state << i;
        EXPECT_EQ(w->line("Line3", 0).x2(), p.leadX2[0]) << state;
        EXPECT_EQ(w->line("Line3", 1).x2(), p.leadX2[1]) << state;
        // Feet of the legs and the pads stay.
        EXPECT_EQ(w->line("Line3", 2).x2(), 5760) << state;
        EXPECT_EQ(w->line("Line3", 3).x2(), 6600) << state;
        EXPECT_EQ(w->shape("Shape4", 2).left(), 5640) << state;
        EXPECT_EQ(w->shape("Shape4", 1).left(), 6540) << state;
    };
    QWidget *body = w->label("Label9").widget();
    // Any button with any modifier is meant to count as a press, so the first one is deliberately
    // not a plain left press.
    QTest::mousePress(body, Qt::RightButton, Qt::ShiftModifier);
    expectAt(pressed, "pressed");
    // A second press without a release must not add another 100 twips.
    QTest::mousePress(body, Qt::LeftButton);
    expectAt(pressed, "pressed twice");
    QTest::mouseRelease(body, Qt::LeftButton);
    expectAt(released, "released");
    // Dragged off before the release: the release still reaches the body.
    QTest::mousePress(body, Qt::LeftButton);
    QTest::mouseMove(body, QPoint(-40, 30));
    // The point lies 40 pixels left of the body; the parts must return wherever the button is let
    // go.
    QTest::mouseRelease(body, Qt::LeftButton, {}, QPoint(-40, 30));
    expectAt(released, "released off the body");
}

// Through the window, so what lies in front of a control gets the mouse first.
TEST_F(RingohmWindow, MouseReachesStripePaletteAndSmallResistor)
{
    QWindow *window = w->windowHandle();
    // Translates a point inside a control into window coordinates, which events sent to the window
    // need.
    const auto at = [this](forms::VisualControl &c, QPoint inside) { return c.widget()->mapTo(w.get(), inside); };
    const auto centre = [&at](forms::VisualControl &c) { return at(c, c.widget()->rect().center()); };

    // This click must come before the one on gold, which is hidden until the multiplier layout is
    // shown.
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(stripe(3)));
    EXPECT_TRUE(position(4).value());
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(entry(Gold)));
    EXPECT_EQ(text("Text1", 1), "10^-1");

    // Left of the small resistor's first stripe, on the body alone.
    forms::Label &body = w->label("Label9");
    // Only 80 twips of the body lie free before its first stripe, so the point is kept 2 pixels
    // from the edge. It is computed once, before the body moves.
    const QPoint onBody = at(body, QPoint(2, body.widget()->height() / 2));
    QTest::mousePress(window, Qt::LeftButton, {}, onBody);
    EXPECT_EQ(body.left(), 5980);
    // The body has moved right while the pointer stayed where it was. Qt sends the release to the
    // widget that took the press, so the body still gets it and goes back.
    QTest::mouseRelease(window, Qt::LeftButton, {}, onBody);
    EXPECT_EQ(body.left(), 5880);
}

TEST_F(RingohmWindow, AboutBoxNamesTheUser)
{
    // The recorder has to exist before the menu click, because it is what the boxes are read from
    // afterwards.
    forms::MsgBoxRecorder boxes;
    // Ideographic spaces U+3000 and full-width colons U+FF1A, spelled out.
    const QString head = QString::fromUtf8(
        "Ringohm\u3000\u3000\u3000\n\n"
        "\u3000\u3000作者\uFF1AVelmora\n"
        "\u3000\u3000E-mail:Velmora 用户支持信箱\n"
        "\u3000\u3000\u3000\u3000\u3000\u30002006年1月17日\n\n"
        "\u3000\u3000使用者\uFF1A");
    w->setUserNameSource([] { return std::optional<QString>("lin.wei"); });
    w->menuItem("About").click();
    // A source without a name must leave the text ending at the label, with nothing put in its
    // place.
    w->setUserNameSource([] { return std::optional<QString>(); });
    w->menuItem("About").click();
    // Stops the test before the indexing below if a box is missing.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, head + "lin.wei");
    EXPECT_EQ(boxes.boxes()[0].title, QString::fromUtf8("关于"));
    EXPECT_EQ(boxes.boxes()[1].text, head);
}

TEST_F(RingohmWindow, AboutBoxAsksTheUserDatabaseForTheEffectiveUser)
{
    // A user without an entry leaves the line at its label.
    const passwd *entry = getpwuid(geteuid());
    // The name is copied before the click, because getpwuid returns a pointer to storage that a
    // later lookup may overwrite.
    const QString name = entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
    forms::MsgBoxRecorder boxes;
    w->menuItem("About").click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // The comparison includes the label and the line break before it. With an empty name alone,
    // endsWith would accept any text.
    EXPECT_TRUE(boxes.boxes()[0].text.endsWith(QString::fromUtf8("\n\u3000\u3000使用者\uFF1A") + name))
        << boxes.boxes()[0].text.toStdString();
}

TEST_F(RingohmWindow, WindowAsDesigned)
{
    EXPECT_EQ(w->windowTitle(), "Ringohm");
    EXPECT_EQ(w->client()->size(), QSize(forms::twipsToPixels(7395), forms::twipsToPixels(4245)));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal limits mean that the window cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowIcon().isNull());
    EXPECT_EQ(w->menuItem("About").caption(), QString::fromUtf8("关于"));

    // Members of a control array carry their index in the object name, while single controls have
    // the plain name.
    EXPECT_EQ(stripe(2).widget()->objectName(), "Label1(2)");
    EXPECT_EQ(stripe(2).left(), 1710);
    EXPECT_EQ(stripe(2).container()->name(), "Frame1");
    EXPECT_EQ(entry(Gold).tag(), QString::fromUtf8("±5%"));
    EXPECT_EQ(entry(Gold).backColor().rgb, 0xCDBC6Du);
    EXPECT_EQ(entry(Black).foreColor().rgb, 0xFFFFFFu);
    EXPECT_EQ(w->textBox("Text2", 0).backColor().rgb, 0xC0C0FFu);
    EXPECT_TRUE(w->textBox("Text2", 0).locked());
    EXPECT_EQ(w->label("Label9").toolTipText(), QString::fromUtf8("别碰我！"));
    EXPECT_EQ(w->pictureBox("Picture1").backColor().rgb, 0x8080FFu);

    // The small resistor's stripes lie in front of its body, the holes in front of the pads.
    const QObjectList &stack = w->pictureBox("Picture1").widget()->children();
    // Qt paints sibling widgets in the order of the child list, so a higher index means further in
    // front.
    const auto depth = [&stack](forms::VisualControl &c) { return stack.indexOf(c.widget()); };
    for (int i = 1; i <= 5; ++i)
        EXPECT_GT(depth(w->label("Label8", i)), depth(w->label("Label9"))) << i;
    // Shapes 0 and 1 are the holes, each compared with its own pad, 2 or 3.
    EXPECT_GT(depth(w->shape("Shape4", 0)), depth(w->shape("Shape4", 2)));
    EXPECT_GT(depth(w->shape("Shape4", 1)), depth(w->shape("Shape4", 3)));

    // The big resistor: its round ends behind the body, the body behind the stripes.
    const QObjectList &frame = w->frame("Frame1").widget()->children();
    const auto inFrame = [&frame](forms::VisualControl &c) { return frame.indexOf(c.widget()); };
    EXPECT_GT(inFrame(w->label("Label2")), inFrame(w->shape("Shape1")));
    EXPECT_GT(inFrame(w->label("Label2")), inFrame(w->shape("Shape2")));
    for (int i = 0; i < StripeCount; ++i)
        EXPECT_GT(inFrame(stripe(i)), inFrame(w->label("Label2"))) << i;

    // Centred on the screen, give or take the window frame, which is only known once shown.
    const QPoint offCentre = w->frameGeometry().center() - w->screen()->availableGeometry().center();
    // What the window system adds around the window. Half of it may shift the centre, and 1 pixel
    // covers rounding: a title bar 30 pixels high allows 16 vertically.
    const QSize border = w->frameGeometry().size() - w->geometry().size();
    EXPECT_LE(std::abs(offCentre.x()), border.width() / 2 + 1);
    EXPECT_LE(std::abs(offCentre.y()), border.height() / 2 + 1);
}

TEST_F(RingohmWindow, EveryControlCarriesItsName)
{
    // Indexes are listed one by one because not every array starts at 0: Label8 runs from 1 to 5.
    const std::pair<const char *, std::vector<int>> arrays[] = {
        {"Label3", {0, 1}},        {"Label1", {0, 1, 2, 3, 4}}, {"Option1", {0, 1, 2, 3, 4}},
        {"Option2", {0, 1}},       {"Label8", {1, 2, 3, 4, 5}}, {"Line3", {0, 1, 2, 3}},
        {"Shape4", {0, 1, 2, 3}},  {"Line1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"Text1", {0, 1}},         {"Line2", {0, 1}},           {"Text2", {0, 1}},
        {"Label4", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const auto &[name, indices] : arrays)
        for (int i : indices) {
            // Builds names such as Label1(2). The search covers nested children too, so controls
            // inside frames are found.
            const QString objectName = QStringLiteral("%1(%2)").arg(name).arg(i);
            EXPECT_NE(w->findChild<QWidget *>(objectName), nullptr) << objectName.toStdString();
        }
    for (const char *name : {"Picture1", "Frame1", "Shape1", "Shape2", "Label2", "Frame2", "Label9", "Label7",
                             "Label5", "Label6", "Frame3"})
        EXPECT_NE(w->findChild<QWidget *>(name), nullptr) << name;
    // The menu entry is an action and not a widget, so it needs a search by its own type.
    EXPECT_NE(w->findChild<QAction *>("About"), nullptr);
}

} // namespace
} // namespace ringohm
