#include "transfer/retrypolicy.h"

#include <algorithm>

std::chrono::milliseconds retryPause(std::chrono::milliseconds first, int failedAttempts)
{
    // Sixteen doublings lie far beyond the longest pause; the bound keeps the shift defined.
    const std::chrono::milliseconds doubled = first * (1 << std::clamp(failedAttempts - 1, 0, 16));
    return std::min(doubled, longestRetryPause);
}

bool isPassingStatus(int status)
{
    switch (status) {
    case 408:
    case 429:
    case 500:
    case 502:
    case 503:
    case 504:
        return true;
    default:
        return false;
    }
}
