#include "transfer/messages.h"

#include "transfer/addressdisplay.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace messages {

QString quotedPath(const QString &path)
{
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

QString enterAddress()
{
    return u"Please enter the URL of youtube video"_s;
}

QString notHttp()
{
    return u"URL must be based on HTTP Socket"_s;
}

QString noVideo()
{
    return u"Can not get the video file from this URL"_s;
}

QString noVideo(const QString &cause)
{
    return noVideo() + u" ("_s + cause + u')';
}

QString downloadFailed(const QString &cause)
{
    return u"Could not download the video file: "_s + cause;
}

QString unsupportedService(const QString &given, ServiceFault fault)
{
    const auto reason = [fault] {
        switch (fault) {
        case ServiceFault::NotHttp:
            return u"only http and https are accepted"_s;
        case ServiceFault::NoHost:
            return u"it names no valid host"_s;
        case ServiceFault::Extras:
            break;
        }
        return u"it may hold neither user details, a query nor a fragment"_s;
    };
    return u"Unsupported service address \"%1\": %2"_s.arg(withoutCredentials(given), reason());
}

QString notWatchAddress()
{
    return u"not a watch address (expected http(s)://HOST/watch?v=ID or an id)"_s;
}

QString idWithSpaceOrControl()
{
    return u"the video id in this address holds a space or a control character, which no id has"_s;
}

QString replacedByForcing()
{
    return u"; --force-overwrites replaces it"_s;
}

QString partKept(qint64 bytes, const QString &partPath)
{
    return u"kept %1 in %2; run again to continue"_s.arg(byteSize(double(bytes)), partPath);
}

QString failedAfterStandardOutput(const QString &cause, qint64 written)
{
    return u"%1; not tried again, as %2 had gone to standard output"_s.arg(cause, byteSize(double(written)));
}

QString startingOver(const QString &refusal)
{
    return refusal + u"; starting over"_s;
}

QString partWithoutDetails(const QString &partPath)
{
    return u"%1 has no details of a download to continue and is left as it is"_s.arg(quotedPath(partPath));
}

QString resuming(const QString &videoId, qint64 kept, qint64 total, const QString &partPath)
{
    return u"%1: resuming at %2% (%3 kept in %4)"_s.arg(videoId)
        .arg(wholePercent(kept, total))
        .arg(byteSize(double(kept)), quotedPath(partPath));
}

QString retrying(const QString &cause, std::chrono::milliseconds pause)
{
    return cause + u"; trying again in %1 s"_s.arg(double(pause.count()) / 1000.0, 0, 'f', 1);
}

int wholePercent(qint64 part, qint64 whole)
{
    return whole > 0 ? int(std::clamp<qint64>(part, 0, whole) * 100 / whole) : 0;
}

QString byteSize(double bytes)
{
    static const char *const units[] = {"B", "KiB", "MiB", "GiB", "TiB"};
    int unit = 0;
    while (bytes >= 1024 && unit < 4) {
        bytes /= 1024;
        ++unit;
    }
    if (unit == 0)
        return u"%1 B"_s.arg(static_cast<qint64>(bytes));
    // Three figures at most: a tenth of a hundred units says nothing a reader needs.
    return u"%1 %2"_s.arg(bytes, 0, 'f', bytes >= 99.95 ? 0 : 1).arg(QLatin1StringView(units[unit]));
}

} // namespace messages
