#pragma once
// What the converter keeps of its application object: the title (the caption of the
// error boxes), the help file name, the standard error box and opening a document.
#include <QString>
#include <exception>
#include <functional>
#include <new>

#include "converter/core/Errors.h"

class QWidget;

QString ApplicationTitle();
void SetApplicationTitle(const QString &title);
QString ApplicationHelpFile();
void SetApplicationHelpFile(const QString &file);

// The folder of the program file, ending in the separator.
QString ProgramFolder();

// The message with a full stop appended when it is not empty and its last character sorts after ".".
QString ErrorBoxText(const QString &message);

// The standard error box: the text above, the title as caption, stop icon, OK.
void ShowException(const QString &message, QWidget *owner = nullptr);

// Runs a command or control event; an error leaving it is shown in the standard error box and
// the program goes on. Memory that ran out is the class library's error; other errors outside
// the Exception family show an empty message.
template <class F>
void HandleEvent(QWidget *owner, F &&handler)
{
    try {
        handler();
    } catch (const Exception &e) {
        ShowException(e.Message, owner);
    } catch (const std::bad_alloc &) {
        ShowException(OutOfMemoryMessage(), owner);
    } catch (const std::exception &) {
        ShowException(QString(), owner);
    }
}

// Opens a file with the desktop's handler; the result is ignored. Tests replace the opener.
using TDocumentOpener = std::function<void(const QString &path)>;
TDocumentOpener SetDocumentOpener(TDocumentOpener opener);
void OpenDocument(const QString &path);
