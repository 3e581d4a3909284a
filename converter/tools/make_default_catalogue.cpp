// Writes the default catalogue with the program's own writer: make_default_catalogue OUTPUT
#include "converter/core/Errors.h"
#include "converter/core/NumberText.h"
#include "converter/core/Unitmanager.h"
#include "converter/tools/DefaultCatalogue.h"

#include <QString>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    numtext::SetDecimalSeparator(u'.');   // the shipped file carries full stops
    TManager manager;
    FillDefaultCatalogue(manager);
    try {
        manager.SaveToFile(QString::fromLocal8Bit(argv[1]));
    } catch (const Exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
