// Faults that a test asks for through the video id: "x_" FLAG ("_" FLAG)* "__" VIDEO (see README.md).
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

    // The body.
    bool chunked = false;
    bool noLength = false;  // neither Content-Length nor chunked: the body ends when the connection closes
    bool badLength = false; // a Content-Length that is not a number
    std::uint64_t cutAfter = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t lengthSurplus = 0;
    std::uint64_t lengthShortfall = 0;
    std::chrono::milliseconds stallBefore{0};
    std::chrono::milliseconds stallInMiddle{0};
    std::uint64_t bytesPerSecond = 0; // 0: not throttled
};

// An id without the "x_" prefix is a plain video id without faults.
// Throws std::invalid_argument naming the bad flag when a prefixed id is malformed.
FaultPlan parseFaultPlan(std::string_view id);
