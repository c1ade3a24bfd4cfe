// How a request for a video is answered: the whole file, one piece of it, or a refused range.
#pragma once

#include "service/faultplan.h"
#include "service/validators.h"

#include <httplib.h>

#include <cstdint>
#include <string>

struct VideoAnswer
{
    int status = 200;        // 200, 206 or 416
    std::uint64_t first = 0; // the answer covers bytes [first, first + length) of the file
    std::uint64_t length = 0;
    std::string contentRange; // empty for 200
};

// Follows Range and If-Range for a file of size bytes whose current validators are given, bent by the
// range faults of plan.
VideoAnswer answerVideo(const httplib::Request &request, const FaultPlan &plan, std::uint64_t size,
                        const Validators &current);
