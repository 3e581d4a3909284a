#pragma once
// What the fuzz targets share: a broken property is reported with the input's detail and ends
// the run like a crash, so that the fuzzer keeps the input.
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace fuzz {

[[noreturn]] inline void Broken(const char *property, const QString &detail)
{
    std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.toUtf8().constData());
    std::abort();
}

// The text with every "." and "," exchanged.
inline QString Swapped(QString text)
{
    for (QChar &c : text) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    }
    return text;
}

// The input as UTF-8 text.
inline QString InputText(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input's first bytes as a number of type T, when it has them and they hold a finite one.
template <class T>
std::optional<T> LeadingNumber(const std::uint8_t *data, std::size_t size)
{
    if (size < sizeof(T))
        return std::nullopt;
    T value;
    std::memcpy(&value, data, sizeof value);
    return std::isfinite(value) ? std::optional<T>(value) : std::nullopt;
}

} // namespace fuzz

// Checks a property; detail, a QString, is formed only when it is broken.
#define FUZZ_CHECK(property, detail)                                                                 \
    do {                                                                                             \
        if (!(property))                                                                             \
            ::fuzz::Broken(#property, (detail));                                                     \
    } while (false)
