/*
 * Builds the calculator window from its design tables and binds each named control to a reference
 * member. The base Form is constructed first from voltaricWindow() and voltaricControls(), so the
 * lookups in the initializer list find controls that already exist. The constructor body then lets
 * each of the five areas attach its click handlers, and from there on the program is driven by
 * those handlers.
 */
#include "electrical/Voltaric.h"

#include "electrical/VoltaricDesign.h"

namespace voltaric {

// The members are references, so each must be bound here and cannot point to another control
// later. They are initialized in the order of their declaration in the class, whatever order this
// list has. The string is the control's name in the design and need not match the member: beizhu
// is found under 备注.
Voltaric::Voltaric(QWidget *parent)
    : forms::Form(voltaricWindow(), voltaricControls(), parent),
      Frame3(frame("Frame3")), Frame5(frame("Frame5")),
      c1(option("c1")), c2(option("c2")), c3(option("c3")), l1(option("l1")), l2(option("l2")), l3(option("l3")),
      k1(option("k1")), k2(option("k2")), k3(option("k3")), ni1(checkBox("ni1")),
      Label22(label("Label22")), Label23(label("Label23")), Label24(label("Label24")),
      Label25(label("Label25")), Label29(label("Label29")), Label28(label("Label28")),
      Label33(label("Label33")), Label26(label("Label26")), Label34(label("Label34")), Label27(label("Label27")),
      Label35(label("Label35")), Label36(label("Label36")), Label37(label("Label37")),
      ac1(textBox("ac1")), ac2(textBox("ac2")), ac3(textBox("ac3")), ac4(textBox("ac4")), ac5(textBox("ac5")),
      ac6(textBox("ac6")), ac7(textBox("ac7")),
      chu13(button("chu13")), chu14(button("chu14")), chu17(button("chu17")), chu18(button("chu18")),
      Frame4(frame("Frame4")), Frame7(frame("Frame7")),
      aa(option("aa")), vv(option("vv")), rr(option("rr")),
      zzz(option("zzz")), zzzz(option("zzzz")), zzzzz(option("zzzzz")),
      Label30(label("Label30")), Label31(label("Label31")), Label32(label("Label32")),
      Label38(label("Label38")), Label39(label("Label39")),
      Label40(label("Label40")), Label41(label("Label41")), Label42(label("Label42")),
      ao1(textBox("ao1")), ao2(textBox("ao2")),
      ao3(textBox("ao3")), ao4(textBox("ao4")), ao5(textBox("ao5")),
      chu15(button("chu15")), chu16(button("chu16")),
      at1(textBox("at1")), at2(textBox("at2")), at3(textBox("at3")), at4(textBox("at4")), at5(textBox("at5")),
      att1(textBox("att1")), att2(textBox("att2")), att3(textBox("att3")),
      chu6(button("chu6")), chu7(button("chu7")), chu8(button("chu8")),
      chu9(button("chu9")), chu10(button("chu10")), chu11(button("chu11")),
      chu12(button("chu12")), qingkong2(button("qingkong2")),
      ww1(option("ww1")), ww2(option("ww2")), ww3(option("ww3")), ww4(option("ww4")), ww5(option("ww5")),
      Label43(label("Label43")), Label44(label("Label44")), Label45(label("Label45")),
      Label48(label("Label48")), Label49(label("Label49")), Label46(label("Label46")), Label47(label("Label47")),
      aw1(textBox("aw1")), aw2(textBox("aw2")), aw3(textBox("aw3")), aw4(textBox("aw4")),
      chu19(button("chu19")), chu20(button("chu20")), beizhu(button("备注")),
      W2(option("W2")), W3(option("W3")), W4(option("W4")),
      ar1(textBox("ar1")), ar2(textBox("ar2")), ar3(textBox("ar3")), ar4(textBox("ar4")), ar5(textBox("ar5")),
      Label2(label("Label2")),
      chu2(button("chu2")), chu3(button("chu3")), chu4(button("chu4")),
      chu5(button("chu5")), chu0(button("chu0")), qingkong1(button("qingkong1"))
{
    // Handlers are attached last, when every reference they work through is bound.
    connectReactance();
    connectOhmsLaw();
    connectTimeBase();
    connectLoadPower();
    connectParallel();
}

} // namespace voltaric
