// How long a server asks a client to wait before it tries again (the Retry-After header).
#pragma once

#include "transfer/retrypolicy.h"

#include <QByteArray>
#include <QDateTime>

#include <chrono>
#include <optional>

// The longest pause a server may ask for.
inline constexpr std::chrono::milliseconds longestRetryAfterPause = longestRetryPause;

// The pause that the Retry-After value `value` asks for, counted from `now`: delta-seconds ("120") or
// an HTTP date, in the preferred form ("Sun, 06 Nov 1994 08:49:37 GMT") or the two obsolete ones
// ("Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"). At most longestRetryAfterPause; 0
// for a date already past; empty when the value is absent or none of these.
std::optional<std::chrono::milliseconds> retryAfterPause(const QByteArray &value, const QDateTime &now);
