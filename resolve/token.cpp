/*
 * Reads the token after the first "&t=" in the reached address and builds the file request. Both
 * values are encoded with "&" and "=" as extra delimiters, so each stays one parameter.
 */
#include "resolve/token.h"

#include "resolve/addresssafety.h"
#include "resolve/markedvalue.h"

using namespace Qt::Literals::StringLiterals;

std::optional<QString> extractToken(const QString &reportedAddress)
{
    return valueAfterMarker(reportedAddress, u"&t=");
}

QString videoFileAddress(const QString &service, const QString &videoId, const QString &token)
{
    const auto queryDelimiters = "&="_L1;
    return withoutTrailingSlash(service) + "/get_video?video_id="_L1 +
           encodeAddressPart(videoId, queryDelimiters) + "&t="_L1 + encodeAddressPart(token, queryDelimiters);
}
