#include "tests/support/rangeanswers.h"

#include <algorithm>

using namespace std::chrono_literals;

QByteArray makeRangedVideo()
{
    QByteArray block(rangedBlock, Qt::Uninitialized);
    for (qint64 i = 0; i < rangedBlock; ++i)
        block[i] = char((i * 7919) >> 5 ^ i >> 11);
    return block.repeated(rangedVideoSize / rangedBlock);
}

HostileAnswer rangedMessage(QByteArrayView status, const QByteArrayList &fields, QByteArrayView body)
{
    return {.bytes = httpMessage("HTTP/1.1 " + status.toByteArray(),
                                 QByteArrayList{"Content-Type: video/x-flv", "Connection: close",
                                                "Content-Length: " + QByteArray::number(body.size())} +
                                     fields,
                                 body)};
}

std::optional<std::pair<qint64, qint64>> askedRange(const HostileRequest &request, qint64 size)
{
    const QByteArray range = request.field("Range").value_or(QByteArray());
    if (!range.startsWith("bytes="))
        return std::nullopt;
    const QList<QByteArray> ends = range.sliced(6).split('-');
    const qint64 first = ends.value(0).toLongLong();
    const qint64 last = ends.value(1).isEmpty() ? size - 1 : std::min(ends.value(1).toLongLong(), size - 1);
    return std::pair{first, last};
}

HostileAnswer partialAnswer(QByteArrayView body, qint64 first, const QByteArray &tag, qint64 total)
{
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

std::optional<QByteArray> rangeAskedAgain(const QList<HostileRequest> &requests,
                                          const QList<std::pair<qint64, qint64>> &done)
{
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

HostileAnswer pacedWhole(const QByteArray &video)
{
    HostileAnswer answer = rangedMessage("200 OK", {"ETag: " + rangedTag, "Accept-Ranges: bytes"}, video);
    answer.bytes.chop(video.size() - rangedBlock);
    answer.repeat = video.first(rangedBlock);
    answer.every = 2ms;
    return answer;
}
