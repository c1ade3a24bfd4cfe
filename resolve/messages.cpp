/*
 * Builds the fixed English texts shown when a download stops; the forms taking a cause append it,
 * in parentheses or after a colon.
 */
#include "messages.h"

namespace messages {

QString enterAddress()
{
    return QStringLiteral("Please enter the URL of youtube video");
}

QString notHttp()
{
    return QStringLiteral("URL must be based on HTTP Socket");
}

QString noVideo()
{
    return QStringLiteral("Can not get the video file from this URL");
}

QString noVideo(const QString &cause)
{
    return noVideo() + QStringLiteral(" (") + cause + u')';
}

QString downloadFailed(const QString &cause)
{
    return QStringLiteral("Could not download the video file: ") + cause;
}

} // namespace messages
