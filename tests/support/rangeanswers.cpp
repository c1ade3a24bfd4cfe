/*
 * Builds a test video and answers to range requests for HostileServer, and judges the ranges a
 * resumed download asks for. askedRange parses a Range field. honestAnswer and partialAnswer serve
 * it, and heldAnswer cuts it part way. rangeAskedAgain and continuationFault compare a client's
 * requests with the ranges its part already holds.
 */
#include "tests/support/rangeanswers.h"

#include <algorithm>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

QByteArray makeRangedVideo()
{
    QByteArray block(rangedBlock, Qt::Uninitialized);
    for (qint64 i = 0; i < rangedBlock; ++i)
        block[i] = char((i * 7919) >> 5 ^ i >> 11);
    // The video is whole copies of one block, so a size that is not a multiple of rangedBlock
    // loses its remainder.
    return block.repeated(rangedVideoSize / rangedBlock);
}

HostileAnswer rangedMessage(QByteArrayView status, const QByteArrayList &fields, QByteArrayView body)
{
    // The fixed fields come before the caller's; Content-Length always names the whole body, even
    // when sendOnly later cuts it.
    return {.bytes = httpMessage("HTTP/1.1 " + status.toByteArray(),
                                 QByteArrayList{"Content-Type: video/x-flv", "Connection: close",
                                                "Content-Length: " + QByteArray::number(body.size())} +
                                     fields,
                                 body)};
}

std::optional<std::pair<qint64, qint64>> askedRange(const HostileRequest &request, qint64 size)
{
    return askedRange(request.field("Range").value_or(QByteArray()), size);
}

std::optional<std::pair<qint64, qint64>> askedRange(const QByteArray &range, qint64 size)
{
    // No Range field or any unit but bytes gives nothing. With size 1000, "bytes=100-" gives {100,
    // 999}, "bytes=100-5000" is capped to {100, 999} and "bytes=100-199" gives {100, 199}. The
    // last byte is inclusive.
    if (!range.startsWith("bytes="))
        return std::nullopt;
    const QList<QByteArray> ends = range.sliced(6).split('-');
    const qint64 first = ends.value(0).toLongLong();
    const qint64 last = ends.value(1).isEmpty() ? size - 1 : std::min(ends.value(1).toLongLong(), size - 1);
    return std::pair{first, last};
}

HostileAnswer partialAnswer(QByteArrayView body, qint64 first, const QByteArray &tag, qint64 total)
{
    // A body of 100 bytes at first 200 gives "bytes 200-299/total".
    const qint64 last = first + body.size() - 1;
    return rangedMessage("206 Partial Content",
                         {"ETag: " + tag, "Accept-Ranges: bytes",
                          "Content-Range: bytes " + QByteArray::number(first) + '-' +
                              QByteArray::number(last) + '/' + QByteArray::number(total)},
                         body);
}

HostileAnswer honestAnswer(const HostileRequest &request, const QByteArray &video, const QByteArray &tag,
                           qint64 total)
{
    const auto range = askedRange(request, video.size());
    if (!range)
        return rangedMessage("200 OK", {"ETag: " + tag, "Accept-Ranges: bytes"}, video);
    const auto [first, last] = *range;
    return partialAnswer(video.sliced(first, last - first + 1), first, tag, total);
}

HostileAnswer heldAnswer(const HostileRequest &request, const QByteArray &video, qint64 bodyBytes)
{
    HostileAnswer answer = honestAnswer(request, video);
    // Header end plus its four bytes of CRLF CRLF, plus bodyBytes: headers whose blank line starts
    // at index 150 send 154 + bodyBytes bytes.
    answer.sendOnly = answer.bytes.indexOf("\r\n\r\n") + 4 + bodyBytes;
    // Waits for a next request on the connection, which the client never sends while the body lacks.
    answer.end = HostileAnswer::End::KeepAlive;
    return answer;
}

std::optional<QByteArray> rangeAskedAgain(const QList<HostileRequest> &requests,
                                          const QList<std::pair<qint64, qint64>> &done)
{
    // Returns the first request's Range field, empty when none was sent, if it asks for the whole
    // body or starts inside a held range. With done {0, 1000}, "bytes=500-" is returned and
    // "bytes=1000-" is not.
    for (const HostileRequest &request : requests) {
        const QByteArray range = request.field("Range").value_or(QByteArray());
        const auto asked = askedRange(request, rangedVideoSize);
        if (!asked)
            return range;
        for (const auto &[first, end] : done) {
            if (asked->first >= first && asked->first < end)
                return range;
        }
    }
    return std::nullopt;
}

QString continuationFault(const QByteArrayList &ranges, const QList<std::pair<qint64, qint64>> &done,
                          qint64 size)
{
    QList<std::pair<qint64, qint64>> asked;
    for (const QByteArray &range : ranges) {
        const auto interval = askedRange(range, size);
        if (!interval)
            return u"a request for the whole body"_s;
        for (const auto &[first, end] : done) {
            // An asked range is inclusive and a held one half-open: with done {0, 1000},
            // "bytes=999-" overlaps and "bytes=1000-" does not.
            if (interval->first < end && interval->second >= first)
                return u"Range: %1 asks for bytes the part holds (%2 to %3)"_s.arg(QString::fromLatin1(range))
                    .arg(first)
                    .arg(end);
        }
        asked.append(*interval);
    }
    // The missing ranges lie between the sorted done ones, and after the last.
    QList<std::pair<qint64, qint64>> held = done;
    std::sort(held.begin(), held.end());
    qint64 missingFrom = 0;
    // The sentinel {size, size} makes the loop check the gap after the last held range too. With
    // size 4000 and done {1000, 2000}, a request must start at 0 and another at 2000. max keeps
    // missingFrom from moving back when held ranges overlap.
    held.append({size, size});
    for (const auto &[first, end] : held) {
        const bool askedFor = std::any_of(asked.cbegin(), asked.cend(), [missingFrom](const auto &interval) {
            return interval.first == missingFrom;
        });
        if (first > missingFrom && !askedFor)
            return u"no request for the missing bytes from %1 to %2"_s.arg(missingFrom).arg(first);
        missingFrom = std::max(missingFrom, end);
    }
    return {};
}

QByteArrayList rangeFields(const QList<HostileRequest> &requests)
{
    QByteArrayList ranges;
    // One entry per request, empty for a request without Range, so the list lines up with the
    // requests.
    for (const HostileRequest &request : requests)
        ranges.append(request.field("Range").value_or(QByteArray()));
    return ranges;
}

HostileAnswer pacedWhole(const QByteArray &video)
{
    HostileAnswer answer = rangedMessage("200 OK", {"ETag: " + rangedTag, "Accept-Ranges: bytes"}, video);
    // Only the headers and the first block stay. The block then goes out again every 2 ms with no
    // end. For a video from makeRangedVideo each repeat carries the same bytes as the video, past
    // its announced length until the client goes.
    answer.bytes.chop(video.size() - rangedBlock);
    answer.repeat = video.first(rangedBlock);
    answer.every = 2ms;
    return answer;
}
