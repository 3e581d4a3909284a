#pragma once
// Error classes of the converter. Messages are the class library's English texts.
#include <QString>
#include <stdexcept>

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString &message)
        : std::runtime_error(message.toStdString()), Message(message) {}
    QString Message;
};

class EConvertError : public Exception { using Exception::Exception; };          // "'%s' is not a valid floating point value"
class EVariantTypeCastError : public Exception { using Exception::Exception; };  // "Could not convert variant of type (Null) into type (String)"
class EDOMParseError : public Exception { using Exception::Exception; };         // reason \n "Line: N" \n first 40 chars of line
class EZeroDivide : public Exception { using Exception::Exception; };            // "Floating point division by zero"
class EInvalidOp : public Exception { using Exception::Exception; };             // "Invalid floating point operation"
class EOverflow : public Exception { using Exception::Exception; };              // "Floating point overflow"
class EClipboardException : public Exception { using Exception::Exception; };    // "Cannot open clipboard"
class EFileWriteError : public Exception { using Exception::Exception; };        // a failed save
class EDuplicateName : public Exception { using Exception::Exception; };         // a rename to a taken name

// The class library's message for memory that ran out.
inline QString OutOfMemoryMessage() { return QStringLiteral("Out of memory"); }

inline EConvertError NotAFloatError(const QString &text)
{
    return EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}
