#include "net/requestheaders.h"

#include "texts/messages.h"

#include <QUrl>

#include <algorithm>

namespace Net {

using namespace Qt::StringLiterals;

namespace {

// Headers whose values the transfer itself depends on.
const QStringList reservedNames{u"Range"_s, u"If-Range"_s, u"Accept-Encoding"_s, u"Host"_s};

bool isTokenCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           u"!#$%&'*+-.^_`|~"_s.contains(c);
}

// A tab is the one control character a header value may hold.
bool holdsControl(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c != u'\t' && (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                              c == QChar::ParagraphSeparator);
    });
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == u"https"_s ? 443 : 80) == b.port(b.scheme() == u"https"_s ? 443 : 80);
}

} // namespace

QByteArray defaultUserAgent()
{
    return "Vantrel/" VANTREL_VERSION;
}

QList<QByteArray> RequestHeaders::addedFor(const QUrl &hop, const QUrl &first) const
{
    return sameOrigin(hop, first) ? added : QList<QByteArray>();
}

QList<QByteArray> RequestHeaders::shownFor(const QUrl &hop, const QUrl &first) const
{
    QList<QByteArray> shown;
    if (userAgent != defaultUserAgent())
        shown << "User-Agent: " + userAgent;
    // curl's form of an empty value, "Name;", is shown as it goes out.
    for (const QByteArray &line : addedFor(hop, first))
        shown << (line.contains(':') ? line : line.chopped(1) + ':');
    return shown;
}

std::optional<QByteArray> readUserAgent(const QString &given, QString *error)
{
    if (holdsControl(given)) {
        *error = messages::badHeaderText(u"--user-agent"_s);
        return std::nullopt;
    }
    return given.toUtf8();
}

std::optional<QByteArray> readAddedHeader(const QString &given, QString *error)
{
    if (holdsControl(given)) {
        *error = messages::badHeaderText(u"--add-header"_s);
        return std::nullopt;
    }
    const qsizetype colon = given.indexOf(u':');
    const QStringView name = QStringView(given).first(std::max<qsizetype>(colon, 0));
    if (colon <= 0 || !std::all_of(name.cbegin(), name.cend(), isTokenCharacter)) {
        *error = messages::notHeaderLine(given);
        return std::nullopt;
    }
    const QString value = given.sliced(colon + 1).trimmed();
    for (const QString &reserved : reservedNames) {
        if (name.compare(reserved, Qt::CaseInsensitive) == 0) {
            *error = messages::reservedHeader(reserved);
            return std::nullopt;
        }
    }
    // curl reads "Name:" as "send no such header"; "Name;" is its way of sending one with no value.
    if (value.isEmpty())
        return name.toUtf8() + ';';
    return name.toUtf8() + ": " + value.toUtf8();
}

} // namespace Net
