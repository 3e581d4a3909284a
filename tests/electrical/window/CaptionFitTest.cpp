// Every caption of the window as the user sees it: each label's and command button's
// caption fits the area it is drawn in, in the states the handlers leave captions in.
#include "electrical/Voltaric.h"
#include "tests/electrical/QStringPrint.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>

namespace voltaric {
namespace {

using forms::Kind;

// Translates a label's alignment into the flag QFontMetrics expects. Left leaves the switch and
// shares the final return, so the function has a result for every path.
Qt::Alignment horizontal(forms::Align align)
{
    switch (align) {
    case forms::Align::Right: return Qt::AlignRight;
    case forms::Align::Center: return Qt::AlignHCenter;
    case forms::Align::Left: break;
    }
    return Qt::AlignLeft;
}

// Tells which controls can cover text that runs out of a label. It also guards the cast to
// VisualControl in expectLabelFits, which is reached only for the kinds listed here.
bool windowed(Kind kind)
{
    return kind == Kind::TextBox || kind == Kind::CommandButton || kind == Kind::OptionButton
           || kind == Kind::CheckBox || kind == Kind::Frame || kind == Kind::PictureBox;
}

// Brings a widget's rectangle into the client area's coordinates. Widgets with different parents
// have different origins, so their rectangles can be compared only after this step.
QRect inClient(const Voltaric &w, const QWidget *widget)
{
    return QRect(widget->mapTo(w.client(), QPoint(0, 0)), widget->size());
}

// Each test gets its own window, already shown. expectCaptionsFit walks through its controls and
// hands labels and buttons to the two checks, which use non-fatal expectations so that one run
// lists every caption that does not fit.
class VoltaricCaptions : public ::testing::Test {
protected:
    Voltaric w;

    void SetUp() override
    {
        w.show();
        // A fatal failure in SetUp keeps the test body from running, so nothing is measured on a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    // The box a label's caption takes by its font's metrics: its lines, as high as the
    // font's lines and as wide as their advances or their glyphs, whichever is wider; and
    // the part of it the glyphs cover.
    struct Caption {
        // The box must lie inside the drawn area; the ink is used to find text hidden behind
        // another control.
        QRect box, ink;
    };
    static Caption captionOf(const forms::Label &label, const QRect &at)
    {
        const QFontMetrics metrics(label.font());
        const QString text = label.caption();
        const int flags = int(horizontal(label.alignment()) | Qt::AlignTop) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        const QRect lines = metrics.boundingRect(at, flags, text);
        // The steps below place a single line on one baseline, which does not hold for wrapped
        // text. A wrapped caption therefore uses its full lines as ink, the stricter choice.
        if (label.wordWrap())
            return {lines, lines};
        // Text bounds without a rectangle are relative to the baseline's left end, so they are
        // moved down by the ascent from the top of the line.
        const QPoint baseline(lines.left(), lines.top() + metrics.ascent());
        const QRect glyphs = metrics.boundingRect(text).translated(baseline);
        const QRect ink = metrics.tightBoundingRect(text).translated(baseline);
        // Only the width grows with the glyphs; the height stays that of the line. If a line spans
        // x from 0 to 39 and its glyphs from -1 to 41, the box spans -1 to 41.
        return {lines.united(QRect(glyphs.left(), lines.top(), glyphs.width(), lines.height())),
                ink.intersected(QRect(ink.left(), lines.top(), ink.width(), lines.height()))};
    }

    void expectLabelFits(const forms::Label &label, const std::string &where)
    {
        const QRect own = inClient(w, label.widget());
        // A label may draw past its own edges through its overflow widget, which adds to the area
        // only while it is visible.
        QRect drawn = own;
        const QWidget *overflow = label.overflowWidget();
        if (overflow->isVisible())
            drawn = drawn.united(inClient(w, overflow));
        const Caption caption = captionOf(label, own);
        EXPECT_TRUE(drawn.contains(caption.box))
            << where << ": the caption of " << label.name().toStdString() << " needs " << caption.box.width() << "×"
            << caption.box.height() << " and is drawn in " << drawn.width() << "×" << drawn.height();
        // What is drawn beyond the label must not vanish behind a control that is a window.
        const QRegion beyond = QRegion(caption.ink).subtracted(QRegion(own));
        for (forms::Control *other : w.controls()) {
            if (!windowed(other->kind()))
                continue;
            auto *box = static_cast<forms::VisualControl *>(other);
            // Only siblings are compared, since stacking order is decided among the children of
            // one parent. Hidden controls cover nothing, and when the ink stays within the label
            // the region is empty and intersects nothing.
            if (box->widget()->parentWidget() == label.widget()->parentWidget() && box->widget()->isVisible()
                && beyond.intersects(inClient(w, box->widget())))
                ADD_FAILURE() << where << ": the caption of " << label.name().toStdString() << " lies behind "
                              << other->objectName().toStdString();
        }
    }

    // Checks the caption twice: by font metrics, wrapped into the style's contents area, and then
    // in the painted picture, which also shows what the style really draws.
    void expectButtonFits(const forms::CommandButton &button, const std::string &where)
    {
        // initFrom copies the widget's rectangle, state and palette; without it the style would
        // compute the contents of an empty button.
        QStyleOptionButton option;
        option.initFrom(button.widget());
        const QRect contents =
            button.widget()->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button.widget());
        const QRect needed = QFontMetrics(button.font())
                                 .boundingRect(contents, Qt::AlignCenter | Qt::TextWordWrap, button.caption());
        EXPECT_TRUE(contents.contains(needed))
            << where << ": the caption of " << button.name().toStdString() << " needs " << needed.width() << "×"
            << needed.height() << " wrapped, the button holds " << contents.width() << "×" << contents.height();
        // As painted, the caption keeps off the edges of that area: nothing of it is cut.
        const QImage image = button.widget()->grab().toImage();
        // Dark pixels count as text. This relies on a button face with a lightness of at least
        // 160; a darker face would be counted as ink all along the edge.
        const auto ink = [&](int x, int y) { return image.pixelColor(x, y).lightness() < 160; };
        const QRect inner = contents.adjusted(1, 1, -1, -1);   // off the bevel's rounded corners
        // Counts ink along the four sides of the inner rectangle. The corners are counted twice,
        // which does not matter because the only accepted total is 0.
        int touching = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            touching += ink(inner.left(), y) + ink(inner.right(), y);
        for (int x = inner.left(); x <= inner.right(); ++x)
            touching += ink(x, inner.top()) + ink(x, inner.bottom());
        EXPECT_EQ(touching, 0) << where << ": the caption of " << button.name().toStdString()
                               << " reaches the edge of the button";
    }

    // Every visible label and every command button, shown or not.
    void expectCaptionsFit(const std::string &where)
    {
        // Pending events are handled and the client is painted once before measuring, so that the
        // captions and sizes left by the last step are the ones checked.
        QApplication::processEvents();
        ASSERT_FALSE(w.client()->grab().isNull());
        for (forms::Control *c : w.controls()) {
            if (c->kind() == Kind::Label) {
                auto *label = static_cast<forms::Label *>(c);
                // isVisible is also false when a parent is hidden, so labels in a hidden group are
                // skipped.
                if (label->widget()->isVisible() && !label->caption().isEmpty())
                    expectLabelFits(*label, where);
            }
            // Hidden buttons are included because grab can paint them too; a restore button is
            // thus checked before it ever appears.
            if (c->kind() == Kind::CommandButton)
                expectButtonFits(*static_cast<forms::CommandButton *>(c), where);
        }
    }
};

TEST_F(VoltaricCaptions, FitWhereTheyAreDrawnInEveryState)
{
    expectCaptionsFit("at start");
    // The steps build on one another in the same window, so their order matters: ni1 switches to
    // inductance mode on its first click and back on its second, and chu14 and chu18 restore what
    // chu13 and chu17 caused. Nothing is typed, so the calculate buttons work on what the boxes
    // already hold.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"l1", [&] { w.l1.click(); }},
        {"l2", [&] { w.l2.click(); }},
        {"l3", [&] { w.l3.click(); }},
        {"c2", [&] { w.c2.click(); }},
        {"c3", [&] { w.c3.click(); }},
        {"k3", [&] { w.k3.click(); }},
        {"reactance mode, invalid input", [&] { w.chu13.click(); }},
        {"reactance mode, restored", [&] { w.chu14.click(); }},
        {"inductance mode", [&] { w.ni1.click(); }},
        {"inductance mode, invalid input", [&] { w.chu17.click(); }},
        {"inductance mode, restored", [&] { w.chu18.click(); }},
        {"back in reactance mode", [&] { w.ni1.click(); }},
        {"find voltage", [&] { w.vv.click(); }},
        {"kilo-ohms", [&] { w.zzzz.click(); }},
        {"mega-ohms", [&] { w.zzzzz.click(); }},
        {"find resistance", [&] { w.rr.click(); }},
        {"Ohm's law, invalid input", [&] { w.chu15.click(); }},
        {"power from voltage and impedance", [&] { w.ww2.click(); }},
        {"current from power and voltage", [&] { w.ww3.click(); }},
        {"voltage from power and current", [&] { w.ww4.click(); }},
        {"impedance from voltage and power", [&] { w.ww5.click(); }},
        {"3 parallel values", [&] { w.W3.click(); }},
        {"4 parallel values", [&] { w.W4.click(); }},
    };
    for (const auto &[where, step] : steps) {
        step();
        // The step's name goes into each message, since the same caption may fit in one state and
        // not in another.
        expectCaptionsFit(where);
    }
}

TEST_F(VoltaricCaptions, TheMOfMegaOhmsIsDrawnWhole)
{
    // "M" is wider than Label34, and Label27 ("Ω") begins on the label's last column,
    // where the right stem stands: cut there, "MΩ" read "NΩ".
    const QRect own = inClient(w, w.Label34.widget());
    // QRect::right is the last column inside the rectangle, not the one after it. This line and
    // the next assertion on the width make sure the layout still has the overlap; without it the
    // pixel checks would prove nothing.
    ASSERT_EQ(inClient(w, w.Label27.widget()).left(), own.right());
    const QFontMetrics metrics(w.Label34.font());
    ASSERT_GT(metrics.boundingRect("M").right(), own.width() - 1);
    const QImage image = w.client()->grab().toImage();
    // Counts the bright rows of one pixel column over the height of a text line. It relies on a
    // caption with a strong red component on a background whose red is 100 or less.
    const auto litRows = [&](int x) {
        int rows = 0;
        for (int y = own.top(); y < own.top() + metrics.height(); ++y)
            rows += image.pixelColor(x, y).red() > 100 ? 1 : 0;
        return rows;
    };
    // Half the glyph's height is enough to tell a vertical stem from a stray pixel: for an M 12
    // pixels high, at least 6 rows must be lit.
    EXPECT_GE(litRows(own.right()), metrics.tightBoundingRect("M").height() / 2) << "the right stem stands in full";
    EXPECT_GT(litRows(own.right() + 1), 0) << "the serif beyond the label shows";
}

} // namespace
} // namespace voltaric
