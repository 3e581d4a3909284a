#include "forms/Forms.h"

#include <QApplication>
#include <QMessageBox>

namespace forms {

namespace {

void showBox(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

MsgBoxHandler &handler()
{
    static MsgBoxHandler current = showBox;
    return current;
}

} // namespace

void MsgBox(const QString &text) { MsgBox(text, QApplication::applicationDisplayName()); }

void MsgBox(const QString &text, const QString &title)
{
    // a copy: the handler may replace itself while its box is open
    const MsgBoxHandler show = handler();
    show(text, title);
}

MsgBoxHandler setMsgBoxHandler(MsgBoxHandler replacement)
{
    MsgBoxHandler previous = std::move(handler());
    // An empty replacement brings back the default box.
    handler() = replacement ? std::move(replacement) : MsgBoxHandler(showBox);
    return previous;
}

MsgBoxRecorder::MsgBoxRecorder()
{
    // The handler holds this recorder's address, so the recorder must stay in place while
    // installed.
    previous_ = setMsgBoxHandler([this](const QString &text, const QString &title) {
        boxes_.push_back({text, title});
        if (onBox)
            onBox(boxes_.back());
    });
}

MsgBoxRecorder::~MsgBoxRecorder() { setMsgBoxHandler(std::move(previous_)); }

} // namespace forms
