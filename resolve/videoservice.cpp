#include "resolve/videoservice.h"

#include "resolve/addresssafety.h"
#include "resolve/markedvalue.h"

namespace Resolve {

using namespace Qt::Literals::StringLiterals;

namespace {

// SERVICE/watch?v=ID: the page, then the id's parameter.
QString watchIdMarker()
{
    return u"watch?"_s + VideoService::idParameter + u'=';
}

// The token is the parameter "t" of the address reached, after the id's.
QString tokenMarker()
{
    return u"&t="_s;
}

} // namespace

QString VideoService::watchAddress(const QString &service, const QString &videoId)
{
    return withoutTrailingSlash(service) + u'/' + watchIdMarker() + videoId;
}

QString VideoService::watchAddressForm()
{
    return "http(s)://HOST/"_L1 + watchIdMarker() + "ID"_L1;
}

std::optional<QString> VideoService::idInWatchAddress(const QString &text)
{
    return valueAfterMarker(text, watchIdMarker());
}

QString VideoService::videoPageAddress(const QString &service, const QString &videoId)
{
    QString segment = encodeAddressPart(videoId, "/?"_L1);
    // QUrl decodes "%2E" back into ".", so a segment of dots alone keeps its dots encoded twice:
    // sent as "." or "..", it would name this folder or its parent in place of the id.
    const QByteArray decoded = QByteArray::fromPercentEncoding(segment.toLatin1());
    if (decoded == "." || decoded == "..")
        segment = u"%252E"_s.repeated(decoded.size());
    return withoutTrailingSlash(service) + "/v/"_L1 + segment;
}

std::optional<QString> VideoService::extractToken(const QString &reportedAddress)
{
    return valueAfterMarker(reportedAddress, tokenMarker());
}

QString VideoService::videoFileAddress(const QString &service, const QString &videoId, const QString &token)
{
    const auto queryDelimiters = "&="_L1;
    return withoutTrailingSlash(service) + "/get_video?video_id="_L1 +
           encodeAddressPart(videoId, queryDelimiters) + tokenMarker() +
           encodeAddressPart(token, queryDelimiters);
}

} // namespace Resolve
