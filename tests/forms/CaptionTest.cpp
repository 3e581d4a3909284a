// Captions as painted: command buttons wrap theirs, labels never cut a glyph of theirs.
#include "tests/forms/Sample.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace forms;

namespace {

// Sizes are points. The tests use this face to make one glyph exceed its label: 14.25 points in 9
// pixels of width, 27.75 points in 25 pixels of height.
constexpr Font songBold(double points) { return Font{.face = "宋体", .points = points, .bold = true}; }
// A system colour, not an rgb value. It has to resolve to black, or lit would count a label's back
// as ink.
constexpr Color kBlack = sys(SysColor::Background);

// Positions and sizes are twips, 15 to a pixel, relative to the container: M becomes QRect(10, 80,
// 9, 17). The tests rely on the distances between rows: "after" starts at column 18, the last
// column of M, and "box" starts at column 80, 30 pixels past the end of "long". Moving one control
// can spoil the area sampled for another.
constexpr ControlDesign captionControls[] = {
    {.kind = Kind::CommandButton, .name = "wide", .left = 150, .top = 150, .width = 1500, .height = 900,
     .caption = "一二三四五六七八", .foreColor = rgb(0xFF0000)},
    {.kind = Kind::CommandButton, .name = "words", .left = 1800, .top = 150, .width = 1500, .height = 900,
     .caption = "aaaa bbbb", .foreColor = rgb(0xFF0000)},
    {.kind = Kind::CommandButton, .name = "word", .left = 3450, .top = 150, .width = 1500, .height = 900,
     .caption = "abcdefghijklmnopqrstuvwxyz", .foreColor = rgb(0xFF0000)},
    {.kind = Kind::CommandButton, .name = "short", .left = 5100, .top = 150, .width = 1500, .height = 900,
     .caption = "计算", .foreColor = rgb(0xFF0000)},
    // "M" is wider than its label; the next label's opaque back lies where the glyph ends.
    {.kind = Kind::Label, .name = "M", .left = 150, .top = 1200, .width = 135, .height = 255, .caption = "M",
     .foreColor = rgb(0xFF8000), .backColor = kBlack, .font = songBold(14.25)},
    {.kind = Kind::Label, .name = "after", .left = 270, .top = 1200, .width = 255, .height = 255, .caption = "",
     .backColor = rgb(0x000080)},
    // Taller than its label.
    {.kind = Kind::Label, .name = "tall", .left = 1200, .top = 1200, .width = 375, .height = 375, .caption = "=",
     .foreColor = rgb(0x00FF00), .backColor = kBlack, .font = songBold(27.75)},
    // Wider than its label, its end behind a text box.
    {.kind = Kind::Label, .name = "long", .left = 150, .top = 1800, .width = 600, .height = 255,
     .caption = "一二三四五六", .foreColor = rgb(0xFFFF00), .backColor = kBlack},
    {.kind = Kind::TextBox, .name = "box", .left = 1200, .top = 1650, .width = 900, .height = 600},
    // Wraps into more lines than its height holds.
    {.kind = Kind::Label, .name = "wrapped", .left = 2400, .top = 1200, .width = 600, .height = 255,
     .caption = "中国人民", .foreColor = rgb(0xFFFF00), .backColor = kBlack, .wordWrap = true},
    {.kind = Kind::Label, .name = "fits", .left = 3300, .top = 1200, .width = 900, .height = 375, .caption = "x",
     .foreColor = rgb(0xFFFF00), .backColor = kBlack},
    {.kind = Kind::Frame, .name = "frame", .left = 150, .top = 2700, .width = 3000, .height = 1200},
    {.kind = Kind::Label, .name = "inner", .container = "frame", .left = 150, .top = 300, .width = 300,
     .height = 255, .caption = "一二三四", .foreColor = rgb(0xFFFF00)},
};

// Where pixels of a caption's colour show: the rows and columns they cover.
struct Ink {
    // Ordered sets: the extremes are the first and last elements, bands can walk the rows upwards,
    // and a row with many ink pixels counts once.
    std::set<int> rows, columns;
    std::set<std::pair<int, int>> points;   // x, y
    // Runs of consecutive rows: one per line of text.
    std::vector<std::pair<int, int>> bands() const
    {
        // Both ends of a run are inclusive: rows 3, 4, 5, 9, 10 give (3, 5) and (9, 10). A single
        // blank row starts a new run, so a line whose glyphs leave a whole row empty, such as a
        // lone "=", counts as two.
        std::vector<std::pair<int, int>> runs;
        for (int row : rows) {
            if (!runs.empty() && runs.back().second == row - 1)
                runs.back().second = row;
            else
                runs.emplace_back(row, row);
        }
        return runs;
    }
    // left and right need at least one ink pixel, since an empty set has no first or last element.
    int left() const { return *columns.begin(); }
    int right() const { return *columns.rbegin(); }
};

using IsInk = std::function<bool(QColor)>;

// Relative to area's top-left.
Ink inkIn(const QImage &image, const QRect &area, const IsInk &isInk)
{
    // QRect's bottom and right are inclusive, hence the <= in both loops. Pixels outside the image
    // are skipped, so an area may reach past the picture.
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && isInk(image.pixelColor(x, y))) {
                // Taking off the area's corner makes captions at different places comparable: the
                // client's pixel (10, 80) and the reference's (0, 0) both become (0, 0).
                ink.rows.insert(y - area.top());
                ink.columns.insert(x - area.left());
                ink.points.emplace(x - area.left(), y - area.top());
            }
    return ink;
}

// A caption drawn freely at (0, 0) in the label's font and flags, for comparison.
Ink referenceInk(const Label &label, QSize size, const IsInk &isInk)
{
    // size is that of the picture, not of the label. To compare the results, a caller passes the
    // size of the area it samples in the client.
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; black is what lit takes for no ink.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(toQColor(label.foreColor()));
    // The label's rectangle still decides where the lines wrap, while TextDontClip lets the ink
    // run past it.
    painter.drawText(QRect(QPoint(0, 0), label.widget()->size()),
                     int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextDontClip | (label.wordWrap() ? Qt::TextWordWrap : 0),
                     label.caption());
    painter.end();
    return inkIn(image, image.rect(), isInk);
}

// Any light on the black and navy backs of the labels here, antialiased edges included.
bool lit(QColor c) { return c.red() > 30 || c.green() > 30; }
// Pure red passes; a grey cannot, because its three parts are equal. An edge pixel halfway between
// red and white, (255, 128, 128), fails too, so measured ink can be slightly narrower than the
// glyphs, which the tolerances below absorb.
bool red(QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }

// Every test gets a form of its own, so captions, sizes and visibility changed in one test do not
// reach the next.
struct Captions : ::testing::Test {
    Form form{sample::window, captionControls};

    void SetUp() override
    {
        form.show();
        // A fatal failure in SetUp keeps the test body from running, so no test measures a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // The picture includes the child controls in their stacking order, so it shows which one wins
    // where they overlap. Its pixels are compared directly with widget coordinates, which presumes
    // a device pixel ratio of 1.
    QImage client() const { return form.client()->grab().toImage(); }

    QRect contents(const CommandButton &button) const
    {
        // The style works out the caption area from the option, so the option must first take over
        // the button's rectangle and state. The result is in the button's own coordinates.
        QStyleOptionButton option;
        option.initFrom(button.widget());
        return button.widget()->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button.widget());
    }
    Ink buttonInk(const CommandButton &button) const
    {
        // Columns and rows count from the caption area, so 0 and width() - 1 are its outermost
        // columns.
        return inkIn(button.widget()->grab().toImage(), contents(button), red);
    }
    // Expected widths are measured in the control's own font, so they follow the font the machine
    // provides.
    QFontMetrics metrics(const VisualControl &control) const { return QFontMetrics(control.font()); }
};

TEST_F(Captions, ButtonCaptionWiderThanTheButtonWrapsBetweenCjkCharacters)
{
    CommandButton &wide = form.button("wide");
    const QRect area = contents(wide);
    const Ink ink = buttonInk(wide);
    const auto lines = ink.bands();
    // Fatal, because the code below knows just two pieces of text and takes the front and back of
    // the list.
    ASSERT_EQ(lines.size(), 2u);
    // Nothing is cut at the sides, and the lines are centred.
    EXPECT_GT(ink.left(), 0);
    // Ink in the first or last column would suggest a glyph cut off at the edge.
    EXPECT_LT(ink.right(), area.width() - 1);
    // The integer division drops a character that fits only in part: 90 pixels at 16 per character
    // give 5, so the eight characters split into 5 and 3.
    const int perLine = area.width() / metrics(wide).horizontalAdvance(QString::fromUtf8("一"));
    // left and mid count UTF-16 units; each of these characters takes one.
    const QString first = wide.caption().left(perLine), second = wide.caption().mid(perLine);
    const QRect drawn = wide.widget()->grab().toImage().rect();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // Bands are relative to the caption area, so its top is added back. The + 1 is for the
        // inclusive end: rows 4 to 17 are 14 rows high.
        const QRect band(area.left(), area.top() + lines[i].first, area.width(), lines[i].second - lines[i].first + 1);
        const Ink line = inkIn(wide.widget()->grab().toImage(), band.intersected(drawn), red);
        const int width = metrics(wide).horizontalAdvance(i == 0 ? first : second);
        // The advance includes the blank space beside the glyphs, so the ink may differ from it by
        // a few pixels.
        EXPECT_NEAR(line.right() - line.left() + 1, width, 3);
        EXPECT_NEAR((line.left() + line.right()) / 2.0, area.width() / 2.0, 2);
    }
    // The two lines stand together in the middle of the button's height.
    EXPECT_NEAR((lines.front().first + lines.back().second) / 2.0, area.height() / 2.0, 3);
}

TEST_F(Captions, ButtonCaptionWrapsAtWordBoundariesAndInsideOnlyAWordTooWide)
{
    CommandButton &words = form.button("words");
    const QFontMetrics m = metrics(words);
    // Room for "aaaa b" but not for the whole caption: the break comes at the blank.
    const int margin = words.widget()->width() - contents(words).width();
    // margin is what the style takes from the button's width. Adding it back leaves the caption
    // the advance of "aaaa b" plus 2 pixels, and setWidth wants twips.
    words.setWidth(pixelsToTwips(m.horizontalAdvance("aaaa b") + margin + 2));
    const Ink ink = buttonInk(words);
    ASSERT_EQ(ink.bands().size(), 2u);
    const auto [top, bottom] = ink.bands().front();
    const Ink first = inkIn(words.widget()->grab().toImage(),
                            QRect(contents(words).left(), contents(words).top() + top, contents(words).width(),
                                  bottom - top + 1),
                            red);
    // The width of "aaaa" alone shows that the first b moved down with its word although there was
    // room for it.
    EXPECT_NEAR(first.right() - first.left() + 1, m.horizontalAdvance("aaaa"), 2);

    // A single word wider than the button breaks where the line is full.
    CommandButton &word = form.button("word");
    const Ink broken = buttonInk(word);
    // The number of lines depends on the font, so only a lower bound is checked.
    EXPECT_GE(broken.bands().size(), 2u);
    EXPECT_GT(broken.left(), 0);
    EXPECT_LT(broken.right(), contents(word).width() - 1);

    // A caption that fits stays one centred line.
    const Ink single = buttonInk(form.button("short"));
    EXPECT_EQ(single.bands().size(), 1u);
    EXPECT_NEAR((single.left() + single.right()) / 2.0, contents(form.button("short")).width() / 2.0, 2);
}

TEST_F(Captions, LabelGlyphWiderThanTheLabelIsDrawnWholeOverTheNextLabel)
{
    Label &m = form.label("M");
    // right() is the last column of the glyph, hence the + 1. With a font whose M fits into 9
    // pixels the test would prove nothing, so it stops here.
    ASSERT_GT(metrics(m).boundingRect("M").right() + 1, m.widget()->width()) << "the case needs a glyph that overflows";
    const QRect around(m.widget()->pos(), QSize(40, 40));
    // The area covers columns 10 to 49 and rows 80 to 119 and ends one row above "long". The navy
    // back of "after" has no red or green, so lit ignores it and only the glyph counts.
    const Ink drawn = inkIn(client(), around, lit);
    const Ink reference = referenceInk(m, around.size(), lit);
    EXPECT_EQ(drawn.points, reference.points) << "every pixel of the glyph, also where the next label lies";
    // Columns count from the label's left edge, so its last one is width() - 1 and width() is the
    // first beyond it.
    EXPECT_GE(drawn.right(), m.widget()->width()) << "beyond the label's right edge";
    // The label itself keeps its place and size.
    EXPECT_EQ(m.widget()->geometry(), QRect(10, 80, 9, 17));
    EXPECT_TRUE(m.overflowWidget()->isVisible());
}

TEST_F(Captions, LabelCaptionTallerThanTheLabelIsDrawnWholeBelowIt)
{
    Label &tall = form.label("tall");
    // Thirty rows from 80 end at 109, just above the text box at 110.
    const QRect around(tall.widget()->pos(), QSize(25, 30));
    const Ink drawn = inkIn(client(), around, lit);
    EXPECT_EQ(drawn.rows, referenceInk(tall, around.size(), lit).rows);
    EXPECT_GE(*drawn.rows.rbegin(), tall.widget()->height()) << "the lower stroke lies below the label";

    Label &wrapped = form.label("wrapped");
    const QRect below(wrapped.widget()->pos(), QSize(45, 45));
    // The area ends at column 204, short of "fits" at 220, so only this label's text is measured.
    const Ink lines = inkIn(client(), below, lit);
    const Ink wrappedReference = referenceInk(wrapped, below.size(), lit);
    EXPECT_EQ(lines.rows, wrappedReference.rows);
    EXPECT_EQ(lines.columns, wrappedReference.columns);
    EXPECT_GT(*lines.rows.rbegin(), metrics(wrapped).height()) << "a second line, below the label";
    // The label is 40 pixels wide; a third character on a line would put ink past two advances.
    EXPECT_LE(lines.right(), 2 * metrics(wrapped).horizontalAdvance(QString::fromUtf8("中"))) << "two characters a line";
}

TEST_F(Captions, OverflowLiesBehindWindowedControlsAndTakesNoMouse)
{
    Label &label = form.label("long");
    QWidget *box = form.textBox("box").widget();
    const QImage image = client();
    const QRect boxArea = box->geometry();
    // The caption reaches under the box, which shows its own colour there.
    ASSERT_GT(label.widget()->x() + metrics(label).horizontalAdvance(label.caption()), boxArea.left() + 10);
    // The check above wants the caption to reach more than 10 pixels into the box, so a point 5
    // pixels in lies well within the stretch they share.
    const QPoint under(boxArea.left() + 5, label.widget()->y() + 8);
    EXPECT_EQ(image.pixelColor(under), box->palette().color(QPalette::Base));
    EXPECT_EQ(form.client()->childAt(under), box);
    // Between the label and the box the caption shows, and a click there reaches the client.
    const QRect between(label.widget()->geometry().right() + 1, label.widget()->y(),
                        boxArea.left() - label.widget()->geometry().right() - 1, label.widget()->height());
    // between covers columns 50 to 79: right() is the inclusive 49, and 80 - 49 - 1 leaves 30
    // columns.
    EXPECT_FALSE(inkIn(image, between, lit).columns.empty());
    // childAt passes over widgets that are transparent for the mouse, so null means that the
    // visible overflow does not catch the click.
    EXPECT_EQ(form.client()->childAt(between.center()), nullptr);
}

TEST_F(Captions, OverflowFollowsCaptionVisibilityPlaceAndContainer)
{
    Label &fits = form.label("fits");
    // Fetched once and used to the end: the label has to keep the same overflow widget while its
    // caption changes.
    QWidget *overflow = fits.overflowWidget();
    EXPECT_TRUE(overflow->isHidden()) << "a caption that fits is drawn by the label alone";

    // Ten characters cannot fit into the label's 60 pixels.
    fits.setCaption(QString::fromUtf8("一二三四五六七八九十"));
    EXPECT_FALSE(overflow->isHidden());
    EXPECT_EQ(overflow->geometry().topLeft(), fits.widget()->pos());
    EXPECT_GE(overflow->width(), metrics(fits).horizontalAdvance(fits.caption()));

    fits.setLeft(fits.left() + 300);
    // Both positions are in the same parent's coordinates. The overflow is compared with the label
    // again after a move of 300 twips, 20 pixels, because it has to be moved along.
    EXPECT_EQ(overflow->geometry().topLeft(), fits.widget()->pos());
    fits.setVisible(false);
    EXPECT_TRUE(overflow->isHidden());
    fits.setVisible(true);
    EXPECT_FALSE(overflow->isHidden());

    fits.setCaption("x");
    EXPECT_TRUE(overflow->isHidden());
    EXPECT_FALSE(inkIn(client(), fits.widget()->geometry(), lit).columns.empty()) << "the label draws it again";

    Label &inner = form.label("inner");
    EXPECT_EQ(inner.overflowWidget()->parentWidget(), form.frame("frame").widget());
    EXPECT_TRUE(inner.overflowWidget()->isVisible());
    form.frame("frame").setVisible(false);
    // isVisible takes hidden ancestors into account, isHidden does not; here only the frame was
    // hidden, so isVisible is the one to ask.
    EXPECT_FALSE(inner.overflowWidget()->isVisible());
}

} // namespace
