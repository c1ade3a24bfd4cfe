/*
 * Matches the unit in any letter case, splits at the first dash and reads each side as plain
 * digits; an empty last side means to the end. A start at or past the size is unsatisfiable. The
 * last is clamped to size minus one, which cannot underflow because size then exceeds the start.
 */
#include "service/byterange.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

namespace {

constexpr std::string_view bytesUnit = "bytes=";

bool startsWithBytesUnit(std::string_view header)
{
    return header.size() >= bytesUnit.size() &&
           std::equal(bytesUnit.begin(), bytesUnit.end(), header.begin(), [](char expected, char actual) {
               // Only the header byte is lowered; bytesUnit is lower case already.
               return expected == std::tolower(static_cast<unsigned char>(actual));
           });
}

// Digits only. A number too large for 64 bits counts as the largest one: it lies past any file's end.
std::optional<std::uint64_t> positionOf(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t position = 0;
    const char *end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, position);
    if (stop != end)
        return std::nullopt;
    // On overflow from_chars still consumes every digit, so stop reaches end and the maximum is
    // returned.
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<std::uint64_t>::max();
    if (error != std::errc())
        return std::nullopt;
    return position;
}

} // namespace

RangeRequest readRange(std::string_view header, std::uint64_t size)
{
    if (!startsWithBytesUnit(header))
        return {};
    const std::string_view positions = header.substr(bytesUnit.size());
    const auto dash = positions.find('-');
    if (dash == std::string_view::npos)
        return {};
    const std::optional<std::uint64_t> first = positionOf(positions.substr(0, dash));
    const std::string_view lastText = positions.substr(dash + 1);
    const std::optional<std::uint64_t> last =
        lastText.empty() ? std::numeric_limits<std::uint64_t>::max() : positionOf(lastText);
    // Several ranges fail here: in "bytes=0-1,5-6" the last side "1,5-6" is not plain digits.
    if (!first || !last || *last < *first)
        return {};
    if (*first >= size)
        return {RangeKind::Unsatisfiable};
    return {RangeKind::Satisfiable, *first, std::min(*last, size - 1)};
}
