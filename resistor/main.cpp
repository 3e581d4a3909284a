#include "Ringohm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ringohm"));
    ringohm::Ringohm window;
    window.show();
    return QApplication::exec();
}
