/*
 * Converts text to UTF-8 and copies it byte by byte. A "%" with two hex digits passes as one
 * escape. Letters, digits and path or query punctuation pass raw unless listed in the delimiters.
 * Every other byte becomes %XX with upper-case hex. Another helper drops one trailing slash.
 */
#include "resolve/addresssafety.h"

#include <QByteArray>

#include <string_view>

namespace Resolve {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// RFC 3986 pchar without the escapes, plus "/" and "?": what a path or a query may hold unencoded.
bool mayStandRaw(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("-._~!$&'()*+,;=:@/?").find(c) != std::string_view::npos;
}

bool startsValidEscape(const QByteArray &bytes, qsizetype at)
{
    // The bound check needs both digits present, so a trailing "%4" is written "%254".
    return bytes.at(at) == '%' && at + 2 < bytes.size() && isHexDigit(bytes.at(at + 1)) &&
           isHexDigit(bytes.at(at + 2));
}

} // namespace

QString encodeAddressPart(QStringView part, QLatin1StringView delimiters)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    const QByteArray bytes = part.toUtf8();
    QByteArray encoded;
    encoded.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char c = bytes.at(at);
        if (startsValidEscape(bytes, at)) {
            encoded.append(bytes.mid(at, 3));
            at += 2;
        } else if (mayStandRaw(c) && !delimiters.contains(QLatin1Char(c))) {
            encoded.append(c);
        } else {
            const auto byte = static_cast<unsigned char>(c);
            // High nibble first: a space becomes "%20", and the UTF-8 byte 0xC3 becomes "%C3".
            encoded.append('%').append(hexDigits[byte >> 4]).append(hexDigits[byte & 0x0F]);
        }
    }
    // Every byte appended is ASCII by now, so reading it as Latin-1 changes nothing.
    return QString::fromLatin1(encoded);
}

QString withoutTrailingSlash(const QString &address)
{
    return address.endsWith(u'/') ? address.chopped(1) : address;
}

} // namespace Resolve
