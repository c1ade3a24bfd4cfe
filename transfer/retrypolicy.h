// Which failures may pass if the same request is tried again later, and how often and when it is.
#pragma once

#include <chrono>

// Attempts of one address, unless the user asks for another number.
inline constexpr int defaultTries = 4;
// The pause before the second attempt, doubled before every further one, up to the longest.
inline constexpr std::chrono::milliseconds firstRetryPause{1000};
// Also the longest a server may ask for: a longer pause would only stall a run of many addresses.
inline constexpr std::chrono::milliseconds longestRetryPause{60'000};

// The pause after `failedAttempts` (1 or more) failed attempts: `first`, doubled after every further
// failure, up to longestRetryPause.
std::chrono::milliseconds retryPause(std::chrono::milliseconds first, int failedAttempts);

// 408 Request Timeout, 429 Too Many Requests, 500, 502, 503 and 504: the server or one on the way
// was busy or broken for a while. Every other status, 4xx above all, would only be answered again.
bool isPassingStatus(int status);
