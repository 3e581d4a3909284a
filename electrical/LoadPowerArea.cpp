// The load-power calculator: mode buttons, calculate, restore and the remark.
#include "electrical/LoadPower.h"
#include "electrical/AreaLook.h"
#include "electrical/Voltaric.h"

#include <array>

namespace voltaric {
namespace {

// One colour per quantity: a caption and the unit beside it share it, so a mode change recolours
// both together.
constexpr forms::Color kVoltage = forms::rgb(0xFFFF00);
constexpr forms::Color kCurrent = forms::rgb(0xFF0000);
constexpr forms::Color kPower = forms::rgb(0xFFC0FF);
constexpr forms::Color kOhms = forms::rgb(0xFF8000);

// What a mode button writes into the labels, in this order: input 1 and its unit, input 2
// and its unit, the result and the units of aw3 and aw4.
struct ModeLook {
    // The looks below fill these by position, so the declaration order must stay as it is:
    // label48, the unit of input 1, comes before label44, the caption of input 2.
    Caption label43, label48, label44, label49, label45, label46, label47;
};

const ModeLook kPowerFromCurrent{
    {"已知负载工作电压", kVoltage}, {"V", kVoltage}, {"已知负载工作电流", kCurrent}, {"A", kCurrent},
    {"此时的负载功率", kPower}, {"W", kPower}, {"KW", kPower}};
const ModeLook kPowerFromImpedance{
    {"已知负载工作电压", kVoltage}, {"V", kVoltage}, {"已知负载阻抗", kOhms}, {"Ω", kOhms},
    {"此时的负载功率", kPower}, {"W", kPower}, {"KW", kPower}};
const ModeLook kFindCurrent{
    {"已知额定功率", kPower}, {"W", kPower}, {"已知负载工作电压", kVoltage}, {"V", kVoltage},
    {"此时负载的工作电流", kCurrent}, {"A", kCurrent}, {"mA", kCurrent}};
const ModeLook kFindVoltage{
    {"已知额定功率", kPower}, {"W", kPower}, {"已知负载工作电流", kCurrent}, {"A", kCurrent},
    {"此时负载的工作电压", kVoltage}, {"V", kVoltage}, {"mV", kVoltage}};
// Input 1 is the voltage and input 2 the power here, whereas the two looks above take the power
// first. The captions must name the inputs in the order the mode expects, since chu19Click passes
// aw1 and aw2 on by position.
const ModeLook kFindImpedance{
    {"已知负载工作电压", kVoltage}, {"V", kVoltage}, {"已知负载额定功率", kPower}, {"W", kPower},
    {"此时负载阻抗", kOhms}, {"Ω", kOhms}, {"kΩ", kOhms}};

const char *const kRemark = "此公式不适合于三相交流电负载功率的计算。算个直流电路，以及电饭锅，电水壶一类的家用电器还是准的，"
                            "呵呵！以上这些都是Voltaric的第一部份。";

// aw1, aw2, aw3, aw4: the order in which the handlers clear, hide and show them.
std::array<forms::TextBox *, 4> boxes(Voltaric &w) { return {&w.aw1, &w.aw2, &w.aw3, &w.aw4}; }

// Works in either state: the boxes keep their visibility.
void powerMode(Voltaric &w, const ModeLook &look)
{
    relabel(w.Label43, look.label43);
    relabel(w.Label48, look.label48);
    relabel(w.Label44, look.label44);
    relabel(w.Label49, look.label49);
    relabel(w.Label45, look.label45);
    relabel(w.Label46, look.label46);
    relabel(w.Label47, look.label47);
    // Clears results as well as inputs, because the old numbers would otherwise stand beside the
    // new units.
    for (forms::TextBox *box : boxes(w))
        box->setText(QString());
}

// Swaps the calculate button for the restore button and hides the boxes without clearing them;
// chu20Click undoes this. It only sets fixed visibilities, so calling it twice does no harm.
void enterInvalid(Voltaric &w)
{
    w.chu19.setVisible(false);
    for (forms::TextBox *box : boxes(w))
        box->setVisible(false);
    w.chu20.setVisible(true);
}

PowerMode selectedMode(const Voltaric &w)
{
    if (w.ww1.value())
        return PowerMode::PowerFromCurrent;
    if (w.ww2.value())
        return PowerMode::PowerFromImpedance;
    if (w.ww3.value())
        return PowerMode::Current;
    if (w.ww4.value())
        return PowerMode::Voltage;
    // ww5 is not tested: Impedance is also the answer when none of the five buttons is selected.
    return PowerMode::Impedance;
}

} // namespace

void Voltaric::connectLoadPower()
{
    ww1.onClick([this] { ww1Click(); });
    ww2.onClick([this] { ww2Click(); });
    ww3.onClick([this] { ww3Click(); });
    ww4.onClick([this] { ww4Click(); });
    ww5.onClick([this] { ww5Click(); });
    chu19.onClick([this] { chu19Click(); });
    chu20.onClick([this] { chu20Click(); });
    beizhu.onClick([this] { beizhuClick(); });
}

void Voltaric::ww1Click() { powerMode(*this, kPowerFromCurrent); }
void Voltaric::ww2Click() { powerMode(*this, kPowerFromImpedance); }
void Voltaric::ww3Click() { powerMode(*this, kFindCurrent); }
void Voltaric::ww4Click() { powerMode(*this, kFindVoltage); }
void Voltaric::ww5Click() { powerMode(*this, kFindImpedance); }

void Voltaric::chu19Click()
{
    const double x1 = forms::Val(aw1.text());
    const double x2 = forms::Val(aw2.text());
    // Each zero input enters the invalid-input state on its own, as the steps run: twice
    // when both are 0, which leaves the same state as once.
    if (x1 == 0)
        enterInvalid(*this);
    if (x2 == 0)
        enterInvalid(*this);
    if (x1 == 0 || x2 == 0)
        return;
    const std::optional<LoadPowerTexts> texts = loadPowerTexts(selectedMode(*this), x1, x2);
    if (!texts) {
        enterInvalid(*this);   // out of range: never show "inf" or a false 0
        return;
    }
    // aw3 takes the result in its base unit and aw4 the scaled one, matching Label46 and Label47,
    // for example W and KW.
    aw3.setText(texts->aw3);
    aw4.setText(texts->aw4);
}

void Voltaric::chu20Click()
{
    // Leaves the mode buttons and labels alone, so the same calculation can be tried again with
    // fresh inputs.
    chu19.setVisible(true);
    chu20.setVisible(false);
    for (forms::TextBox *box : boxes(*this))
        box->setVisible(true);
    for (forms::TextBox *box : boxes(*this))
        box->setText(QString());
}

void Voltaric::beizhuClick() { forms::MsgBox(QString::fromUtf8(kRemark)); }

} // namespace voltaric
