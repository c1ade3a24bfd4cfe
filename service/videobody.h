// Streams one piece of a video file as a response body, in large blocks, with the body faults of its plan.
#pragma once

#include "service/faultplan.h"
#include "service/readonlyfile.h"
#include "service/videoanswer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>

class VideoBody final
{
public:
    // Sends the bytes of file that answer covers. The cuts of plan are where the file's bytes stop
    // (cut-N, cutonce-N as the caller has folded it into cutAfter) and, for a 206, where the piece's do.
    VideoBody(ReadOnlyFile file, FaultPlan plan, const VideoAnswer &answer,
              const std::atomic<bool> &stopping);

    // The Content-Length to announce: the length of the piece, moved by the length faults. Meaningless
    // for a body sent chunked or without a length.
    std::uint64_t announcedLength() const { return m_announced; }

    // Writes the part of the body that starts at offset (counted from the start of the piece), keeping
    // within room bytes unless a fault says otherwise.
    // Returns false to end the response and close the connection: on purpose where a fault wants the
    // body to end early, or after a read or write error.
    bool writeFrom(std::uint64_t offset, std::uint64_t room, httplib::DataSink &sink);

private:
    using Clock = std::chrono::steady_clock;

    bool announcesLength() const { return !m_plan.chunked && !m_plan.noLength && !m_plan.badLength; }

    bool writePiece(std::uint64_t offset, std::uint64_t length, httplib::DataSink &sink);
    bool writeThroughToEnd(std::uint64_t offset, httplib::DataSink &sink);
    bool pause(std::chrono::milliseconds duration);
    bool waitUntil(Clock::time_point deadline);
    bool keepPace(std::uint64_t offset);

    ReadOnlyFile m_file;
    FaultPlan m_plan;
    const std::atomic<bool> &m_stopping;
    std::uint64_t m_first;     // the offset in the file where the body starts
    std::uint64_t m_length;    // of the whole piece
    std::uint64_t m_end;       // where the body stops, counted like offsets: m_length, or earlier for a cut
    std::uint64_t m_announced; // Content-Length
    std::unique_ptr<char[]> m_buffer;
    bool m_started = false;
    Clock::time_point m_paceStart;
    std::uint64_t m_paceOffset = 0;
};
