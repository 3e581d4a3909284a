#pragma once
// The window Voltaric: five independent calculator areas whose behaviour lies in the
// click handlers of their buttons.
#include "forms/Forms.h"

namespace voltaric {

class Voltaric : public forms::Form {
    Q_OBJECT
public:
    explicit Voltaric(QWidget *parent = nullptr);

    // Reactance and inductance calculator.
    forms::Frame &Frame3, &Frame5;
    forms::OptionButton &c1, &c2, &c3, &l1, &l2, &l3;   // unit: uF, nF, pF, H, mH, uH
    forms::OptionButton &k1, &k2, &k3;                  // frequency: Hz, kHz, MHz
    forms::CheckBox &ni1;                               // mode: cleared reactance, checked inductance
    forms::Label &Label22, &Label23, &Label24;          // captions above ac1, ac2 and the results
    forms::Label &Label25, &Label29, &Label28;          // units of ac1, ac2, ac3
    forms::Label &Label33, &Label26, &Label34, &Label27;   // "k" "Ω" after ac4, "M" "Ω" after ac5
    forms::Label &Label35, &Label36, &Label37;          // H, mH, uH after ac1, ac6, ac7 in inductance mode
    forms::TextBox &ac1, &ac2, &ac3, &ac4, &ac5, &ac6, &ac7;
    forms::CommandButton &chu13, &chu14;                // reactance mode: calculate, restore
    forms::CommandButton &chu17, &chu18;                // inductance mode: calculate, restore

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

    // Oscilloscope time-base converter; its TIME/DIV buttons t1 to t19 are looked up by name.
    forms::TextBox &at1, &at2;                  // upper inputs: divisions, time per division
    forms::TextBox &at3, &at4, &at5;            // upper results: Hz, kHz, MHz
    forms::TextBox &att1, &att2;                // lower inputs: kHz, time per division
    forms::TextBox &att3;                       // lower result: divisions
    forms::CommandButton &chu6, &chu7, &chu8;   // upper: calculate, tenfold, restore
    forms::CommandButton &chu9, &chu10, &chu11; // lower: calculate, tenfold, restore
    forms::CommandButton &chu12, &qingkong2;    // help, clear

    // Load-power calculator.
    forms::OptionButton &ww1, &ww2, &ww3, &ww4, &ww5;   // mode
    forms::Label &Label43, &Label44, &Label45;          // captions of the inputs and of the result
    forms::Label &Label48, &Label49;                    // units of the inputs
    forms::Label &Label46, &Label47;                    // units of aw3, aw4
    forms::TextBox &aw1, &aw2;                          // inputs
    forms::TextBox &aw3, &aw4;                          // results
    forms::CommandButton &chu19, &chu20;                // calculate, restore
    forms::CommandButton &beizhu;                       // 备注: the remark

    // Parallel-resistor calculator.
    forms::OptionButton &W2, &W3, &W4;                  // count of values
    forms::TextBox &ar1, &ar2, &ar3, &ar4;              // values
    forms::TextBox &ar5;                                // result
    forms::Label &Label2;                               // "="
    forms::CommandButton &chu2, &chu3, &chu4;           // calculate 2, 3, 4 values
    forms::CommandButton &chu5, &chu0, &qingkong1;      // restore, formula, clear

private:
    void connectReactance();
    void c1Click();
    void c2Click();
    void c3Click();
    void l1Click();
    void l2Click();
    void l3Click();
    void k1Click();
    void k2Click();
    void k3Click();
    void chu13Click();
    void chu14Click();
    void ni1Click();
    void chu17Click();
    void chu18Click();

    void connectOhmsLaw();
    void aaClick();
    void vvClick();
    void rrClick();
    void zzzClick();
    void zzzzClick();
    void zzzzzClick();
    void chu15Click();
    void chu16Click();

    void connectTimeBase();
    void timeDivClick(int setting);   // t1 to t19
    void chu6Click();
    void chu7Click();
    void chu8Click();
    void chu9Click();
    void chu10Click();
    void chu11Click();
    void chu12Click();
    void qingkong2Click();

    void connectLoadPower();
    void ww1Click();
    void ww2Click();
    void ww3Click();
    void ww4Click();
    void ww5Click();
    void chu19Click();
    void chu20Click();
    void beizhuClick();

    void connectParallel();
    void W2Click();
    void W3Click();
    void W4Click();
    void chu2Click();
    void chu3Click();
    void chu4Click();
    void chu5Click();
    void chu0Click();
    void qingkong1Click();
};

} // namespace voltaric
