#pragma once
// What the area tests of the window share.
#include "forms/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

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
