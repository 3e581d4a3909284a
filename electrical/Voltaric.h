#pragma once
// The window Voltaric: five independent calculator areas whose behaviour lies in the
// click handlers of their buttons.
#include "forms/Forms.h"

namespace voltaric {

class Voltaric : public forms::Form {
    Q_OBJECT
public:
    explicit Voltaric(QWidget *parent = nullptr);

    // Ohm's-law calculator.
    forms::Frame &Frame4, &Frame7;
    forms::OptionButton &aa, &vv, &rr;          // mode: find current, voltage, resistance
    forms::OptionButton &zzz, &zzzz, &zzzzz;    // unit of the known impedance
    forms::Label &Label30, &Label31, &Label32;  // captions of the inputs and of the results
    forms::Label &Label38, &Label39;            // units of the inputs
    forms::Label &Label40, &Label41, &Label42;  // units of ao3, ao4, ao5
    forms::TextBox &ao1, &ao2;                  // inputs
    forms::TextBox &ao3, &ao4, &ao5;            // results
    forms::CommandButton &chu15, &chu16;        // calculate, restore

private:
    void connectOhmsLaw();
    void aaClick();
    void vvClick();
    void rrClick();
    void zzzClick();
    void zzzzClick();
    void zzzzzClick();
    void chu15Click();
    void chu16Click();
};

} // namespace voltaric
