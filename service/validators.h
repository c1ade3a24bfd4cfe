// The validators of one version of a video, which If-Range is compared with.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

struct Validators
{
    std::string etag;         // strong: quoted, without W/
    std::string lastModified; // an HTTP-date
};

// The ETag follows from the size and the time of modification, so a replaced file gets a new one.
Validators validatorsOf(std::uint64_t size, std::chrono::system_clock::time_point modified);

// "Sun, 06 Nov 1994 08:49:37 GMT", the only date form HTTP senders use (RFC 9110 §5.6.7).
std::string httpDate(std::chrono::system_clock::time_point time);
