/*
 * Builds catalogues in memory, moves bytes to and from disk, and checks errors for the converter's
 * tests. AddGroup and AddUnit fill a manager, which Dump saves to a file and reads back as bytes
 * for comparison. Encode yields text in another encoding, ready for WriteBytes. Failures are
 * reported through gtest, and of these helpers only WriteBytes stops early on one.
 */
#pragma once
// Helpers shared by the converter's core tests.
#include "converter/core/Errors.h"
#include "converter/core/NumberText.h"
#include "converter/core/Unitmanager.h"
#include "tests/converter/QStringPrint.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <iconv.h>
#include <ostream>


// Sets the decimal separator for one test and puts "." back afterwards.
class SeparatorGuard {
public:
    explicit SeparatorGuard(QChar separator) { numtext::SetDecimalSeparator(separator); }
    ~SeparatorGuard() { numtext::SetDecimalSeparator(u'.'); }
};

inline QByteArray Encode(const QString &text, const char *encoding)
{
    const QByteArray utf8 = text.toUtf8();
    iconv_t cd = iconv_open(encoding, "UTF-8");
    // Twice the UTF-8 length plus 16 leaves room for the converted text. iconv moves outPtr
    // forward, so its distance from the start is the length kept at the end.
    QByteArray out(utf8.size() * 2 + 16, '\0');
    char *in = const_cast<char *>(utf8.constData());
    char *outPtr = out.data();
    std::size_t inLeft = utf8.size(), outLeft = out.size();
    const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    EXPECT_NE(rc, std::size_t(-1)) << "not " << encoding << ": " << text.toStdString();
    out.resize(outPtr - out.data());
    return out;
}

inline QByteArray ToGb2312(const QString &text) { return Encode(text, "GB2312"); }

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// The bytes that SaveToFile writes for the catalogue.
inline QByteArray Dump(const TManager &manager)
{
    // The folder is deleted when dir goes out of scope, so the bytes must be read before
    // returning.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Unit.XML"));
    manager.SaveToFile(path);
    return ReadBytes(path);
}

// Runs the call and checks that it throws E with exactly that message.
template <class E>
void ExpectError(const std::function<void()> &call, const QString &message)
{
    // E is caught first, classes derived from it included; the Exception handler then gets the
    // rest of that family.
    try {
        call();
        ADD_FAILURE() << "no error, expected: " << message.toStdString();
    } catch (const E &error) {
        EXPECT_EQ(error.Message, message);
    } catch (const Exception &error) {
        ADD_FAILURE() << "other error class: " << error.Message.toStdString();
    }
}

inline TUnitType *AddGroup(TManager &manager, const QString &name, bool visible = true)
{
    auto group = std::make_unique<TUnitType>();
    group->SetName(name);
    group->Visible = visible;
    return manager.AppendUnitType(group);
}

inline TUnit *AddUnit(TUnitType &group, const QString &name, double factor, const QString &remark = QString())
{
    auto unit = std::make_unique<TUnit>();
    unit->SetName(name);
    unit->Dynameter = factor;
    unit->Remark = remark;
    // The pointer is taken beforehand because AppendUnit may empty the unique_ptr. Null means the
    // group refused the unit.
    TUnit *raw = unit.get();
    return group.AppendUnit(unit) ? raw : nullptr;
}
