/*
 * Builds the resistor window from its design table and turns clicks into a recalculated result
 * row. The widgets hold the state: the stripes' back colours, the chosen selector and the band
 * count are read from them whenever they are needed, and only the caption suffixes live in a
 * member. Choosing a band position or a band count lays out the palette for that position. Picking
 * a palette colour paints the chosen stripe, and CalculateValue then reads all the stripes again
 * and rewrites every result field.
 */
#include "resistor/Ringohm.h"

#include "resistor/RingohmDesign.h"

#include <QPainter>
#include <QPixmap>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace ringohm {

namespace {

const forms::FormDesign Window{
    .name = "Ringohm",
    .caption = WindowCaption,
    .clientWidth = ClientWidth,
    .clientHeight = ClientHeight,
    .backColor = forms::rgb(WindowBackColor),
    .font = {"宋体", 9, false},
    .border = forms::BorderStyle::FixedSingle,
    .maxButton = false,
    .startPosition = forms::StartPosition::CenterScreen,
};

QString Q(const std::string &utf8) { return QString::fromStdString(utf8); }

// Design lefts of the small resistor's body and stripes; pressing shifts them right.
constexpr int Label9Left = 5880;
// Entry 0 belongs to Label8 index 1. The values repeat the lefts of the design rows, so a stripe
// moved there must be moved here too, or it jumps at the first press.
constexpr int Label8Left[] = {5960, 6060, 6160, 6270, 6380};
constexpr int PressShift = 100;

} // namespace

std::optional<QString> CurrentLoginName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 1024);
    passwd entry{};
    passwd *found = nullptr;
    int rc;
    // ERANGE means that the entry did not fit. Starting at 1024 the buffer doubles up to 1 MiB; if
    // that is still too small, rc stays ERANGE and the result is nullopt.
    while ((rc = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE
           && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    // A user without an entry is reported as rc 0 with found null, so both have to be tested.
    if (rc != 0 || found == nullptr || found->pw_name == nullptr || *found->pw_name == '\0')
        return std::nullopt;
    // pw_name points into buffer, which dies on return; the QString takes its own copy.
    return QString::fromLocal8Bit(found->pw_name);
}

QString AboutText(const std::optional<QString> &userName)
{
    const QStringList lines{
        QStringLiteral("Ringohm　　　"),
        QString(),
        QStringLiteral("　　作者：Velmora"),
        QStringLiteral("　　E-mail:Velmora 用户支持信箱"),
        QStringLiteral("　　　　　　2006年1月17日"),
        QString(),
        QStringLiteral("　　使用者：") + userName.value_or(QString()),
    };
    return lines.join(QLatin1Char('\n'));
}

namespace {

// Leads, a tan body and four bands in the start colours, on a 32-unit grid.
QPixmap DrawResistor(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined pixels, so it is filled before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are grid units: at size 48 the factor is 1.5 and the 20-unit body
    // becomes 30 pixels wide.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(0xC0C0C0), 2));
    p.drawLine(1, 16, 31, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD29C6A));
    p.drawRoundedRect(QRectF(6, 9, 20, 14), 5, 5);
    const QColor bands[] = {QColor(0xFFFF00), QColor(0x00FF00), QColor(0xFF0000), QColor(0xCDBC6D)};
    const double lefts[] = {9.5, 13, 16.5, 21.5};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(bands[i]);
        p.drawRect(QRectF(lefts[i], 9, 2.5, 14));
    }
    // Painting has to end before the pixmap is handed back, as the painter still refers to it.
    p.end();
    return pixmap;
}

} // namespace

QIcon RingohmIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(DrawResistor(size));
    return icon;
}

// The base constructor receives the design rows first, so the lookups by name and index below find
// their controls. The handlers capture the loop index by value because they run long after the
// loop has ended.
Ringohm::Ringohm(QWidget *parent) : forms::Form(Window, RingohmControls(), parent)
{
    setWindowIcon(RingohmIcon());
    onLoad([this] { FormLoad(); });
    for (int i = 0; i < StripeCount; ++i) {
        label("Label1", i).onClick([this, i] { Label1Click(i); });
        option("Option1", i).onClick([this, i] { Option1Click(i); });
    }
    for (int i = 0; i < 2; ++i)
        option("Option2", i).onClick([this] { Option2Click(); });
    for (int c = 0; c < ColourCount; ++c)
        label("Label4", c).onClick([this, c] { Label4Click(c); });
    label("Label9").onMouseDown([this](const forms::MouseEvent &) { Label9MouseDown(); });
    label("Label9").onMouseUp([this](const forms::MouseEvent &) { Label9MouseUp(); });
    menuItem("About").onClick([this] { AboutClick(); });
}

// Captions are built from PaletteSuffix, which holds empty strings until a layout has filled it.
// At start the captions therefore come from the design rows.
void Ringohm::RefreshPalette()
{
    for (int code : RefreshOrder)
        label("Label4", code).setCaption(Q(PaletteCaption(code, PaletteSuffix)));
}

void Ringohm::LoadDigitSuffixes()
{
    // The qualifier selects the free function; without it the name would find this member, which
    // takes no argument.
    ringohm::LoadDigitSuffixes(PaletteSuffix);
}

// The suffixes must be loaded before the refresh, which reads them. Codes in neither list keep
// their visibility.
void Ringohm::ApplyLayout(Layout layout)
{
    const LayoutSteps &steps = StepsOf(layout);
    steps.loadSuffixes(PaletteSuffix);
    RefreshPalette();
    for (int code : steps.shown)
        label("Label4", code).setVisible(true);
    for (int code : steps.hidden)
        label("Label4", code).setVisible(false);
    if (steps.blackLeft)
        label("Label4", 0).setLeft(*steps.blackLeft);
}

void Ringohm::ShowDigitPalette()
{
    ApplyLayout(Layout::Digit);
}

void Ringohm::ShowMultiplierPalette()
{
    ApplyLayout(Layout::Multiplier);
}

void Ringohm::CalculateValue()
{
    const std::array<std::string, 3> unitNames = UnitNames();
    std::array<std::uint32_t, StripeCount> stripes{};
    for (int i = 0; i < StripeCount; ++i)
        stripes[i] = label("Label1", i).backColor().rgb;
    std::array<std::uint32_t, ColourCount> backs{};
    std::array<std::string, ColourCount> tags;
    for (int c = 0; c < ColourCount; ++c) {
        const forms::Label &entry = label("Label4", c);
        backs[c] = entry.backColor().rgb;
        tags[c] = entry.tag().toStdString();
    }
    const Matched m = MatchStripes(stripes, backs, tags, option("Option2", 0).value());

    // The digits take a detour through the text box: the scaling parses the displayed text again,
    // so the box must be filled before ScaleValue runs.
    forms::TextBox &digits = textBox("Text1", 0);
    digits.setText(forms::Str(DigitsOf(m)));
    textBox("Text1", 1).setText(Q(PowerText(m.power)));
    const Scaled scaled = ScaleValue(forms::Val(digits.text()), m.multiplier);
    label("Label6").setCaption(Q(unitNames[scaled.unit]));
    textBox("Text2", 0).setText(forms::Str(scaled.value));
    textBox("Text2", 1).setText(Q(m.tolerance));
}

void Ringohm::FormLoad()
{
    CalculateValue();
}

void Ringohm::Label1Click(int index)
{
    option("Option1", index).setValue(true);
}

void Ringohm::Option1Click(int index)
{
    // Band positions count from 1, control indexes from 0.
    ApplyLayout(LayoutFor(index + 1, !option("Option2", 1).value()));
}

// Serves both band-count buttons by reading their state. The third position is a multiplier with
// four bands and a digit with five, so its palette has to change with the count. The order
// matters: if selector 4 was chosen, hiding it moves the choice to index 2, and the test after
// that then brings up the multiplier palette.
void Ringohm::Option2Click()
{
    if (option("Option2", 0).value()) {
        ShowFourthBand(false);
        if (option("Option1", 3).value())
            option("Option1", 2).setValue(true);
        if (option("Option1", 2).value())
            ShowMultiplierPalette();
    }
    if (option("Option2", 1).value()) {
        ShowFourthBand(true);
        if (option("Option1", 2).value())
            ShowDigitPalette();
    }
    CalculateValue();
}

// The fourth stripe and its selector, the last stripe's label and the connector route.
void Ringohm::ShowFourthBand(bool shown)
{
    label("Label1", 3).setVisible(shown);
    option("Option1", 3).setVisible(shown);
    label("Label1", 4).setCaption(shown ? QStringLiteral("5") : QStringLiteral("4"));
    label("Label1", 4).setToolTipText(shown ? QStringLiteral("第五色环") : QStringLiteral("第四色环"));
    line("Line1", 3).setVisible(shown);
    line("Line1", 9).setVisible(!shown);
    line("Line1", 10).setVisible(shown);
}

// The stripe gets the colour from Palette, while CalculateValue compares it with the back colours
// of the Label4 widgets. Both sources must hold the same RGB value for a code, or the picked
// colour finds no match.
void Ringohm::Label4Click(int code)
{
    for (int i = 0; i < StripeCount; ++i)
        if (option("Option1", i).value())
            label("Label1", i).setBackColor(forms::rgb(Palette[code].back));
    CalculateValue();
}

void Ringohm::Label9MouseDown()
{
    PlaceSmallResistor(PressShift);
}

void Ringohm::Label9MouseUp()
{
    PlaceSmallResistor(0);
}

// Body, stripes and the upper ends of the legs move; the pads and the legs' feet stay.
void Ringohm::PlaceSmallResistor(int shift)
{
    // Positions are computed from the design lefts, not from the current ones, so repeated presses
    // do not add up: 5880 becomes 5980 and returns to 5880.
    label("Label9").setLeft(Label9Left + shift);
    for (int i = 1; i <= 5; ++i)
        label("Label8", i).setLeft(Label8Left[i - 1] + shift);
    line("Line3", 0).setX1(5760 + shift);
    line("Line3", 0).setX2(5880 + shift);
    line("Line3", 1).setX1(6480 + shift);
    line("Line3", 1).setX2(6600 + shift);
    // Only the upper ends are set for the legs, so a pressed left leg slants from x 5860 down to
    // its foot at 5760.
    line("Line3", 2).setX1(5760 + shift);
    line("Line3", 3).setX1(6600 + shift);
}

void Ringohm::AboutClick()
{
    // The source is asked anew at each click and must hold a callable, since calling an empty
    // std::function throws.
    forms::MsgBox(AboutText(userName_()), QStringLiteral("关于"));
}

} // namespace ringohm
