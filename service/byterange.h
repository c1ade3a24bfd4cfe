// Reading a Range request header: the one range of bytes the service serves pieces for.
#pragma once

#include <cstdint>
#include <string_view>

enum class RangeKind {
    Ignored,       // not a single byte range: the whole body is the answer
    Satisfiable,   // first and last lie within the body
    Unsatisfiable, // starts at or past the end of the body
};

struct RangeRequest
{
    RangeKind kind = RangeKind::Ignored;
    std::uint64_t first = 0; // both inclusive; meaningful for a satisfiable range only
    std::uint64_t last = 0;
};

// Reads "bytes=N-" or "bytes=N-M" (the unit in any letter case) against a body of size bytes; a last
// byte past the end is brought back to it. Anything else, such as several ranges, a suffix range
// ("bytes=-N"), another unit or a malformed value, is Ignored, as RFC 9110 §14.2 allows.
RangeRequest readRange(std::string_view header, std::uint64_t size);
