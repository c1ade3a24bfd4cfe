// Answers of a server that honours ranges of one video, for HostileServer's responders: the tests of
// several connections script the misbehaviour around them. The video repeats a block of a prime
// size, so that its first answer can be paced by sending that block again and again, and a piece
// written at a wrong place still shows.
#pragma once

#include "tests/support/hostileserver.h"

#include <QString>

#include <optional>
#include <utility>

inline constexpr qint64 rangedBlock = 65'521;
// Large enough to be shared out to four connections: no piece is made smaller than a mebibyte.
inline constexpr qint64 rangedVideoSize = 97 * rangedBlock;
inline const QByteArray rangedTag = R"("v1")";

QByteArray makeRangedVideo();

// An answer with `fields` after its type, length and "Connection: close".
HostileAnswer rangedMessage(QByteArrayView status, const QByteArrayList &fields, QByteArrayView body = {});

// [first, last] of "Range: bytes=FIRST-" or "bytes=FIRST-LAST"; nothing without one.
std::optional<std::pair<qint64, qint64>> askedRange(const HostileRequest &request, qint64 size);
// The same of a Range field's value, empty when none was sent.
std::optional<std::pair<qint64, qint64>> askedRange(const QByteArray &range, qint64 size);

// A 206 of `body` as the bytes from `first` on of a video of `total` bytes whose ETag is `tag`.
HostileAnswer partialAnswer(QByteArrayView body, qint64 first, const QByteArray &tag, qint64 total);

// The answer of a server that honours ranges; `tag` and `total` as it claims them.
HostileAnswer honestAnswer(const HostileRequest &request, const QByteArray &video,
                           const QByteArray &tag = rangedTag, qint64 total = rangedVideoSize);

// honestAnswer() sent as far as `bodyBytes` of its body, its connection then held without a further
// byte until the client goes or the server stops.
HostileAnswer heldAnswer(const HostileRequest &request, const QByteArray &video, qint64 bodyBytes);

// The Range of the first of `requests` that starts inside one of the `done` ranges ([first, end)), or
// that asks for no range at all; nothing when every request asks only for what is missing.
std::optional<QByteArray> rangeAskedAgain(const QList<HostileRequest> &requests,
                                          const QList<std::pair<qint64, qint64>> &done);

// What a download continuing a part that holds `done` ([first, end)) of a body of `size` bytes got
// wrong in the Range fields it sent (`ranges`, empty for a request without one): a request for the
// whole, one asking for a byte the part holds, or a missing range whose first byte no request asks
// for. Empty when it asked for the missing bytes alone.
QString continuationFault(const QByteArrayList &ranges, const QList<std::pair<qint64, qint64>> &done,
                          qint64 size);
// The Range fields of `requests`, empty where one was not sent.
QByteArrayList rangeFields(const QList<HostileRequest> &requests);

// The first answer, whole, at about 30 MiB a second: time for the further connections to start.
HostileAnswer pacedWhole(const QByteArray &video);
