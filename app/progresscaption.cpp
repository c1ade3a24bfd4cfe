/*
 * Chooses between a percentage caption when the total is known and a received-size caption when it
 * is not.
 */
#include "app/progresscaption.h"

#include "app/messages_window.h"
#include "texts/messages.h"

QString progressCaption(qint64 received, qint64 total)
{
    // A total of 0 shows as 100% without dividing by it.
    if (total >= 0)
        return messages::percentCaption(total == 0 ? 100 : messages::wholePercent(received, total));
    constexpr qint64 kibibyte = 1024;
    constexpr qint64 mebibyte = 1024 * kibibyte;
    // Negative counts are clamped to 0. Units are truncated, e.g. 90,000,000 bytes give 85 MiB.
    const qint64 bytes = qMax<qint64>(received, 0);
    if (bytes < mebibyte)
        return messages::receivedCaption(bytes / kibibyte, false);
    return messages::receivedCaption(bytes / mebibyte, true);
}
