// Runs the window tests inside one application object, with "." as the decimal separator.
#include <QApplication>
#include <gtest/gtest.h>

#include "converter/core/NumberText.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    numtext::SetDecimalSeparator(u'.');
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
