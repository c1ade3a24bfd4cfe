#include "resolve/watchaddress.h"

#include "resolve/addresssafety.h"
#include "resolve/markedvalue.h"
#include "texts/messages.h"

using namespace Qt::Literals::StringLiterals;

bool WatchAddress::accepted() const
{
    return refusal.isEmpty();
}

WatchAddress parseWatchAddress(const QString &boxText)
{
    // A pasted address often brings a space or a line break along; none belongs to an address.
    const QString text = boxText.trimmed();
    if (text.isEmpty())
        return {messages::enterAddress(), {}};
    // Shorter texts are compared whole, so they can never match.
    if (text.left(4).toUpper() != "HTTP"_L1)
        return {messages::notHttp(), {}};
    std::optional<QString> id = valueAfterMarker(text, u"watch?v=");
    if (!id)
        return {messages::noVideo(), {}};
    return {{}, std::move(*id)};
}

QString videoPageAddress(const QString &service, const QString &videoId)
{
    QString segment = encodeAddressPart(videoId, "/?"_L1);
    // QUrl decodes "%2E" back into ".", so a segment of dots alone keeps its dots encoded twice:
    // sent as "." or "..", it would name this folder or its parent in place of the id.
    const QByteArray decoded = QByteArray::fromPercentEncoding(segment.toLatin1());
    if (decoded == "." || decoded == "..")
        segment = u"%252E"_s.repeated(decoded.size());
    return withoutTrailingSlash(service) + "/v/"_L1 + segment;
}
