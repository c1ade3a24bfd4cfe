// Whether a transfer still gets somewhere: it must not go a whole window without a byte, nor take in
// less than a floor of bytes a second over any stretch of that window (as curl's --speed-time and
// --speed-limit). Times are milliseconds of any steady clock the caller keeps.
#pragma once

#include <QtGlobal>

#include <chrono>
#include <deque>

namespace Net {

class StallWatch final
{
public:
    enum class Verdict {
        Progressing,
        Idle,    // nothing arrived in the last window
        TooSlow, // something did, but less than the floor asks for
    };

    StallWatch(std::chrono::milliseconds window, qint64 floorBytesPerSecond);

    // Counts afresh from `now`, as though nothing had arrived before: the start of a request, or the
    // end of the head of its final answer.
    void restart(qint64 now);
    void received(qint64 bytes, qint64 now);

    // The earliest time at which the verdict may turn, unless more arrives by then.
    qint64 deadline() const;
    Verdict verdict(qint64 now) const;

private:
    struct Arrival
    {
        qint64 at = 0; // the time of its last bytes
        qint64 bytes = 0;
    };

    qint64 m_window;
    qint64 m_quota; // bytes a window must bring: at least one
    qint64 m_start = 0;
    std::deque<Arrival> m_arrivals; // oldest first; none older than a window
};

} // namespace Net
