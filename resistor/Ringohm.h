#pragma once
// The resistor window: the drawing, the band selectors, the palette and the result row.
#include "resistor/Palette.h"

#include "forms/Forms.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <optional>

namespace ringohm {

// The login name of the effective user from the user database; nullopt when it has none.
std::optional<QString> CurrentLoginName();

// The About box's text, one line per row; no name leaves the last line at its label.
QString AboutText(const std::optional<QString> &userName);

// A small drawn resistor.
QIcon RingohmIcon();

class Ringohm : public forms::Form {
public:
    using UserNameSource = std::function<std::optional<QString>()>;

    explicit Ringohm(QWidget *parent = nullptr);

    // Where the About box gets the user's name from; tests fix it.
    void setUserNameSource(UserNameSource source) { userName_ = std::move(source); }

    void RefreshPalette();
    void LoadDigitSuffixes();
    void ShowDigitPalette();
    void ShowMultiplierPalette();
    void CalculateValue();

    const SuffixTable &paletteSuffix() const { return PaletteSuffix; }

private:
    void FormLoad();
    void Label1Click(int index);
    void Option1Click(int index);
    void Option2Click();
    void Label4Click(int code);
    void Label9MouseDown();
    void Label9MouseUp();
    void AboutClick();

    void ApplyLayout(Layout layout);
    void ShowFourthBand(bool shown);
    void PlaceSmallResistor(int shift);

    SuffixTable PaletteSuffix;
    UserNameSource userName_ = CurrentLoginName;
};

} // namespace ringohm
