/*
 * Packs a box's parameters into one request and passes it to the installed handler or, when there
 * is none, to a QMessageBox that blocks until answered. The handler sits in one slot shared by the
 * whole process, so a replacement affects all callers until the previous one is put back.
 */
#include "converter/controls/MessageBoxes.h"

#include <QMessageBox>

namespace {

TBoxResult ModalBox(const TBoxRequest &request)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (request.Icon) {
    case TBoxIcon::None: icon = QMessageBox::NoIcon; break;
    case TBoxIcon::Information: icon = QMessageBox::Information; break;
    case TBoxIcon::Question: icon = QMessageBox::Question; break;
    case TBoxIcon::Warning: icon = QMessageBox::Warning; break;
    case TBoxIcon::Stop: icon = QMessageBox::Critical; break;
    }
    const QMessageBox::StandardButtons buttons = request.Buttons == TBoxButtons::YesNo
        ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(icon, request.Caption, request.Text, buttons, request.Owner);
    // Otherwise Qt guesses the format, and a text holding something like <b> could be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    // A default other than No selects Yes, and that includes the Ok which ShowBox passes when its
    // caller names none.
    if (request.Buttons == TBoxButtons::YesNo)
        box.setDefaultButton(request.DefaultButton == TBoxResult::No ? QMessageBox::No : QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return TBoxResult::Yes;
    case QMessageBox::No: return TBoxResult::No;
    // In a Yes/No box, an outcome that is neither button counts as No.
    default: return request.Buttons == TBoxButtons::YesNo ? TBoxResult::No : TBoxResult::Ok;
    }
}

TBoxHandler &Handler()
{
    static TBoxHandler handler;
    return handler;
}

} // namespace

TBoxHandler SetBoxHandler(TBoxHandler handler)
{
    TBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

TBoxResult ShowBox(QWidget *owner, const QString &caption, const QString &text,
                   TBoxIcon icon, TBoxButtons buttons, TBoxResult defaultButton)
{
    const TBoxRequest request{owner, caption, text, icon, buttons, defaultButton};
    const TBoxHandler &handler = Handler();
    return handler ? handler(request) : ModalBox(request);
}
