// Which failures may pass if the same request is tried again later, and how often and when it is:
// after the pause a server asks for (the Retry-After header), or else after pauses that double.
#pragma once

#include <QByteArray>
#include <QDateTime>

#include <chrono>
#include <optional>

namespace Net {

// The longest pause between two attempts, also the longest a server may ask for: a longer pause would
// only stall a run of many addresses.
inline constexpr std::chrono::milliseconds longestRetryPause{60'000};

// The pause after `failedAttempts` (1 or more) failed attempts: `first`, doubled after every further
// failure, up to longestRetryPause.
std::chrono::milliseconds retryPause(std::chrono::milliseconds first, int failedAttempts);

// 408 Request Timeout, 429 Too Many Requests, 500, 502, 503 and 504: the server or one on the way
// was busy or broken for a while. Every other status, 4xx above all, would only be answered again.
bool isPassingStatus(int status);

// The longest pause a server may ask for.
inline constexpr std::chrono::milliseconds longestRetryAfterPause = longestRetryPause;

// The pause that the Retry-After value `value` asks for, counted from `now`: delta-seconds ("120") or
// an HTTP date, in the preferred form ("Sun, 06 Nov 1994 08:49:37 GMT") or the two obsolete ones
// ("Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"). At most longestRetryAfterPause; 0
// for a date already past; empty when the value is absent or none of these.
std::optional<std::chrono::milliseconds> retryAfterPause(const QByteArray &value, const QDateTime &now);

} // namespace Net
