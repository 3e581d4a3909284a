// The reactance and inductance calculator: unit and frequency buttons, the mode switch,
// and the calculate and restore buttons of both modes.
#include "electrical/Reactance.h"
#include "electrical/Voltaric.h"

#include <array>

namespace voltaric {
namespace {

constexpr forms::Color kCapacitance = forms::rgb(0xFFFF00);
constexpr forms::Color kInductance = forms::rgb(0x00FF00);
constexpr forms::Color kResultCaption = forms::rgb(0xFF8080);   // once a unit button was selected
constexpr forms::Color kResultBox = forms::rgb(0xE0E0E0);
constexpr forms::Color kInputBox = forms::sys(forms::SysColor::Window);

// What a unit button writes; Label24 always turns #FF8080.
struct UnitLook {
    const char *label22, *label23, *label24, *label25, *chu13;
    forms::Color component;   // Label22 and Label25
};

const UnitLook kMicroFarad{"输入已知的电容容量", "输入已知的电路频率", "得出电容此时容抗", "uF", "计算容抗", kCapacitance};
const UnitLook kNanoFarad{"输入已知的电容容量", "输入已知的电路频率", "得出电容此时容抗", "nF", "计算容抗", kCapacitance};
const UnitLook kPicoFarad{"输入已知的电容容量", "输入已知的电路频率", "得出电容此时容抗", "pF", "计算容抗", kCapacitance};
// l1 alone writes the frequency caption without 的.
const UnitLook kHenry{"输入已知电感电感量", "输入已知电路频率", "得出电感此时感抗", "H", "计算感抗", kInductance};
const UnitLook kMilliHenry{"输入已知电感电感量", "输入已知的电路频率", "得出电感此时感抗", "mH", "计算感抗", kInductance};
const UnitLook kMicroHenry{"输入已知电感电感量", "输入已知的电路频率", "得出电感此时感抗", "uH", "计算感抗", kInductance};

QString utf8(const char *text) { return QString::fromUtf8(text); }

void unitChosen(Voltaric &w, const UnitLook &look)
{
    w.Label22.setCaption(utf8(look.label22));
    w.Label23.setCaption(utf8(look.label23));
    w.Label24.setCaption(utf8(look.label24));
    w.Label25.setCaption(utf8(look.label25));
    w.chu13.setCaption(utf8(look.chu13));
    w.Label25.setForeColor(look.component);
    w.Label24.setForeColor(kResultCaption);
    w.Label22.setForeColor(look.component);
}

FrequencyUnit frequencyUnit(const Voltaric &w)
{
    return w.k1.value() ? FrequencyUnit::Hertz : w.k2.value() ? FrequencyUnit::KiloHertz : FrequencyUnit::MegaHertz;
}

ComponentUnit componentUnit(const Voltaric &w)
{
    if (w.c1.value())
        return ComponentUnit::MicroFarad;
    if (w.c2.value())
        return ComponentUnit::NanoFarad;
    if (w.c3.value())
        return ComponentUnit::PicoFarad;
    if (w.l1.value())
        return ComponentUnit::Henry;
    return w.l2.value() ? ComponentUnit::MilliHenry : ComponentUnit::MicroHenry;
}

// ac1 to ac5: the boxes of reactance mode, in the order the handlers hide, show and clear them.
std::array<forms::TextBox *, 5> reactanceBoxes(Voltaric &w) { return {&w.ac1, &w.ac2, &w.ac3, &w.ac4, &w.ac5}; }

// ac1, ac2, ac3, ac6, ac7: the boxes of inductance mode.
std::array<forms::TextBox *, 5> inductanceBoxes(Voltaric &w) { return {&w.ac1, &w.ac2, &w.ac3, &w.ac6, &w.ac7}; }

// The invalid-input state of a mode: its restore button in the place of its calculate
// button, its boxes and the mode switch hidden.
void enterInvalid(Voltaric &w, forms::CommandButton &calculate, forms::CommandButton &restoreButton,
                  const std::array<forms::TextBox *, 5> &boxes)
{
    calculate.setVisible(false);
    restoreButton.setVisible(true);
    for (forms::TextBox *box : boxes)
        box->setVisible(false);
    w.ni1.setVisible(false);
}

// Back to the ready state of a mode with its boxes empty.
void restore(Voltaric &w, forms::CommandButton &calculate, forms::CommandButton &restoreButton,
             const std::array<forms::TextBox *, 5> &boxes)
{
    for (forms::TextBox *box : boxes)
        box->setVisible(true);
    for (forms::TextBox *box : boxes)
        box->setText(QString());
    calculate.setVisible(true);
    restoreButton.setVisible(false);
    w.ni1.setVisible(true);
}

// One column of the mode switch, its steps in order.
void switchMode(Voltaric &w, bool inductance)
{
    w.c1.setValue(true);   // runs c1Click when another unit was selected
    w.k1.setValue(true);   // runs k1Click when another frequency was selected
    w.ac1.setBackColor(inductance ? kResultBox : kInputBox);
    w.ac3.setBackColor(inductance ? kInputBox : kResultBox);
    w.ac1.setMousePointer(inductance ? forms::Pointer::NoDrop : forms::Pointer::Default);
    w.ac3.setMousePointer(inductance ? forms::Pointer::Default : forms::Pointer::NoDrop);
    for (forms::TextBox *box : {&w.ac1, &w.ac2, &w.ac3, &w.ac4, &w.ac5, &w.ac6, &w.ac7})
        box->setText(QString());
    w.ac1.setLocked(inductance);
    w.ac3.setLocked(!inductance);
    w.ac4.setVisible(!inductance);
    w.ac5.setVisible(!inductance);
    w.Label22.setCaption(utf8(inductance ? "得出此时电感电感量" : "输入电容容量"));
    w.Label22.setForeColor(inductance ? kInductance : kCapacitance);
    w.Label24.setCaption(utf8(inductance ? "填入通过欧姆定律算出的电路感抗" : "得出电容此时容抗"));
    w.Frame3.setVisible(!inductance);
    for (forms::Label *unit : {&w.Label25, &w.Label26, &w.Label27, &w.Label33, &w.Label34})
        unit->setVisible(!inductance);
    for (forms::Label *unit : {&w.Label35, &w.Label36, &w.Label37})
        unit->setVisible(inductance);
    w.chu17.setVisible(inductance);
    w.chu13.setVisible(!inductance);
    w.ac6.setVisible(inductance);
    w.ac7.setVisible(inductance);
    // In inductance mode ac1 covers the place of the hidden unit buttons and ac3 stands under Label24.
    w.ac1.setWidth(inductance ? 2655 : 1335);
    w.ac1.setLeft(inductance ? 5640 : 6960);
    w.ac3.setWidth(inductance ? 1935 : 2535);
    w.ac3.setLeft(inductance ? 8640 : 8040);
}

} // namespace

void Voltaric::connectReactance()
{
    c1.onClick([this] { c1Click(); });
    c2.onClick([this] { c2Click(); });
    c3.onClick([this] { c3Click(); });
    l1.onClick([this] { l1Click(); });
    l2.onClick([this] { l2Click(); });
    l3.onClick([this] { l3Click(); });
    k1.onClick([this] { k1Click(); });
    k2.onClick([this] { k2Click(); });
    k3.onClick([this] { k3Click(); });
    chu13.onClick([this] { chu13Click(); });
    chu14.onClick([this] { chu14Click(); });
    ni1.onClick([this] { ni1Click(); });
    chu17.onClick([this] { chu17Click(); });
    chu18.onClick([this] { chu18Click(); });
}

void Voltaric::c1Click() { unitChosen(*this, kMicroFarad); }
void Voltaric::c2Click() { unitChosen(*this, kNanoFarad); }
void Voltaric::c3Click() { unitChosen(*this, kPicoFarad); }
void Voltaric::l1Click() { unitChosen(*this, kHenry); }
void Voltaric::l2Click() { unitChosen(*this, kMilliHenry); }
void Voltaric::l3Click() { unitChosen(*this, kMicroHenry); }

void Voltaric::k1Click() { Label29.setCaption(QStringLiteral("Hz")); }
void Voltaric::k2Click() { Label29.setCaption(QStringLiteral("kHz")); }
void Voltaric::k3Click() { Label29.setCaption(QStringLiteral("MHz")); }

void Voltaric::chu13Click()
{
    const double v = forms::Val(ac1.text());
    const double f = forms::Val(ac2.text());
    // Each zero input enters the invalid-input state on its own, as the steps run: twice
    // when both are 0, which leaves the same state as once.
    if (v == 0)
        enterInvalid(*this, chu13, chu14, reactanceBoxes(*this));
    if (f == 0)
        enterInvalid(*this, chu13, chu14, reactanceBoxes(*this));
    if (chu14.visible())
        return;
    const std::optional<ReactanceTexts> texts = reactanceTexts(componentUnit(*this), frequencyUnit(*this), v, f);
    if (!texts) {
        enterInvalid(*this, chu13, chu14, reactanceBoxes(*this));   // never "inf", "nan" or a false 0
        return;
    }
    ac3.setText(texts->ac3);
    ac4.setText(texts->ac4);
    ac5.setText(texts->ac5);
}

void Voltaric::chu14Click() { restore(*this, chu13, chu14, reactanceBoxes(*this)); }

void Voltaric::ni1Click()
{
    if (ni1.value())
        switchMode(*this, true);
    if (!ni1.value())
        switchMode(*this, false);
}

void Voltaric::chu17Click()
{
    const double f = forms::Val(ac2.text());
    const double x = forms::Val(ac3.text());
    // Each zero input enters the invalid-input state on its own, as the steps run: twice
    // when both are 0, which leaves the same state as once.
    if (f == 0)
        enterInvalid(*this, chu17, chu18, inductanceBoxes(*this));
    if (x == 0)
        enterInvalid(*this, chu17, chu18, inductanceBoxes(*this));
    if (chu18.visible())
        return;
    const std::optional<InductanceTexts> texts = inductanceTexts(frequencyUnit(*this), f, x);
    if (!texts) {
        enterInvalid(*this, chu17, chu18, inductanceBoxes(*this));
        return;
    }
    ac1.setText(texts->ac1);
    ac6.setText(texts->ac6);
    ac7.setText(texts->ac7);
}

void Voltaric::chu18Click() { restore(*this, chu17, chu18, inductanceBoxes(*this)); }

} // namespace voltaric
