// The oscilloscope time-base converter: TIME/DIV buttons, the upper part (divisions to
// frequency), the lower part (frequency to divisions), clear and help.
#include "electrical/TimeBase.h"
#include "electrical/Voltaric.h"

namespace voltaric {
namespace {

const char *const kAbove100M = "不能超过100M!";
const char *const kAboveTen = "已经超出了10格,请重新再   向大   选择示波器挡位，"
                              "使信号波形的一个周期显示在9～2.5格之间以便于观察，以及调试校准信号源的频率";
const char *const kBelowHalf = "已经小于0.5格,请重新再   向小   选择示波器挡位，"
                               "使信号波形的一个周期显示在9～2.5格之间以便于观察，以及调试校准信号源的频率";
// One string; its runs of blanks pad the lines of the box it was laid out for.
const char *const kHelp =
    "1：比如在上部x1空白处填入一个信号在屏幕上显示的一个周期内所占横向格数,然后点击   "
    "“格数（周期）和频率转换”按钮，就可以换算出此时的信号频率。                    "
    "相关公式：x3 = 1 / ((x1 * x2) / 1000)。                                     "
    "2：下部的x3空格是它的逆运算，比如输入38 (kHZ),将挡位调整到5us就可以得出此时应     "
    "该显示的38K信号一个周期内的横向格数为5.2格，如果此时示波器显示的不是这个格     "
    "数也就说明此时的信号频率不是38kHz。                                        "
    "3：另外，如果量程不够请选择十倍扩展，示波器也做相应的设置即可。";

void message(const char *text) { forms::MsgBox(QString::fromUtf8(text)); }

void enterUpperInvalid(Voltaric &w)
{
    w.at1.setVisible(false);
    w.at3.setVisible(false);
    w.at4.setVisible(false);
    w.at5.setVisible(false);
    w.chu6.setVisible(false);
    w.chu8.setVisible(true);   // in front of chu7, which stays shown
}

void enterLowerInvalid(Voltaric &w)
{
    w.chu11.setVisible(true);
    w.att1.setVisible(false);
    w.att3.setVisible(false);
    w.chu10.setVisible(false);
    w.chu9.setVisible(false);
}

// k: 1000, or 10000 with tenfold magnification.
void upperCalculate(Voltaric &w, double k)
{
    const double a = forms::Val(w.at1.text());
    const double t = forms::Val(w.at2.text());
    if (a == 0)
        enterUpperInvalid(w);
    // Before the calculation, so that a refused a never overflows it.
    if (a > 10)
        enterUpperInvalid(w);
    if (!w.chu6.visible())   // hidden only in the invalid-input state
        return;
    const std::optional<FrequencyTexts> texts = frequencyTexts(a, t, k);
    if (!texts) {
        enterUpperInvalid(w);   // out of range: never show "inf" or a false 0
        return;
    }
    w.at3.setText(texts->hz);
    w.at4.setText(texts->khz);
    w.at5.setText(texts->mhz);
}

// n: 1, or 10 with tenfold magnification.
void lowerCalculate(Voltaric &w, double n)
{
    const double f = forms::Val(w.att1.text());
    const double t = forms::Val(w.att2.text());
    if (frequencyTooHigh(f))
        message(kAbove100M);
    if (f == 0)
        enterLowerInvalid(w);
    Divisions d{0.0f, false, true};   // d = 0 when nothing is computed
    if (w.chu9.visible()) {
        d = divisions(n, f, t);
        if (d.shown)   // a d beyond the 32-bit range is never written; the checks below clear it
            w.att3.setText(forms::Str(*d.shown));
    }
    if (frequencyTooHigh(f)) {
        w.att3.setText(QString());
        message(kAbove100M);
    }
    if (d.aboveTen) {
        w.att3.setText(QString());
        message(kAboveTen);
    }
    if (d.belowHalf && w.chu9.visible()) {
        w.att3.setText(QString());
        message(kBelowHalf);
    }
}

} // namespace

void Voltaric::connectTimeBase()
{
    for (int setting = 1; setting <= kTimeDivSettings; ++setting)
        option(QStringLiteral("t%1").arg(setting)).onClick([this, setting] { timeDivClick(setting); });
    chu6.onClick([this] { chu6Click(); });
    chu7.onClick([this] { chu7Click(); });
    chu8.onClick([this] { chu8Click(); });
    chu9.onClick([this] { chu9Click(); });
    chu10.onClick([this] { chu10Click(); });
    chu11.onClick([this] { chu11Click(); });
    chu12.onClick([this] { chu12Click(); });
    qingkong2.onClick([this] { qingkong2Click(); });
}

void Voltaric::timeDivClick(int setting)
{
    const QString text = timePerDivisionText(setting);
    at2.setText(text);
    att2.setText(text);
}

void Voltaric::chu6Click() { upperCalculate(*this, 1000); }
void Voltaric::chu7Click() { upperCalculate(*this, 10000); }

void Voltaric::chu8Click()
{
    at1.setVisible(true);
    chu6.setVisible(true);
    at3.setVisible(true);
    at4.setVisible(true);
    at5.setVisible(true);
    at1.setText(QString());
    at3.setText(QString());
    at4.setText(QString());
    at5.setText(QString());
    chu8.setVisible(false);
}

void Voltaric::chu9Click() { lowerCalculate(*this, 1); }
void Voltaric::chu10Click() { lowerCalculate(*this, 10); }

void Voltaric::chu11Click()
{
    att1.setVisible(true);
    att3.setVisible(true);
    chu10.setVisible(true);
    chu9.setVisible(true);
    att1.setText(QString());
    att3.setText(QString());
    chu11.setVisible(false);
}

void Voltaric::chu12Click() { message(kHelp); }

void Voltaric::qingkong2Click()
{
    for (forms::TextBox *box : {&at1, &at3, &at4, &at5, &att1, &att3})
        box->setText(QString());
}

} // namespace voltaric
