/*
 * Turns a requested id into a FaultPlan. An id without "x_" is the video id as it stands. One with
 * it holds "_"-separated flags up to the first "__", with the video id after. Each flag's name,
 * before its first "-", is looked up in a table. Its variant member pointer selects the valueOf
 * overload that parses the rest and the member that receives it. Unknown names, bad values and a
 * missing "__" throw std::invalid_argument.
 */
#include "service/faultplan.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <variant>

namespace {

constexpr std::string_view faultPrefix = "x_";
constexpr std::string_view flagsEnd = "__";

// Each flag sets one member of the plan; the member's type says what value the flag takes.
using FlagMember =
    std::variant<bool FaultPlan::*, std::uint64_t FaultPlan::*, std::chrono::milliseconds FaultPlan::*>;

struct Flag
{
    std::string_view name;
    FlagMember member;
};

constexpr std::array knownFlags{
    // Switches: the name alone.
    Flag{"notoken", &FaultPlan::noToken},
    Flag{"tokenfirst", &FaultPlan::tokenFirst},
    Flag{"loop", &FaultPlan::redirectLoop},
    Flag{"v500", &FaultPlan::failAtV},
    Flag{"vftp", &FaultPlan::otherScheme},
    Flag{"get500", &FaultPlan::failAtGet},
    Flag{"get403", &FaultPlan::forbidAtGet},
    Flag{"get404", &FaultPlan::missingAtGet},
    Flag{"hop", &FaultPlan::extraHop},
    Flag{"chunked", &FaultPlan::chunked},
    Flag{"nolen", &FaultPlan::noLength},
    Flag{"lenbad", &FaultPlan::badLength},
    Flag{"html", &FaultPlan::htmlPage},
    Flag{"htmlsniff", &FaultPlan::sniffedHtml},
    Flag{"norange", &FaultPlan::ignoreRanges},
    Flag{"range416", &FaultPlan::refuseRanges},
    Flag{"newetag", &FaultPlan::replacedEachTime},
    // Amounts: bytes, or bytes a second.
    Flag{"cut", &FaultPlan::cutAfter},
    Flag{"cutonce", &FaultPlan::cutOnceAfter},
    Flag{"rangeshift", &FaultPlan::rangeShift},
    Flag{"rangetotal", &FaultPlan::rangeTotalShortfall},
    Flag{"rangecut", &FaultPlan::rangeCutAfter},
    Flag{"lenplus", &FaultPlan::lengthSurplus},
    Flag{"lenminus", &FaultPlan::lengthShortfall},
    Flag{"throttle", &FaultPlan::bytesPerSecond},
    // Pauses: seconds.
    Flag{"stall", &FaultPlan::stallBefore},
    Flag{"midstall", &FaultPlan::stallInMiddle},
};

std::invalid_argument badFlag(std::string_view flag, std::string_view need)
{
    return std::invalid_argument("fault flag '" + std::string(flag) + "' " + std::string(need));
}

// What `flag` sets its member to, from `value`, the text after its '-'.
bool valueOf(bool FaultPlan::*, std::string_view flag, std::string_view)
{
    // The whole flag is tested, so "loop-1" and even "loop-" are refused rather than taken as the
    // switch.
    if (flag.find('-') != std::string_view::npos)
        throw badFlag(flag, "takes no value");
    return true;
}

std::uint64_t valueOf(std::uint64_t FaultPlan::*, std::string_view flag, std::string_view value)
{
    std::uint64_t amount = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
    // The empty test catches "cut" with no dash. from_chars for an unsigned type rejects a sign,
    // so "cut--5" fails, as does overflow.
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
        throw badFlag(flag, "needs a whole number after '-', as in cut-1000");
    return amount;
}

std::chrono::milliseconds valueOf(std::chrono::milliseconds FaultPlan::*, std::string_view flag,
                                  std::string_view value)
{
    double seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // Written negated so that NaN, which from_chars reads from "nan", fails along with negatives;
    // "stall-0.5" becomes llround(500.0), 500 ms.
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
    for (const Flag &candidate : knownFlags) {
        if (candidate.name == name) {
            // std::visit hands over the pointer with its own type, so overload resolution picks
            // the matching valueOf and the result fits the member.
            std::visit([&](auto member) { plan.*member = valueOf(member, flag, value); }, candidate.member);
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
    // The search starts after "x_". So "x_cut-10_loop__abc" splits into flags "cut-10_loop" and
    // video id "abc", while "x__abc" finds no "__" and throws.
    const auto end = id.find(flagsEnd, faultPrefix.size());
    if (end == std::string_view::npos)
        throw std::invalid_argument("fault id '" + std::string(id) + "' lacks the '__' before the video id");
    plan.videoId = id.substr(end + flagsEnd.size());
    std::string_view flags = id.substr(faultPrefix.size(), end - faultPrefix.size());
    while (!flags.empty()) {
        const auto separator = flags.find('_');
        // An empty piece, as in "x__loop__abc" whose flags are "_loop", matches no name and throws
        // as unknown.
        applyFlag(flags.substr(0, separator), plan);
        // The last piece ends the loop explicitly: npos + 1 wraps to 0, and substr(0) would repeat
        // the piece forever.
        flags = separator == std::string_view::npos ? std::string_view() : flags.substr(separator + 1);
    }
    return plan;
}
