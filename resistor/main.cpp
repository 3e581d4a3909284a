/*
 * Starts the Qt application, shows the resistor window and returns the event loop's exit code.
 */
#include "resistor/Ringohm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ringohm"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    ringohm::Ringohm window;
    window.show();
    return QApplication::exec();
}
