#include "service/videoanswer.h"

#include "service/byterange.h"

#include <algorithm>

namespace {

VideoAnswer unsatisfiable(std::uint64_t size)
{
    return {416, 0, 0, "bytes */" + std::to_string(size)};
}

// Strong comparison: a weak tag (W/"...") never equals the strong one sent, and a date must be the one
// sent, character for character.
bool stillCurrent(const std::string &ifRange, const Validators &current)
{
    return ifRange == current.etag || ifRange == current.lastModified;
}

} // namespace

VideoAnswer answerVideo(const httplib::Request &request, const FaultPlan &plan, std::uint64_t size,
                        const Validators &current)
{
    const VideoAnswer whole{200, 0, size, {}};
    if (plan.ignoreRanges || !request.has_header("Range"))
        return whole;
    if (plan.refuseRanges)
        return unsatisfiable(size);
    const RangeRequest asked = readRange(request.get_header_value("Range"), size);
    if (asked.kind == RangeKind::Ignored)
        return whole;
    // A piece of another version would spoil the copy the client holds, so it gets the whole file,
    // even where its range lies past the end of this version.
    if (request.has_header("If-Range") && !stillCurrent(request.get_header_value("If-Range"), current))
        return whole;
    if (asked.kind == RangeKind::Unsatisfiable)
        return unsatisfiable(size);

    const std::uint64_t first = asked.first + std::min(plan.rangeShift, asked.last - asked.first);
    const std::uint64_t total = size - std::min(plan.rangeTotalShortfall, size);
    return {206, first, asked.last - first + 1,
            "bytes " + std::to_string(first) + '-' + std::to_string(asked.last) + '/' +
                std::to_string(total)};
}
