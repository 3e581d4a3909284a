// The parallel-resistor calculator: count buttons, calculate, restore, formula and clear.
#include "electrical/Parallel.h"
#include "electrical/Voltaric.h"

#include <array>

namespace voltaric {
namespace {

const char *const kFormula = "x5 = (x1 * x2 * x3 * x4) / (x2 * x3 * x4 + x3 * x4 * x1 + x4 * x1 * x2 + x1 * x2 * x3)";

// ar1 to ar4, then the result ar5.
std::array<forms::TextBox *, 5> boxes(Voltaric &w) { return {&w.ar1, &w.ar2, &w.ar3, &w.ar4, &w.ar5}; }

forms::CommandButton &calculateButton(Voltaric &w, int count)
{
    return count == 2 ? w.chu2 : count == 3 ? w.chu3 : w.chu4;
}

int selectedCount(const Voltaric &w) { return w.W2.value() ? 2 : w.W3.value() ? 3 : 4; }

void clearBoxes(Voltaric &w)
{
    for (forms::TextBox *box : boxes(w))
        box->setText(QString());
}

// The layout of a count, which is also the ready state, with all five boxes cleared.
void applyCount(Voltaric &w, int count)
{
    w.ar1.setVisible(true);
    w.ar2.setVisible(true);
    w.ar3.setVisible(count >= 3);
    w.ar4.setVisible(count == 4);
    w.ar5.setVisible(true);
    w.Label2.setVisible(true);
    w.chu2.setVisible(count == 2);
    w.chu3.setVisible(count == 3);
    w.chu4.setVisible(count == 4);
    w.chu5.setVisible(false);
    clearBoxes(w);
}

void enterInvalid(Voltaric &w, int count)
{
    for (forms::TextBox *box : boxes(w))
        box->setVisible(false);
    calculateButton(w, count).setVisible(false);
    w.chu5.setVisible(true);
    w.Label2.setVisible(false);
}

// The texts are checked before anything is read; boxes beyond the count are neither.
void calculate(Voltaric &w, int count)
{
    std::array<QString, 4> texts;
    for (int i = 0; i < count; ++i)
        texts[i] = boxes(w)[i]->text();
    if (!passesParallelChecks(std::span(texts.data(), count))) {
        enterInvalid(w, count);
        return;
    }
    std::array<double, 4> values{};
    for (int i = 0; i < count; ++i)
        values[i] = forms::Val(texts[i]);
    const std::optional<QString> text = parallelText(std::span(values.data(), count));
    if (!text) {
        enterInvalid(w, count);   // a denominator of 0 or out of range: never "inf" or a false 0
        return;
    }
    w.ar5.setText(*text);
}

} // namespace

void Voltaric::connectParallel()
{
    W2.onClick([this] { W2Click(); });
    W3.onClick([this] { W3Click(); });
    W4.onClick([this] { W4Click(); });
    chu2.onClick([this] { chu2Click(); });
    chu3.onClick([this] { chu3Click(); });
    chu4.onClick([this] { chu4Click(); });
    chu5.onClick([this] { chu5Click(); });
    chu0.onClick([this] { chu0Click(); });
    qingkong1.onClick([this] { qingkong1Click(); });
}

void Voltaric::W2Click() { applyCount(*this, 2); }
void Voltaric::W3Click() { applyCount(*this, 3); }
void Voltaric::W4Click() { applyCount(*this, 4); }

void Voltaric::chu2Click() { calculate(*this, 2); }
void Voltaric::chu3Click() { calculate(*this, 3); }
void Voltaric::chu4Click() { calculate(*this, 4); }

void Voltaric::chu5Click() { applyCount(*this, selectedCount(*this)); }

void Voltaric::chu0Click() { forms::MsgBox(QString::fromUtf8(kFormula)); }

// Changes no visibility: in the invalid-input state the boxes stay hidden.
void Voltaric::qingkong1Click() { clearBoxes(*this); }

} // namespace voltaric
