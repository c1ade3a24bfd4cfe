/*
 * Parses header values with strict checks: number() takes only ASCII digits that std::from_chars
 * converts without overflow, so signs, spaces and values beyond qint64 all fail. announcedLength
 * and parseContentRange build on it, and isSafeHeaderValue screens values taken from an answer
 * before they go into a request.
 */
#include "net/private/answerheaders.h"

#include <algorithm>
#include <charconv>

namespace Net {

namespace {

bool isDigits(QByteArrayView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<qint64> number(QByteArrayView text)
{
    if (!isDigits(text))
        return std::nullopt;
    qint64 value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports result_out_of_range for, say, 20 digits, and that becomes no number.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<qint64> announcedLength(const QList<QByteArray> &contentLengths)
{
    qint64 length = -1;
    for (const QByteArray &field : contentLengths) {
        // One field may also hold a list, as a proxy that joined repeated fields writes it.
        for (const QByteArray &part : field.split(',')) {
            const std::optional<qint64> value = number(part.trimmed());
            // For example, "10, 10" gives 10, while "10, 11" or "10, x" gives nothing; with no
            // fields the loop never runs and -1 is returned.
            if (!value || (length >= 0 && *value != length))
                return std::nullopt;
            length = *value;
        }
    }
    return length;
}

std::optional<ContentRange> parseContentRange(QByteArrayView value)
{
    const QByteArrayView text = value.trimmed();
    if (!text.startsWith("bytes "))
        return std::nullopt;
    const QByteArrayView rest = text.sliced(6).trimmed();
    const qsizetype dash = rest.indexOf('-');
    const qsizetype slash = rest.indexOf('/');
    // This requires digits before the dash and text between the dash and the slash. "bytes
    // 0-99/200" gives {0, 99, 200}, while "bytes 0-200/200" fails below because the last byte
    // reaches the total.
    if (dash <= 0 || slash <= dash + 1)
        return std::nullopt;
    const auto first = number(rest.first(dash));
    const auto last = number(rest.sliced(dash + 1, slash - dash - 1));
    const QByteArrayView totalText = rest.sliced(slash + 1);
    const auto total = totalText == "*" ? std::optional<qint64>(-1) : number(totalText);
    if (!first || !last || !total || *last < *first || (*total >= 0 && *last >= *total))
        return std::nullopt;
    return ContentRange{*first, *last, *total};
}

bool isSafeHeaderValue(QByteArrayView value)
{
    return !value.isEmpty() && std::none_of(value.begin(), value.end(), [](char c) {
        return (static_cast<unsigned char>(c) < 0x20) || c == 0x7f;
    });
}

} // namespace Net
