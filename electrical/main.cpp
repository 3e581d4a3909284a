#include "electrical/Voltaric.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The name, not the display name: a display name would be appended to the title.
    QApplication::setApplicationName(QStringLiteral("Voltaric"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    voltaric::Voltaric window;
    window.showMaximized();
    return QApplication::exec();
}
