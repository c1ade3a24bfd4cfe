// The download's own texts, in the catalogue's context "Download", and how every text shows a path,
// a size and a share.
#include "texts/messages.h"

#include "texts/addressdisplay.h"
#include "texts/translation.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace messages {

// Native separators make a Windows path read with backslashes. The quotes mark where a path
// holding spaces begins and ends.
QString quotedPath(const QString &path)
{
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

QString enterAddress()
{
    // The English sentence is the key passed to translation::translate under "Download", so
    // editing it changes which catalogue entry is looked up.
    return translation::translate("Download", "Please enter the URL of youtube video");
}

QString notHttp()
{
    return translation::translate("Download", "URL must be based on HTTP Socket");
}

QString noVideo()
{
    return translation::translate("Download", "Can not get the video file from this URL");
}

QString noVideo(const QString &cause)
{
    return translation::translate("Download", "Can not get the video file from this URL (%1)").arg(cause);
}

QString downloadFailed(const QString &cause)
{
    return translation::translate("Download", "Could not download the video file: %1").arg(cause);
}

QString unsupportedService(const QString &given, ServiceFault fault)
{
    // The lambda picks the reason. Extras breaks out to the shared final return, which also serves
    // any value outside the enum, so every path yields a text.
    const auto reason = [fault] {
        switch (fault) {
        case ServiceFault::NotHttp:
            return translation::translate("Download", "only http and https are accepted");
        case ServiceFault::NoHost:
            return translation::translate("Download", "it names no valid host");
        case ServiceFault::Extras:
            break;
        }
        return translation::translate("Download", "it may hold neither user details, a query nor a fragment");
    };
    // The given address goes through withoutCredentials, so a password typed into it never appears
    // in the message.
    return translation::translate("Download", "Unsupported service address \"%1\": %2")
        .arg(withoutCredentials(given), reason());
}

QString notWatchAddress(const QString &watchAddressForm)
{
    return translation::translate("Download", "not a watch address (expected %1 or an id)")
        .arg(watchAddressForm);
}

QString idWithSpaceOrControl()
{
    return translation::translate(
        "Download", "the video id in this address holds a space or a control character, which no id has");
}

QString replacedByForcing()
{
    return translation::translate("Download", "; --force-overwrites replaces it");
}

QString partKept(qint64 bytes, const QString &partPath)
{
    return translation::translate("Download", "kept %1 in %2; run again to continue")
        .arg(byteSize(double(bytes)), partPath);
}

QString failedAfterStandardOutput(const QString &cause, qint64 written)
{
    return translation::translate("Download", "%1; not tried again, as %2 had gone to standard output")
        .arg(cause, byteSize(double(written)));
}

QString startingOver(const QString &refusal)
{
    return translation::translate("Download", "%1; starting over").arg(refusal);
}

QString partWithoutDetails(const QString &partPath)
{
    return translation::translate("Download",
                                  "%1 has no details of a download to continue and is left as it is")
        .arg(quotedPath(partPath));
}

QString resuming(const QString &videoId, qint64 kept, qint64 total, const QString &partPath)
{
    // The percent comes from wholePercent and is rounded down. Example: 6,000,000 kept of
    // 19,000,000 gives 600,000,000 / 19,000,000, which reads "31%".
    return translation::translate("Download", "%1: resuming at %2% (%3 kept in %4)")
        .arg(videoId, QString::number(wholePercent(kept, total)), byteSize(double(kept)),
             quotedPath(partPath));
}

QString retrying(const QString &cause, std::chrono::milliseconds pause)
{
    // The pause is shown in seconds with one decimal: 1500 ms gives "1.5" and 2000 ms gives "2.0".
    return translation::translate("Download", "%1; trying again in %2 s")
        .arg(cause, QString::number(double(pause.count()) / 1000.0, 'f', 1));
}

int wholePercent(qint64 part, qint64 whole)
{
    // The part is clamped to 0..whole first, so a negative count gives 0 and an overshoot gives
    // 100. A whole of 0 or less gives 0 instead of dividing by zero. Example: 999 of 1000 gives
    // 99.
    return whole > 0 ? int(std::clamp<qint64>(part, 0, whole) * 100 / whole) : 0;
}

QString byteSize(double bytes)
{
    static const char *const units[] = {"B", "KiB", "MiB", "GiB", "TiB"};
    int unit = 0;
    // Divides by 1024 until the value is below 1024 or the unit reaches TiB, the last one. Larger
    // sizes stay in TiB with more figures. Example: 3,250,586 bytes becomes 3174.4 KiB, then 3.1
    // MiB.
    while (bytes >= 1024 && unit < 4) {
        bytes /= 1024;
        ++unit;
    }
    // Bytes are whole, so they print without decimals, as in "59 B". For the other units, 99.95 is
    // where one decimal would round up to "100.0", so from there on no decimal is shown.
    if (unit == 0)
        return u"%1 B"_s.arg(static_cast<qint64>(bytes));
    // Three figures at most: a tenth of a hundred units says nothing a reader needs.
    return u"%1 %2"_s.arg(bytes, 0, 'f', bytes >= 99.95 ? 0 : 1).arg(QLatin1StringView(units[unit]));
}

} // namespace messages
