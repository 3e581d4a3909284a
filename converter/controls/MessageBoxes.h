#pragma once
// Every message box of the converter goes through ShowBox; tests replace the handler.
#include <QString>
#include <functional>

class QWidget;

enum class TBoxIcon { None, Information, Question, Warning, Stop };
enum class TBoxButtons { Ok, YesNo };
enum class TBoxResult { Ok, Yes, No };

struct TBoxRequest {
    QWidget *Owner = nullptr;
    QString Caption;
    QString Text;
    TBoxIcon Icon = TBoxIcon::None;
    TBoxButtons Buttons = TBoxButtons::Ok;
    TBoxResult DefaultButton = TBoxResult::Ok;   // with Yes and No: Yes or No
};

using TBoxHandler = std::function<TBoxResult(const TBoxRequest &)>;

// Installs a handler and returns the one before; an empty handler restores the modal QMessageBox.
TBoxHandler SetBoxHandler(TBoxHandler handler);

TBoxResult ShowBox(QWidget *owner, const QString &caption, const QString &text,
                   TBoxIcon icon, TBoxButtons buttons = TBoxButtons::Ok,
                   TBoxResult defaultButton = TBoxResult::Ok);
