// What a download does unless the user asks otherwise: its tries, its connections, its rates and its
// time-out. Both programs and their options start from these.
#pragma once

#include <QtGlobal>

#include <chrono>

namespace Download {

// Attempts of one address, unless the user asks for another number.
inline constexpr int defaultTries = 4;
// The pause before the second attempt, doubled before every further one.
inline constexpr std::chrono::milliseconds firstRetryPause{1000};
// How long a step may go without progress before it fails.
inline constexpr std::chrono::milliseconds defaultTransferTimeout{60'000};
// The lowest rate, in bytes a second, that a connection may keep up for a whole time-out.
inline constexpr qint64 defaultMinimumRate = 1024;
// The connections one body is fetched on, and the most it may be.
inline constexpr int defaultConnections = 1;
inline constexpr int mostConnections = 16;

} // namespace Download
