#pragma once
// GB2312 as the catalogue file is written, and GBK as it is read: what the platform the file
// format comes from writes under the name GB2312 is GBK, its superset.
#include <QByteArray>
#include <QString>
#include <cstddef>

// The encoding in which a file that declares GB2312 is read.
inline constexpr char kReadGb2312As[] = "GBK";

// The bytes read as GBK; a byte that is no GBK text becomes U+FFFD.
QString DecodeGbk(const QByteArray &bytes);

// The GB2312 bytes of a character that read back as it under GBK, written to bytes (room for
// two); their count, or 0 when it has none.
std::size_t Gb2312Form(char32_t c, char *bytes);
