// The Ohm's-law calculator: mode and unit buttons, calculate and restore.
#include "electrical/OhmsLaw.h"
#include "electrical/AreaLook.h"
#include "electrical/Voltaric.h"

#include <array>

namespace voltaric {
namespace {

constexpr forms::Color kVoltage = forms::rgb(0xFFFF80);
constexpr forms::Color kCurrent = forms::rgb(0xFF0000);
constexpr forms::Color kOhms = forms::rgb(0xFF8000);

// What a mode button writes: whether the unit buttons show, then each label's caption
// and colour (Label40 to Label42 are the units of ao3, ao4, ao5).
struct ModeLook {
    bool unitsShown;
    Caption label30, label31, label32, label38, label39, label40, label41, label42;
};

const ModeLook kFindCurrent{
    true, {"输入已知电压值", kVoltage}, {"输入已知阻抗值", kOhms}, {"得出电流值", kCurrent}, {"V", kVoltage},
    {"Ω", kOhms}, {"uA", kCurrent}, {"mA", kCurrent}, {"A", kCurrent}};
const ModeLook kFindVoltage{
    true, {"输入已知电流值", kCurrent}, {"输入已知阻抗值", kOhms}, {"得出电压值", kVoltage}, {"A", kCurrent},
    {"Ω", kOhms}, {"uV", kVoltage}, {"mV", kVoltage}, {"V", kVoltage}};
const ModeLook kFindResistance{
    false, {"输入已知电压值", kVoltage}, {"输入已知电流值", kCurrent}, {"得出阻抗值", kOhms}, {"V", kVoltage},
    {"A", kCurrent}, {"MΩ", kOhms}, {"kΩ", kOhms}, {"Ω", kOhms}};

// ao1, ao2, ao3, ao4, ao5: the order in which the handlers clear, hide and show them.
std::array<forms::TextBox *, 5> boxes(Voltaric &w) { return {&w.ao1, &w.ao2, &w.ao3, &w.ao4, &w.ao5}; }

void ohmsMode(Voltaric &w, const ModeLook &look)
{
    w.Frame7.setVisible(look.unitsShown);
    relabel(w.Label30, look.label30);
    relabel(w.Label31, look.label31);
    relabel(w.Label32, look.label32);
    relabel(w.Label38, look.label38);
    relabel(w.Label39, look.label39);
    relabel(w.Label40, look.label40);
    relabel(w.Label41, look.label41);
    relabel(w.Label42, look.label42);
    for (forms::TextBox *box : boxes(w))
        box->setText(QString());
    w.zzz.setValue(true);   // runs zzzClick when another unit was selected
}

void ohmsUnit(Voltaric &w, const char *caption)
{
    // In resistance mode Label39 names the current; selecting zzz from the resistance
    // button must not turn it back into an impedance unit.
    if (w.rr.value())
        return;
    w.Label39.setCaption(QString::fromUtf8(caption));
}

void enterInvalid(Voltaric &w)
{
    w.chu15.setVisible(false);
    w.chu16.setVisible(true);
    for (forms::TextBox *box : boxes(w))
        box->setVisible(false);
}

} // namespace

void Voltaric::connectOhmsLaw()
{
    aa.onClick([this] { aaClick(); });
    vv.onClick([this] { vvClick(); });
    rr.onClick([this] { rrClick(); });
    zzz.onClick([this] { zzzClick(); });
    zzzz.onClick([this] { zzzzClick(); });
    zzzzz.onClick([this] { zzzzzClick(); });
    chu15.onClick([this] { chu15Click(); });
    chu16.onClick([this] { chu16Click(); });
}

void Voltaric::aaClick() { ohmsMode(*this, kFindCurrent); }
void Voltaric::vvClick() { ohmsMode(*this, kFindVoltage); }
void Voltaric::rrClick() { ohmsMode(*this, kFindResistance); }

void Voltaric::zzzClick() { ohmsUnit(*this, "Ω"); }
void Voltaric::zzzzClick() { ohmsUnit(*this, "kΩ"); }
void Voltaric::zzzzzClick() { ohmsUnit(*this, "MΩ"); }

void Voltaric::chu15Click()
{
    const double x1 = forms::Val(ao1.text());
    const double x2 = forms::Val(ao2.text());
    // Each zero input enters the invalid-input state on its own, as the steps run: twice
    // when both are 0, which leaves the same state as once.
    if (x1 == 0)
        enterInvalid(*this);
    if (x2 == 0)
        enterInvalid(*this);
    if (x1 == 0 || x2 == 0)
        return;
    const OhmsMode mode = aa.value() ? OhmsMode::Current : vv.value() ? OhmsMode::Voltage : OhmsMode::Resistance;
    const OhmsUnit unit = zzz.value() ? OhmsUnit::Ohm : zzzz.value() ? OhmsUnit::KiloOhm : OhmsUnit::MegaOhm;
    const std::optional<OhmsLawTexts> texts = ohmsLawTexts(mode, unit, x1, x2);
    if (!texts) {
        enterInvalid(*this);   // out of range: never show "inf" or a wrong number
        return;
    }
    ao3.setText(texts->ao3);
    ao4.setText(texts->ao4);
    ao5.setText(texts->ao5);
}

void Voltaric::chu16Click()
{
    chu15.setVisible(true);
    chu16.setVisible(false);
    for (forms::TextBox *box : boxes(*this))
        box->setVisible(true);
    for (forms::TextBox *box : boxes(*this))
        box->setText(QString());
}

} // namespace voltaric
