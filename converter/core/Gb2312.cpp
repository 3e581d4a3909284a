#include "converter/core/Gb2312.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace {

// One character from UTF-8 to GB2312 through iconv; the number of bytes written, 0 when it
// has no GB2312 form.
std::size_t ToGb2312(const unsigned char *in, int length, char *out, std::size_t room)
{
    static const iconv_t cd = iconv_open("GB2312", "UTF-8");
    if (cd == iconv_t(-1))
        return 0;
    char *from = reinterpret_cast<char *>(const_cast<unsigned char *>(in));
    std::size_t fromLeft = std::size_t(length), toLeft = room;
    char *to = out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return iconv(cd, &from, &fromLeft, &to, &toLeft) == std::size_t(-1) ? 0 : room - toLeft;
}

// Whether GB2312 bytes read as the given UTF-8 character where the reader takes them for GBK.
bool ReadsBackAs(const char *gb2312, std::size_t length, const unsigned char *utf8, int utf8Length)
{
    static const iconv_t cd = iconv_open("UTF-8", kReadGb2312As);
    if (cd == iconv_t(-1))
        return false;
    char *from = const_cast<char *>(gb2312);
    char back[8];
    char *to = back;
    std::size_t fromLeft = length, toLeft = sizeof back;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return iconv(cd, &from, &fromLeft, &to, &toLeft) != std::size_t(-1) && fromLeft == 0 &&
           sizeof back - toLeft == std::size_t(utf8Length) && std::memcmp(back, utf8, std::size_t(utf8Length)) == 0;
}

} // namespace

QString DecodeGbk(const QByteArray &bytes)
{
    iconv_t cd = iconv_open("UTF-8", kReadGb2312As);
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);
    QByteArray out;
    char buffer[256];
    char *in = const_cast<char *>(bytes.constData());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char *outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(buffer, outPtr - buffer);
        if (rc == std::size_t(-1) && error != E2BIG) {
            out.append("\xEF\xBF\xBD");   // a byte that is no GB2312 text
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return QString::fromUtf8(out);
}

// Each character of the Basic Multilingual Plane is looked up once, then taken from a table.
std::size_t Gb2312Form(char32_t c, char *bytes)
{
    const auto lookUp = [c](char *into) -> std::size_t {
        const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
        const auto *in = reinterpret_cast<const unsigned char *>(utf8.constData());
        const std::size_t count = ToGb2312(in, int(utf8.size()), into, 8);
        return count > 0 && count <= 2 && ReadsBackAs(into, count, in, int(utf8.size())) ? count : 0;
    };
    if (c > 0xFFFF)
        return lookUp(bytes);
    // 0: not looked up yet; kNone: no form; otherwise the count above the two bytes.
    constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static std::vector<std::uint32_t> forms(0x10000, 0);
    std::uint32_t &form = forms[std::size_t(c)];
    if (form == 0) {
        char found[8];
        const std::size_t count = lookUp(found);
        form = count == 0 ? kNone
                          : std::uint32_t(count) << 16 | std::uint32_t(std::uint8_t(found[0])) << 8 |
                                std::uint8_t(count == 2 ? found[1] : 0);
    }
    if (form == kNone)
        return 0;
    bytes[0] = char(form >> 8 & 0xFF);
    bytes[1] = char(form & 0xFF);
    return form >> 16;
}
