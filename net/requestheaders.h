// What every request says of itself (User-Agent), and the header lines the user adds to the requests
// sent to the service (--user-agent, --add-header).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QUrl;

namespace Net {

// "Vantrel/VERSION".
QByteArray defaultUserAgent();

struct RequestHeaders
{
    QByteArray userAgent = defaultUserAgent(); // sent with every request
    QList<QByteArray> added;                   // "Name: value" lines, as readAddedHeader() made them

    // The added lines for a hop to `hop` of a request that began at `first`: only where both have the
    // same scheme, host and port, so that what was meant for the service (a key, a cookie) never goes
    // to a host that a redirection names.
    QList<QByteArray> addedFor(const QUrl &hop, const QUrl &first) const;
    // What -v tells of a hop: the lines above, led by the User-Agent when it is not the default.
    QList<QByteArray> shownFor(const QUrl &hop, const QUrl &first) const;
};

// --user-agent TEXT: the text as sent. Empty, with *error saying why, when it holds a line break, a
// NUL or another control character, which would end the header or add one of the user's own.
std::optional<QByteArray> readUserAgent(const QString &given, QString *error);
// --add-header "Name: value": the line as sent. Empty, with *error saying why, when it is no header
// line (a name of letters, digits and !#$%&'*+-.^_`|~, then ":"), when the value holds a control
// character, or when it names a header the program sends itself to get the video's bytes whole
// (Range, If-Range, Accept-Encoding) or to reach the right host (Host).
std::optional<QByteArray> readAddedHeader(const QString &given, QString *error);

} // namespace Net
