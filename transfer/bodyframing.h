// What the headers and first bytes of an answer say about its body: its length, its range, whether
// it is a web page.
#pragma once

#include <QByteArrayView>

#include <optional>

// RFC 9112 6.3: a Content-Length that is not a number, or several that differ (Qt joins repeated
// fields with ", "), leave the end of the body unknown, and the response must be dropped.
bool isValidContentLength(QByteArrayView value);

// "bytes FIRST-LAST/TOTAL" of a 206 answer; total is -1 for "*".
struct ContentRange
{
    qint64 first = 0;
    qint64 last = 0;
    qint64 total = -1;
};
std::optional<ContentRange> parseContentRange(QByteArrayView value);

// Whether a Content-Type names a web page: text/html or application/xhtml+xml, parameters aside.
bool isWebPageType(QByteArrayView contentType);

enum class WebPageSniff { WebPage, NotWebPage, NeedMore };
// Whether a body that begins with `head` is a web page: after an optional UTF-8 byte-order mark and
// white space, "<!DOCTYPE html" or "<html" in any letter case. NeedMore while `head` is too short to
// tell; `complete` says that `head` is the whole body, so the answer is final.
WebPageSniff sniffWebPage(QByteArrayView head, bool complete);
