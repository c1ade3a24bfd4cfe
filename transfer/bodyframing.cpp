/*
 * Reads what an answer's fields and first bytes say about its body: checks a Content-Length,
 * splits a Content-Range into its three numbers, and tells a web page by its Content-Type or its
 * first bytes. The functions keep no state; sniffWebPage() can be asked again with a longer head
 * for as long as it answers NeedMore.
 */
#include "bodyframing.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <charconv>

namespace {

// White space and the byte-order mark may only go so far before the markup; a body that is still
// blank after this many bytes is no page.
constexpr qsizetype sniffLimit = 1024;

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
    // from_chars fails on a number past qint64, so "99999999999999999999" gives nullopt rather
    // than a wrapped value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

} // namespace

bool isValidContentLength(QByteArrayView value)
{
    QByteArray first;
    for (const QByteArray &part : value.toByteArray().split(',')) {
        const QByteArray length = part.trimmed();
        // The lengths are compared as text: "42, 42" passes, while "42, 43" and "042, 42" fail.
        if (!isDigits(length) || (!first.isEmpty() && length != first))
            return false;
        first = length;
    }
    return true;
}

std::optional<ContentRange> parseContentRange(QByteArrayView value)
{
    const QByteArrayView text = value.trimmed();
    if (!text.startsWith("bytes "))
        return std::nullopt;
    const QByteArrayView rest = text.sliced(6).trimmed();
    const qsizetype dash = rest.indexOf('-');
    const qsizetype slash = rest.indexOf('/');
    // No digits before the dash, or none between dash and slash, is no range; "bytes 0-99/1000"
    // gives 0, 99 and 1000, while "bytes 0-1000/1000" fails because its last byte lies past the
    // total.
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

bool isWebPageType(QByteArrayView contentType)
{
    const qsizetype semicolon = contentType.indexOf(';');
    const QByteArray type =
        (semicolon < 0 ? contentType : contentType.first(semicolon)).trimmed().toByteArray().toLower();
    return type == "text/html" || type == "application/xhtml+xml";
}

WebPageSniff sniffWebPage(QByteArrayView head, bool complete)
{
    QByteArrayView rest = head.first(std::min(head.size(), sniffLimit));
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    while (!rest.isEmpty() && isWhiteSpace(rest.front()))
        rest = rest.sliced(1);
    // A short head that is not yet the whole body may still grow: "<ht" waits with NeedMore, while
    // the same three bytes as the whole body are NotWebPage.
    const bool mayGrow = !complete && head.size() < sniffLimit;
    for (const QByteArrayView marker : {QByteArrayView("<!doctype html"), QByteArrayView("<html")}) {
        const qsizetype compared = std::min(rest.size(), marker.size());
        if (rest.first(compared).compare(marker.first(compared), Qt::CaseInsensitive) != 0)
            continue;
        if (compared == marker.size())
            return WebPageSniff::WebPage;
        if (mayGrow)
            return WebPageSniff::NeedMore;
    }
    return mayGrow && rest.isEmpty() ? WebPageSniff::NeedMore : WebPageSniff::NotWebPage;
}
