/*
 * Keeps the program's title, help file name and document opener in function-local statics, created
 * on first use and shared by the whole process. ShowException reads the title at the moment of the
 * error, so a later change shows in the next box.
 */
#include "converter/controls/Application.h"
#include "converter/controls/MessageBoxes.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

QString &Title()
{
    static QString title;
    return title;
}

QString &HelpFile()
{
    static QString file;
    return file;
}

TDocumentOpener &Opener()
{
    static TDocumentOpener opener;
    return opener;
}

} // namespace

QString ApplicationTitle() { return Title(); }
void SetApplicationTitle(const QString &title) { Title() = title; }
QString ApplicationHelpFile() { return HelpFile(); }
void SetApplicationHelpFile(const QString &file) { HelpFile() = file; }

QString ProgramFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
}

QString ErrorBoxText(const QString &message)
{
    // Compares character codes: "Failed" gains a full stop, while "Failed." and "Failed!" stay as
    // they are. The empty test must come first because back() needs a character.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowException(const QString &message, QWidget *owner)
{
    ShowBox(owner, ApplicationTitle(), ErrorBoxText(message), TBoxIcon::Stop);
}

TDocumentOpener SetDocumentOpener(TDocumentOpener opener)
{
    TDocumentOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

void OpenDocument(const QString &path)
{
    // An empty std::function tests false, which selects the desktop's handler.
    if (const TDocumentOpener &opener = Opener())
        opener(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
