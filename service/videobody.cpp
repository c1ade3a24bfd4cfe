#include "service/videobody.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <thread>

namespace {

// Big enough that the per-call overhead of httplib and the system calls vanishes next to the copying.
constexpr std::uint64_t blockSize = 512 * 1024;

// Sleeps are sliced so that a stalled body lets the service shut down promptly.
constexpr std::chrono::milliseconds pauseSlice{50};

std::uint64_t bytesBeforeCut(const FaultPlan &plan, const VideoAnswer &answer)
{
    // cut-N marks a place in the file, so a piece that starts past it sends nothing at all.
    const std::uint64_t beforeFileCut = plan.cutAfter > answer.first ? plan.cutAfter - answer.first : 0;
    const std::uint64_t end = std::min(answer.length, beforeFileCut);
    return answer.status == 206 ? std::min(end, plan.rangeCutAfter) : end;
}

} // namespace

VideoBody::VideoBody(ReadOnlyFile file, FaultPlan plan, const VideoAnswer &answer,
                     const std::atomic<bool> &stopping)
    : m_file(std::move(file)), m_plan(std::move(plan)), m_stopping(stopping), m_first(answer.first),
      m_length(answer.length), m_end(bytesBeforeCut(m_plan, answer)),
      m_announced(m_length + m_plan.lengthSurplus -
                  std::min(m_plan.lengthShortfall, m_length > 0 ? m_length - 1 : 0)),
      m_buffer(std::make_unique_for_overwrite<char[]>(blockSize))
{}

bool VideoBody::writeFrom(std::uint64_t offset, std::uint64_t room, httplib::DataSink &sink)
{
    if (!m_started) {
        m_started = true;
        if (!pause(m_plan.stallBefore))
            return false;
    }
    if (offset >= m_end) {
        // A complete chunked body ends with its last chunk; any other body that gets here was
        // announced longer than what it has, or without a length, and closing the connection is how
        // it ends.
        if (m_plan.chunked && m_end == m_length) {
            sink.done();
            return true;
        }
        return false;
    }

    std::uint64_t length = std::min({blockSize, m_end - offset, room});
    if (m_plan.stallInMiddle.count() > 0) {
        const std::uint64_t middle = m_end / 2;
        if (offset < middle)
            length = std::min(length, middle - offset);
        else if (offset == middle && !pause(m_plan.stallInMiddle))
            return false;
    }
    if (m_plan.bytesPerSecond > 0) {
        length = std::min(length, std::max<std::uint64_t>(1, m_plan.bytesPerSecond / 10));
        if (!keepPace(offset))
            return false;
    }

    const bool overrunsLength = announcesLength() && offset + length >= m_announced && m_announced < m_end;
    if (overrunsLength)
        return writeThroughToEnd(offset, sink);
    return writePiece(offset, length, sink);
}

bool VideoBody::writeThroughToEnd(std::uint64_t offset, httplib::DataSink &sink)
{
    // httplib stops asking once the announced length is reached, so the bytes beyond it go out in
    // this one call; then the connection closes, as nothing on it could be read as a next response.
    while (offset < m_end) {
        const std::uint64_t length = std::min(blockSize, m_end - offset);
        if (!writePiece(offset, length, sink))
            return false;
        offset += length;
    }
    return false;
}

bool VideoBody::writePiece(std::uint64_t offset, std::uint64_t length, httplib::DataSink &sink)
{
    if (!m_file.readAt(m_first + offset, m_buffer.get(), length)) {
        std::cerr << "vantrel-service: reading " << m_plan.videoId << " at " << m_first + offset << ": "
                  << std::strerror(errno) << '\n';
        return false;
    }
    return sink.write(m_buffer.get(), length);
}

bool VideoBody::pause(std::chrono::milliseconds duration)
{
    const bool carryOn = waitUntil(Clock::now() + duration);
    m_paceStart = {}; // the pace restarts after a pause instead of catching up
    return carryOn;
}

bool VideoBody::waitUntil(Clock::time_point deadline)
{
    for (auto now = Clock::now(); now < deadline && !m_stopping; now = Clock::now())
        std::this_thread::sleep_for(std::min<Clock::duration>(pauseSlice, deadline - now));
    return !m_stopping;
}

bool VideoBody::keepPace(std::uint64_t offset)
{
    if (m_paceStart == Clock::time_point()) {
        m_paceStart = Clock::now();
        m_paceOffset = offset;
    }
    const std::chrono::duration<double> due(double(offset - m_paceOffset) / double(m_plan.bytesPerSecond));
    return waitUntil(m_paceStart + std::chrono::duration_cast<Clock::duration>(due));
}
