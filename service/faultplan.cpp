#include "service/faultplan.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

constexpr std::string_view faultPrefix = "x_";
constexpr std::string_view flagsEnd = "__";

struct SwitchFlag
{
    std::string_view name;
    bool FaultPlan::*member;
};

struct AmountFlag
{
    std::string_view name;
    std::uint64_t FaultPlan::*member;
};

struct PauseFlag
{
    std::string_view name;
    std::chrono::milliseconds FaultPlan::*member;
};

constexpr std::array switchFlags{
    SwitchFlag{"notoken", &FaultPlan::noToken},
    SwitchFlag{"tokenfirst", &FaultPlan::tokenFirst},
    SwitchFlag{"loop", &FaultPlan::redirectLoop},
    SwitchFlag{"v500", &FaultPlan::failAtV},
    SwitchFlag{"vftp", &FaultPlan::otherScheme},
    SwitchFlag{"get500", &FaultPlan::failAtGet},
    SwitchFlag{"get403", &FaultPlan::forbidAtGet},
    SwitchFlag{"get404", &FaultPlan::missingAtGet},
    SwitchFlag{"hop", &FaultPlan::extraHop},
    SwitchFlag{"chunked", &FaultPlan::chunked},
    SwitchFlag{"nolen", &FaultPlan::noLength},
    SwitchFlag{"lenbad", &FaultPlan::badLength},
    SwitchFlag{"html", &FaultPlan::htmlPage},
    SwitchFlag{"htmlsniff", &FaultPlan::sniffedHtml},
    SwitchFlag{"norange", &FaultPlan::ignoreRanges},
    SwitchFlag{"range416", &FaultPlan::refuseRanges},
    SwitchFlag{"newetag", &FaultPlan::replacedEachTime},
};

constexpr std::array amountFlags{
    AmountFlag{"cut", &FaultPlan::cutAfter},
    AmountFlag{"cutonce", &FaultPlan::cutOnceAfter},
    AmountFlag{"rangeshift", &FaultPlan::rangeShift},
    AmountFlag{"rangetotal", &FaultPlan::rangeTotalShortfall},
    AmountFlag{"rangecut", &FaultPlan::rangeCutAfter},
    AmountFlag{"lenplus", &FaultPlan::lengthSurplus},
    AmountFlag{"lenminus", &FaultPlan::lengthShortfall},
    AmountFlag{"throttle", &FaultPlan::bytesPerSecond},
};

constexpr std::array pauseFlags{
    PauseFlag{"stall", &FaultPlan::stallBefore},
    PauseFlag{"midstall", &FaultPlan::stallInMiddle},
};

std::invalid_argument badFlag(std::string_view flag, std::string_view need)
{
    return std::invalid_argument("fault flag '" + std::string(flag) + "' " + std::string(need));
}

std::uint64_t amountOf(std::string_view flag, std::string_view value)
{
    std::uint64_t amount = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
        throw badFlag(flag, "needs a whole number after '-', as in cut-1000");
    return amount;
}

std::chrono::milliseconds pauseOf(std::string_view flag, std::string_view value)
{
    double seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || !(seconds >= 0))
        throw badFlag(flag, "needs seconds after '-', as in stall-2 or stall-0.5");
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

void applyFlag(std::string_view flag, FaultPlan &plan)
{
    const auto dash = flag.find('-');
    const std::string_view name = flag.substr(0, dash);
    const std::string_view value =
        dash == std::string_view::npos ? std::string_view() : flag.substr(dash + 1);
    for (const auto &candidate : switchFlags) {
        if (candidate.name != name)
            continue;
        if (dash != std::string_view::npos)
            throw badFlag(flag, "takes no value");
        plan.*candidate.member = true;
        return;
    }
    for (const auto &candidate : amountFlags) {
        if (candidate.name == name) {
            plan.*candidate.member = amountOf(flag, value);
            return;
        }
    }
    for (const auto &candidate : pauseFlags) {
        if (candidate.name == name) {
            plan.*candidate.member = pauseOf(flag, value);
            return;
        }
    }
    throw badFlag(flag, "is unknown");
}

} // namespace

FaultPlan parseFaultPlan(std::string_view id)
{
    FaultPlan plan;
    if (!id.starts_with(faultPrefix)) {
        plan.videoId = id;
        return plan;
    }
    const auto end = id.find(flagsEnd, faultPrefix.size());
    if (end == std::string_view::npos)
        throw std::invalid_argument("fault id '" + std::string(id) + "' lacks the '__' before the video id");
    plan.videoId = id.substr(end + flagsEnd.size());
    std::string_view flags = id.substr(faultPrefix.size(), end - faultPrefix.size());
    while (!flags.empty()) {
        const auto separator = flags.find('_');
        applyFlag(flags.substr(0, separator), plan);
        flags = separator == std::string_view::npos ? std::string_view() : flags.substr(separator + 1);
    }
    return plan;
}
