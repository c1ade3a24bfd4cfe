/*
 * Derives the strings that a video's answers carry as ETag and Last-Modified from the file's size
 * and modification time. It also formats time points as HTTP dates in GMT, independent of the
 * locale.
 */
#include "service/validators.h"

#include <array>
#include <cstdio>

Validators validatorsOf(std::uint64_t size, std::chrono::system_clock::time_point modified)
{
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
    char etag[48];
    // Both numbers are written in hex, so a 1000-byte file gives "3e8-" followed by its time in
    // nanoseconds; a change in either number gives a new tag.
    std::snprintf(etag, sizeof etag, "\"%llx-%llx\"", static_cast<unsigned long long>(size),
                  static_cast<unsigned long long>(nanoseconds));
    return {etag, httpDate(modified)};
}

std::string httpDate(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    // Written out by hand: strftime's names follow the locale, HTTP's never do.
    static constexpr std::array<const char *, 7> weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char *, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto day = floor<days>(time);
    const year_month_day date(day);
    // Time of day in whole seconds, the fraction dropped, since HTTP dates carry no finer unit.
    const hh_mm_ss clock(floor<seconds>(time - day));
    char text[32];
    std::snprintf(
        text, sizeof text, "%s, %02u %s %04d %02lld:%02lld:%02lld GMT", weekdays[weekday(day).c_encoding()],
        unsigned(date.day()), months[unsigned(date.month()) - 1], int(date.year()),
        static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()),
        static_cast<long long>(clock.seconds().count()));
    return text;
}
