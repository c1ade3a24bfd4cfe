// How many bytes of a body may be read now so that the transfer keeps to a rate (--limit-rate).
#pragma once

#include <QtGlobal>

#include <chrono>

// A token bucket: bytes become available at the rate, starting from none, so the average from the
// start never exceeds it. What is not read collects up to a tenth of a second's worth only, so a
// stall of the server is not made up for by a burst.
class RateBudget final
{
public:
    explicit RateBudget(qint64 bytesPerSecond);

    // Bytes that may be read at `now`, time counted from the start of the body.
    qint64 available(std::chrono::nanoseconds now);
    void spend(qint64 bytes);
    // How long from `now` until the next step's worth is available: reading in steps of a twentieth of
    // a second (at most 64 KiB) keeps the flow smooth without waking up for every few bytes.
    std::chrono::milliseconds untilNextStep(std::chrono::nanoseconds now);

private:
    void refill(std::chrono::nanoseconds now);

    double m_rate;     // bytes a second
    double m_step;     // bytes
    double m_capacity; // bytes
    double m_credit = 0;
    std::chrono::nanoseconds m_refilled{0};
};
