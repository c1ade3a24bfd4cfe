#include "transfer/webpage.h"

#include <QByteArray>

#include <algorithm>

namespace {

// White space and the byte-order mark may only go so far before the markup; a body that is still
// blank after this many bytes is no page.
constexpr qsizetype sniffLimit = 1024;

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

} // namespace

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
