#include "net/retrypolicy.h"

#include <QRegularExpression>

#include <algorithm>

namespace Net {

using namespace Qt::StringLiterals;

std::chrono::milliseconds retryPause(std::chrono::milliseconds first, int failedAttempts)
{
    // Sixteen doublings lie far beyond the longest pause; the bound keeps the shift defined.
    const std::chrono::milliseconds doubled = first * (1 << std::clamp(failedAttempts - 1, 0, 16));
    return std::min(doubled, longestRetryPause);
}

bool isPassingStatus(int status)
{
    switch (status) {
    case 408:
    case 429:
    case 500:
    case 502:
    case 503:
    case 504:
        return true;
    default:
        return false;
    }
}

namespace {

const QString weekday = u"(?:Mon|Tue|Wed|Thu|Fri|Sat|Sun)"_s;
const QString longWeekday = u"(?:Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday)"_s;
const QString month = u"(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)"_s;
const QString timeOfDay = u"([0-9]{2}):([0-9]{2}):([0-9]{2})"_s;

// The captures: day, month, year, hour, minute, second; in asctime() form month, day, time, year.
const QRegularExpression fixdate(u"^"_s + weekday + u", ([0-9]{2}) "_s + month + u" ([0-9]{4}) "_s +
                                 timeOfDay + u" GMT$"_s);
const QRegularExpression rfc850date(u"^"_s + longWeekday + u", ([0-9]{2})-"_s + month + u"-([0-9]{2}) "_s +
                                    timeOfDay + u" GMT$"_s);
// asctime() puts the month before the day, which is padded with a space, and the year last.
const QRegularExpression asctimeDate(u"^"_s + weekday + u" "_s + month + u" ( [0-9]|[0-9]{2}) "_s +
                                     timeOfDay + u" ([0-9]{4})$"_s);

int monthNumber(QStringView name)
{
    static const QStringList names{u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s,
                                   u"Jul"_s, u"Aug"_s, u"Sep"_s, u"Oct"_s, u"Nov"_s, u"Dec"_s};
    return int(names.indexOf(name)) + 1;
}

std::optional<QDateTime> dateTime(int year, int monthOfYear, int day, int hour, int minute, int second)
{
    const QDate date(year, monthOfYear, day);
    // A leap second stands for the last second of its minute.
    const QTime time(hour, minute, std::min(second, 59));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

// A two-digit year more than 50 years ahead of `now` stands for the latest past year that ends alike.
int fullYear(int twoDigits, const QDateTime &now)
{
    const int thisYear = now.toUTC().date().year();
    int year = thisYear - thisYear % 100 + twoDigits;
    if (year > thisYear + 50)
        year -= 100;
    return year;
}

std::optional<QDateTime> httpDate(const QString &text, const QDateTime &now)
{
    const auto number = [](const QRegularExpressionMatch &match, int capture) {
        return match.capturedView(capture).trimmed().toInt();
    };
    if (const QRegularExpressionMatch match = fixdate.match(text); match.hasMatch())
        return dateTime(number(match, 3), monthNumber(match.capturedView(2)), number(match, 1),
                        number(match, 4), number(match, 5), number(match, 6));
    if (const QRegularExpressionMatch match = rfc850date.match(text); match.hasMatch())
        return dateTime(fullYear(number(match, 3), now), monthNumber(match.capturedView(2)), number(match, 1),
                        number(match, 4), number(match, 5), number(match, 6));
    if (const QRegularExpressionMatch match = asctimeDate.match(text); match.hasMatch())
        return dateTime(number(match, 6), monthNumber(match.capturedView(1)), number(match, 2),
                        number(match, 3), number(match, 4), number(match, 5));
    return std::nullopt;
}

} // namespace

std::optional<std::chrono::milliseconds> retryAfterPause(const QByteArray &value, const QDateTime &now)
{
    const QString text = QString::fromLatin1(value.trimmed());
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression deltaSeconds(u"^[0-9]+$"_s);
    if (deltaSeconds.match(text).hasMatch()) {
        bool fits = false;
        const qint64 seconds = text.toLongLong(&fits);
        // Digits only: a count too large for a number is beyond the cap as well.
        if (!fits ||
            seconds >= std::chrono::duration_cast<std::chrono::seconds>(longestRetryAfterPause).count())
            return longestRetryAfterPause;
        return std::chrono::seconds(seconds);
    }
    const std::optional<QDateTime> date = httpDate(text, now);
    if (!date)
        return std::nullopt;
    const qint64 milliseconds = now.msecsTo(*date);
    return std::chrono::milliseconds(std::clamp<qint64>(milliseconds, 0, longestRetryAfterPause.count()));
}

} // namespace Net
