// Building a form from its design table.
#include "tests/forms/Sample.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace forms;

namespace {

// The form is built but not shown. Tests that need exposure, focus or mouse targets show it
// themselves; the others read properties that hold without a window on screen.
struct SampleForm : ::testing::Test {
    Form form{sample::window, sample::controls};
};

TEST_F(SampleForm, NamesControlsAndArrayElements)
{
    EXPECT_EQ(form.objectName(), "Sample");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("样例"));
    // An array element's object name carries its index in brackets, while name() stays the bare
    // name shared by the whole array and index() tells the elements apart.
    EXPECT_EQ(form.label("Label1", 0).widget()->objectName(), "Label1(0)");
    EXPECT_EQ(form.label("Label1", 1).index(), 1);
    EXPECT_EQ(form.label("Label1", 1).name(), "Label1");
    EXPECT_EQ(form.textBox("in").widget()->objectName(), "in");
    // Qt's own search works too, because the object name is set on the widget itself.
    EXPECT_EQ(form.findChild<QWidget *>("Label1(0)"), form.label("Label1", 0).widget());
    EXPECT_EQ(form.controls().size(), sample::controls.size());
    EXPECT_EQ(form.menuItem("About").caption(), QString::fromUtf8("关于"));
}

TEST_F(SampleForm, LookupChecksNameAndKind)
{
    EXPECT_THROW(form.label("nothing"), std::out_of_range);
    EXPECT_THROW(form.label("Label1"), std::out_of_range);   // an array needs its index
    EXPECT_THROW(form.label("Label1", 2), std::out_of_range);
    // The control exists but is a command button. A typed lookup treats a wrong kind like a
    // missing name, while the untyped control() below finds it.
    EXPECT_THROW(form.textBox("calc"), std::out_of_range);
    EXPECT_EQ(form.control("calc").kind(), Kind::CommandButton);
}

// The constructor itself throws, so no form with a bad table comes into being. A reference to a
// name that is not there gives out_of_range; rows that contradict each other give
// invalid_argument.
TEST(FormDesignErrors, BadTablesAreRefused)
{
    // Names must be unique across kinds, not just within one, since control() looks up by name
    // alone.
    const ControlDesign twice[] = {{.kind = Kind::Label, .name = "x"}, {.kind = Kind::TextBox, .name = "x"}};
    EXPECT_THROW(Form(sample::window, twice), std::invalid_argument);
    const ControlDesign noContainer[] = {{.kind = Kind::Label, .name = "x", .container = "F"}};
    EXPECT_THROW(Form(sample::window, noContainer), std::out_of_range);
    // The container exists here, but a label cannot hold other controls.
    const ControlDesign notContainer[] = {{.kind = Kind::Label, .name = "L"},
                                          {.kind = Kind::Label, .name = "x", .container = "L"}};
    EXPECT_THROW(Form(sample::window, notContainer), std::invalid_argument);
    // Each frame waits for the other as its parent, so neither could be created first. This has to
    // end in an exception and not in endless recursion.
    const ControlDesign loop[] = {{.kind = Kind::Frame, .name = "F", .container = "G"},
                                  {.kind = Kind::Frame, .name = "G", .container = "F"}};
    EXPECT_THROW(Form(sample::window, loop), std::invalid_argument);
}

TEST_F(SampleForm, PlacesControlsInTheirContainersInPixels)
{
    OptionButton &a2 = form.option("a2");
    EXPECT_EQ(a2.container(), &form.frame("FrameA"));
    EXPECT_EQ(a2.widget()->parentWidget(), form.frame("FrameA").widget());
    EXPECT_EQ(form.button("calc").widget()->parentWidget(), form.client());
    // For a control directly on the form, container() is null although its widget does have a
    // parent, the client area.
    EXPECT_EQ(form.button("calc").container(), nullptr);
    // Relative to FrameA, not to the form.
    EXPECT_EQ(a2.widget()->geometry(), QRect(10, 50, 60, 20));
    EXPECT_EQ(form.label("Label1", 1).widget()->geometry(), QRect(60, 120, 40, 40));
    EXPECT_EQ(form.client()->size(), QSize(400, 300));
}

TEST_F(SampleForm, GeometryChangesAtRunTime)
{
    TextBox &box = form.textBox("in");
    // Setters take twips and the widget gets pixels: 5640 / 15 = 376 and 2655 / 15 = 177. Top and
    // height stay as designed.
    box.setLeft(5640);
    box.setWidth(2655);
    // The getter must return the twips that were set.
    EXPECT_EQ(box.left(), 5640);
    EXPECT_EQ(box.width(), 2655);
    EXPECT_EQ(box.widget()->geometry(), QRect(376, 50, 177, 24));

    Line &line = form.line("Line1");
    EXPECT_EQ(line.x2(), 3000);
    QRect before = line.widget()->geometry();
    // The line runs along y 170 up to x 200, which is 3000 / 15. The test asks for contained
    // points, not an exact rectangle, so the widget may leave room around the stroke.
    EXPECT_TRUE(before.contains(10, 170) && before.contains(200, 170));
    // In pixels the line now goes from (100, 170) to (200, 200). Its widget has to shrink on the
    // left as well as grow downwards, so x 50 drops out.
    line.setX1(1500);
    line.setY2(3000);
    EXPECT_EQ(line.x1(), 1500);
    const QRect after = line.widget()->geometry();
    EXPECT_TRUE(after.contains(100, 170) && after.contains(200, 200));
    EXPECT_FALSE(after.contains(50, 170));
}

TEST_F(SampleForm, StackingFollowsTheTable)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.client()->size(), QSize(400, 300));
    // The button is hidden by design, and childAt passes over hidden widgets.
    form.button("restore").setVisible(true);
    // both buttons cover (250, 15); restore comes later in the table
    EXPECT_EQ(form.client()->childAt(250, 15), form.button("restore").widget());
    // labels lie behind boxes and buttons whatever their rows
    EXPECT_EQ(form.client()->childAt(320, 90), form.textBox("out").widget());
    // Boxes stand in front of labels, so finding the label here also shows that the box does not
    // reach x 345.
    EXPECT_EQ(form.client()->childAt(345, 90), form.label("over").widget());
    // shapes and lines are drawings and take no mouse
    EXPECT_EQ(form.client()->childAt(112, 140), nullptr);
    // This label covers x 60 to 99 and y 120 to 159, so labels do take the mouse where the shape
    // beside it does not.
    EXPECT_EQ(form.client()->childAt(80, 140), form.label("Label1", 1).widget());
}

TEST_F(SampleForm, DesignColoursAndLooks)
{
    // Expected system colours are read from the running application's palette, so the test does
    // not depend on the desktop theme.
    const QPalette app = QApplication::palette();
    EXPECT_EQ(form.client()->palette().color(QPalette::Window), QColor(Qt::black));
    Label &zero = form.label("Label1", 0);
    EXPECT_EQ(zero.foreColor(), rgb(0xFFFF00));
    EXPECT_EQ(zero.backColor(), rgb(0x0000FF));
    EXPECT_EQ(zero.widget()->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(zero.widget()->palette().color(QPalette::Window), QColor(0, 0, 0xFF));
    EXPECT_TRUE(zero.widget()->autoFillBackground());
    EXPECT_TRUE(zero.border());
    EXPECT_TRUE(zero.wordWrap());
    EXPECT_EQ(zero.tag(), QString::fromUtf8("±1%"));
    EXPECT_FALSE(form.label("Label1", 1).widget()->autoFillBackground());   // no back colour: transparent
    EXPECT_EQ(form.label("Label1", 1).toolTipText(), QString::fromUtf8("第二"));

    TextBox &in = form.textBox("in");
    EXPECT_EQ(in.text(), "12.5");
    // backColor returns the symbolic system colour as designed; only the palette on the next line
    // holds the resolved one.
    EXPECT_EQ(in.backColor(), sys(SysColor::Window));
    EXPECT_EQ(in.widget()->palette().color(QPalette::Base), app.color(QPalette::Base));
    EXPECT_FALSE(in.locked());
    TextBox &out = form.textBox("out");
    EXPECT_TRUE(out.locked());
    EXPECT_EQ(out.widget()->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(out.widget()->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    // The cast presumes that a text box is built on a QLineEdit. The mask drops the vertical
    // flags, which alignment() returns as well.
    EXPECT_EQ(static_cast<QLineEdit *>(out.widget())->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Pointer and lock are separate properties, so each is reset by its own setter before the
    // cursor and the read-only state are checked.
    out.setMousePointer(Pointer::Default);
    out.setLocked(false);
    EXPECT_NE(out.widget()->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_FALSE(static_cast<QLineEdit *>(out.widget())->isReadOnly());

    // painted: the back colour fills the whole control, caption area included
    for (VisualControl *control : {static_cast<VisualControl *>(&form.option("a1")),
                                   static_cast<VisualControl *>(&zero)}) {
        const QImage image = control->widget()->grab().toImage();
        // One pixel in from the top right corner, so the outermost row and column, where a border
        // would lie, are left out.
        EXPECT_EQ(image.pixelColor(image.width() - 2, 1), toQColor(control->backColor())) << control->name().toStdString();
    }
    // a frame's back colour shows behind its buttons but does not repaint their indicators
    EXPECT_FALSE(form.option("b1").widget()->autoFillBackground());
    EXPECT_EQ(form.option("b1").widget()->palette().color(QPalette::Base), app.color(QPalette::Base));
    // An option button without a colour of its own takes the application's button text colour.
    EXPECT_EQ(form.option("b1").widget()->palette().color(QPalette::WindowText), app.color(QPalette::ButtonText));

    CommandButton &calc = form.button("calc");
    EXPECT_EQ(calc.widget()->palette().color(QPalette::Button), app.color(QPalette::Button));
    // The digits are red, green, blue from the left, as the three parts in the next line show.
    calc.setForeColor(rgb(0x123456));
    EXPECT_EQ(calc.widget()->palette().color(QPalette::ButtonText), QColor(0x12, 0x34, 0x56));
}

TEST(SystemColours, ComeFromTheApplicationPalette)
{
    const QPalette app = QApplication::palette();
    // Black is expected here as a fixed colour, not as a palette role. The black client area and
    // the ink measurements on captions rest on it.
    EXPECT_EQ(toQColor(sys(SysColor::Background)), QColor(Qt::black));
    EXPECT_EQ(toQColor(sys(SysColor::Window)), app.color(QPalette::Base));
    EXPECT_EQ(toQColor(sys(SysColor::WindowText)), app.color(QPalette::Text));
    EXPECT_EQ(toQColor(sys(SysColor::BtnFace)), app.color(QPalette::Button));
    EXPECT_EQ(toQColor(sys(SysColor::BtnText)), app.color(QPalette::ButtonText));
    EXPECT_EQ(toQColor(rgb(0xD29C6A)), QColor(0xD2, 0x9C, 0x6A));
}

TEST_F(SampleForm, FontsFollowTheFormUnlessGiven)
{
    const QFont own = form.textBox("in").font();
    // 9.75 has an exact binary form, so the size must come through without being rounded to whole
    // points.
    EXPECT_DOUBLE_EQ(own.pointSizeF(), 9.75);
    EXPECT_TRUE(own.bold());
    // This label has no font in its row and therefore shows the form's 12-point bold.
    const QFont inherited = form.label("Label1", 1).font();
    EXPECT_DOUBLE_EQ(inherited.pointSizeF(), 12);
    EXPECT_TRUE(inherited.bold());
    // QFontInfo reports the family the system actually found, while QFont holds the one asked for.
    // This check therefore needs that font to be installed.
    EXPECT_EQ(QFontInfo(inherited).family(), "AR PL UMing CN");
}

// Tab order by design index; hidden controls are passed over.
TEST_F(SampleForm, TabOrderFollowsTheDesign)
{
    form.show();
    form.activateWindow();
    // Active and not merely exposed: without an active window no widget has the focus, and the
    // keys below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QWidget *start = form.textBox("in").widget();
    start->setFocus();
    QStringList visited;
    // Eight other stops and then "in" again: the ninth step shows that the order closes into a
    // ring.
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        visited << w->objectName();
    }
    // A locked box such as "out" keeps its place in the order, and each option button is a stop of
    // its own, not one stop per group.
    EXPECT_EQ(visited.join(' '), "calc a1 a2 a3 b1 b2 out chk in");
}

TEST_F(SampleForm, VisibilityIsTheControlsOwn)
{
    EXPECT_FALSE(form.button("restore").visible());
    // The form has not been shown yet, so QWidget::isVisible would be false here. visible()
    // reports the control's own setting.
    EXPECT_TRUE(form.button("calc").visible());
    EXPECT_FALSE(form.frame("Hidden").visible());
    EXPECT_TRUE(form.button("inner").visible());   // shown within a hidden frame
    form.button("calc").setVisible(false);
    EXPECT_FALSE(form.button("calc").visible());
}

TEST_F(SampleForm, LoadRunsOnceBeforeTheFirstShow)
{
    int runs = 0;
    // Starts as true so that a handler that never ran would also fail the last check.
    bool visibleDuringLoad = true;
    form.onLoad([&] {
        ++runs;
        visibleDuringLoad = form.isVisible();
    });
    form.show();
    // Showing the form again after hiding it must not run the handler a second time.
    form.hide();
    form.show();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(visibleDuringLoad);
}

TEST(WindowDesign, FixedCentredWindowWithMenu)
{
    // A copy, so the changes stay out of the shared sample design.
    FormDesign design = sample::window;
    design.border = BorderStyle::FixedSingle;
    design.maxButton = false;
    design.startPosition = StartPosition::CenterScreen;
    Form form(design, sample::controls);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.menuBar()->actions().size(), 1);
    int clicks = 0;
    form.menuItem("About").onClick([&] { ++clicks; });
    // Triggering the Qt action, as a user's choice does, and calling click() from code must both
    // reach the one handler, hence two clicks.
    form.menuBar()->actions().front()->trigger();
    form.menuItem("About").click();
    EXPECT_EQ(clicks, 2);
    form.menuItem("About").setVisible(false);
    // A hidden item ignores a click from code too, so the count stays at 2.
    form.menuItem("About").click();
    EXPECT_EQ(clicks, 2);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.client()->size(), QSize(400, 300));
    // Equal limits are what stop the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    // The design gives the size of the client area; the menu bar's height comes on top and takes
    // nothing from the 300 pixels.
    EXPECT_EQ(form.height(), 300 + form.menuBar()->height());
}

TEST(WindowDesign, StartsMaximisedWhenDesignedSo)
{
    FormDesign design = sample::window;
    design.startState = WindowState::Maximized;
    Form form(design, sample::controls);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The maximised width depends on the screen, so the test asks only for more than the designed
    // 400.
    EXPECT_GT(form.client()->width(), 400);
    // restored, the client area has its designed size and the controls stay where they were
    form.setWindowState(Qt::WindowNoState);
    // The change of state reaches the form through events, which must be handled before the size
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.client()->size(), QSize(400, 300));
    EXPECT_EQ(form.button("calc").widget()->geometry(), QRect(240, 10, 100, 30));
}

} // namespace

namespace {

// Lines and shapes as drawn: colour, width and the fill of opaque shapes.
TEST_F(SampleForm, DrawsLinesAndShapes)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Line &line = form.line("Line1");
    line.setForeColor(rgb(0xFF8000));
    const QImage client = form.client()->grab().toImage();
    EXPECT_EQ(client.pixelColor(100, 170), QColor(0xFF, 0x80, 0x00));
    // The rows on both sides must be background, which catches a stroke that is too wide or lies
    // in the wrong place.
    EXPECT_EQ(client.pixelColor(100, 172), QColor(Qt::black));   // width 2 around y 170
    EXPECT_EQ(client.pixelColor(100, 166), QColor(Qt::black));

    // 3450 / 15 = 230, and y goes from 10 to 100, so the sample at y 60 lies well inside the line.
    line.setPoints(3450, 150, 3450, 1500);   // now vertical at x 230
    const QImage moved = form.client()->grab().toImage();
    EXPECT_EQ(moved.pixelColor(230, 60), QColor(0xFF, 0x80, 0x00));
    // A point of the old line: its former place has to be repainted in the form's colour.
    EXPECT_EQ(moved.pixelColor(150, 170), QColor(Qt::black));

    Shape &circle = form.shape("Shape1");   // 110..151 x 120..160, opaque #D29C6A
    const QImage shape = circle.widget()->grab().toImage();
    const QPoint centre(shape.width() / 2, shape.height() / 2);
    EXPECT_EQ(shape.pixelColor(centre), QColor(0xD2, 0x9C, 0x6A));
    EXPECT_NE(shape.pixelColor(1, 1), QColor(0xD2, 0x9C, 0x6A));   // outside the circle
    circle.setFillColor(rgb(0xFFFFFF));
    // The fill colour wins over the colour of an opaque shape.
    EXPECT_EQ(circle.widget()->grab().toImage().pixelColor(centre), QColor(Qt::white));
    // An empty Color means no fill. With the fill gone the opaque colour could show again, so
    // opacity is switched off as well before the centre is checked.
    circle.setFillColor({});
    circle.setOpaque(false);
    EXPECT_NE(circle.widget()->grab().toImage().pixelColor(centre), QColor(0xD2, 0x9C, 0x6A));
}

} // namespace
