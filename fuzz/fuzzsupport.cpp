/*
 * Turns raw fuzz input into QStrings in two ways, reads the value after a marker independently of
 * the program, and reports a failed property by printing it with its named values and aborting.
 * The targets feed the same bytes through both text readings, compare the program against
 * modelValueAfter, and call require, which calls fail only when the property is false.
 */
#include "fuzz/fuzzsupport.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

QString textFromUtf8(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString textFromUtf16(const std::uint8_t *data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (qsizetype at = 0; at < text.size(); ++at)
        text[at] = QChar(char16_t(data[2 * at] | data[2 * at + 1] << 8));
    return text;
}

std::optional<std::u16string_view> modelValueAfter(std::u16string_view text, std::u16string_view marker)
{
    const std::size_t markerAt = text.find(marker);
    // No marker, or a marker at the very end, gives no value; "a&t=" with marker "&t=" ends
    // exactly at the text's end.
    if (markerAt == std::u16string_view::npos || markerAt + marker.size() == text.size())
        return std::nullopt;
    const std::u16string_view rest = text.substr(markerAt + marker.size());
    // With no "=" or "&" after the marker, npos makes substr keep the whole rest. With one right
    // after it, as in "&t=&x", the result is an empty view rather than nullopt.
    return rest.substr(0, rest.find_first_of(u"=&"));
}

std::u16string_view view(const QString &text)
{
    // The view borrows the QString's own buffer and is valid only while that string lives
    // unchanged.
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

namespace {

QByteArray printable(const QString &text)
{
    QByteArray shown;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
            shown.append(char(c.unicode()));
        else
            shown.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1());
    }
    return shown;
}

} // namespace

void fail(const char *property, Shown shown)
{
    std::fprintf(stderr, "Property failed: %s\n", property);
    for (const auto &[name, value] : shown)
        std::fprintf(stderr, "  %s: \"%s\"\n", name, printable(value).constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
