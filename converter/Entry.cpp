/*
 * Prepares the process and runs the main window until its loop ends, turning an exception that
 * gets this far into an error box.
 */
#include "converter/Entry.h"

#include "converter/Main.h"
#include "converter/controls/Application.h"
#include "converter/core/NumberText.h"

#include <QApplication>
#include <csignal>
#include <memory>

int StartMensoray(const TStartOptions &options)
{
    // A save beyond the file-size limit then fails with its reason instead of ending the program
    // with the edits unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    SetApplicationTitle(QStringLiteral("Velmora单位换算器 1.0"));
    SetApplicationHelpFile(QString());
    try {
        auto window = std::make_unique<TfmMain>(nullptr, options.Folder.isEmpty() ? ProgramFolder() : options.Folder);
        fmMain = window.get();
        window->show();
        if (options.RunLoop)
            options.RunLoop();
        else
            QApplication::exec();
        // Cleared while the window still exists, so that its destructor runs with no global
        // pointer to it.
        fmMain = nullptr;
    } catch (const Exception &e) {
        // Unwinding has already destroyed the window; the pointer is cleared before the box opens.
        fmMain = nullptr;
        ShowException(e.Message);
    } catch (const std::bad_alloc &) {
        fmMain = nullptr;
        ShowException(OutOfMemoryMessage());
    } catch (...) {
        fmMain = nullptr;
        ShowException(QString());
    }
    return 0;
}

int RunMensoray(int &argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mensoray"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    // Must precede the window, whose constructor already reads and formats numbers.
    numtext::LoadSystemDecimalSeparator();
    return StartMensoray();
}
