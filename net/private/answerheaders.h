// What the headers of an answer say about its body that curl leaves to us: a Content-Length it would
// read as no length at all, the range a 206 holds, and whether a value may be sent back to a server.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace Net {

// The body length that the Content-Length fields of an answer announce: -1 when there is none,
// nothing when one is not a plain number that fits in 63 bits, or when several differ. curl 7.88
// rejects most such values itself, but reads one too large for it as "no length", which would let a
// body cut short pass for a whole one.
std::optional<qint64> announcedLength(const QList<QByteArray> &contentLengths);

// "bytes FIRST-LAST/TOTAL" of a 206 answer; total is -1 for "*".
struct ContentRange
{
    qint64 first = 0;
    qint64 last = 0;
    qint64 total = -1;
};
std::optional<ContentRange> parseContentRange(QByteArrayView value);

// Whether a value taken from an answer may go into a request header: not empty, and no control byte
// (CR and LF least of all), so that a server cannot add headers of its own to our next request.
bool isSafeHeaderValue(QByteArrayView value);

} // namespace Net
