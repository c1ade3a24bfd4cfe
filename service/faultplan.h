// Faults that a test asks for through the video id: "x_" FLAG ("_" FLAG)* "__" VIDEO (see service/README.md).
#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

struct FaultPlan
{
    std::string videoId; // the file to serve: the id without its fault flags

    // The /v/ step.
    bool noToken = false;
    bool tokenFirst = false;
    bool redirectLoop = false;
    bool failAtV = false;
    bool otherScheme = false; // the player address on ftp:// instead of the service's own scheme

    // The /get_video step.
    bool failAtGet = false;
    bool forbidAtGet = false;
    bool missingAtGet = false;
    bool extraHop = false;
    bool htmlPage = false;    // a consent page in place of the video, declared as HTML
    bool sniffedHtml = false; // the same kind of page, declared as application/octet-stream

    // Ranges and validators.
    bool ignoreRanges = false;     // Range and If-Range are not looked at
    bool refuseRanges = false;     // any Range gets 416
    bool replacedEachTime = false; // new validators on every answer
    std::uint64_t rangeShift = 0;  // a 206 starts this many bytes after the start asked for
    std::uint64_t rangeTotalShortfall = 0;
    std::uint64_t rangeCutAfter = std::numeric_limits<std::uint64_t>::max(); // bytes of a 206 body

    // The body.
    bool chunked = false;
    bool noLength = false;  // neither Content-Length nor chunked: the body ends when the connection closes
    bool badLength = false; // a Content-Length that is not a number
    std::uint64_t cutAfter = std::numeric_limits<std::uint64_t>::max(); // a byte offset of the file
    std::uint64_t cutOnceAfter =
        std::numeric_limits<std::uint64_t>::max(); // the same, on the first answer only
    std::uint64_t lengthSurplus = 0;
    std::uint64_t lengthShortfall = 0;
    std::chrono::milliseconds stallBefore{0};
    std::chrono::milliseconds stallInMiddle{0};
    std::uint64_t bytesPerSecond = 0; // 0: not throttled
};

// An id without the "x_" prefix is a plain video id without faults.
// Throws std::invalid_argument naming the bad flag when a prefixed id is malformed.
FaultPlan parseFaultPlan(std::string_view id);
