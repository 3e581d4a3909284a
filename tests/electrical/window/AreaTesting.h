#pragma once
// What the area tests of the window share.
#include "forms/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <vector>

inline QString q(const char *text) { return QString::fromUtf8(text); }

// A label's caption and text colour, as the handlers write them.
struct Look {
    const char *caption;
    forms::Color color;
};

// A user's click through the window at the centre of a control, so that whatever lies in
// front there gets it.
inline void clickWhere(forms::Form &window, const forms::VisualControl &control)
{
    QApplication::processEvents();   // a window just shown takes its maximised size
    QWidget *widget = control.widget();
    const QPoint at = widget->mapTo(&window, widget->rect().center());
    ASSERT_TRUE(window.rect().contains(at)) << "the window shows " << control.objectName().toStdString();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

// The application carries the program's name, as the program sets it, while it lives:
// message boxes take it as their title.
class AsTheProgram {
public:
    AsTheProgram() { QApplication::setApplicationName(QStringLiteral("Voltaric")); }
    ~AsTheProgram() { QApplication::setApplicationName(previous_); }
    AsTheProgram(const AsTheProgram &) = delete;
    AsTheProgram &operator=(const AsTheProgram &) = delete;

private:
    QString previous_ = QApplication::applicationName();
};

// One calculate part of an area: the two inputs it reads, the boxes it hides, shows and
// clears, its calculate button and the restore button that takes that button's place.
struct CalculatePart {
    forms::TextBox &first, &second;
    std::vector<forms::TextBox *> boxes;
    forms::CommandButton &calculateButton, &restoreButton;

    void fill(const char *text) const
    {
        for (forms::TextBox *box : boxes)
            box->setText(q(text));
    }

    void calculate(const char *firstText, const char *secondText) const
    {
        first.setText(q(firstText));
        second.setText(q(secondText));
        calculateButton.click();
    }

    void expectReady() const { expectState(true); }
    void expectInvalid() const { expectState(false); }

    void expectEmpty() const
    {
        for (forms::TextBox *box : boxes)
            EXPECT_EQ(box->text(), "") << box->name().toStdString();
    }

    // Inputs the checks refuse: the invalid-input state, and nothing written into result.
    void expectRefused(const char *firstText, const char *secondText, const forms::TextBox &result) const
    {
        fill("old");   // so that the restore button is seen to clear every box
        calculate(firstText, secondText);
        expectInvalid();
        EXPECT_EQ(result.text(), "old") << "nothing is written";
    }

    // The restore button: the ready state, every box empty.
    void expectRestored() const
    {
        restoreButton.click();
        expectReady();
        expectEmpty();
    }

private:
    void expectState(bool ready) const
    {
        EXPECT_EQ(calculateButton.visible(), ready);
        EXPECT_EQ(restoreButton.visible(), !ready);
        for (forms::TextBox *box : boxes)
            EXPECT_EQ(box->visible(), ready) << box->name().toStdString();
    }
};

// A calculation as the user makes it: two option buttons clicked (a mode or a unit, then a
// unit or a frequency), the two inputs typed, calculate clicked; the texts it shows.
struct CalculationCase {
    const char *button1, *button2;
    const char *first, *second;
    std::vector<const char *> results;
};

// The results replace whatever their boxes held; the inputs stay as typed.
inline void expectCalculation(forms::Form &window, const CalculatePart &part,
                              const std::vector<forms::TextBox *> &results, const CalculationCase &c)
{
    SCOPED_TRACE(testing::Message() << c.button1 << " " << c.button2 << " \"" << c.first << "\" \"" << c.second
                                    << '"');
    window.option(q(c.button1)).click();
    window.option(q(c.button2)).click();
    for (forms::TextBox *box : results)
        box->setText(QStringLiteral("typed"));
    part.calculate(c.first, c.second);
    ASSERT_EQ(c.results.size(), results.size());
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i]->text(), q(c.results[i])) << results[i]->name().toStdString();
    EXPECT_EQ(part.first.text(), q(c.first)) << "inputs stay";
    EXPECT_EQ(part.second.text(), q(c.second)) << "inputs stay";
}
