/*
 * Checks, for a fuzzer, that the /v/ page address and the get_video address built from a service
 * address and given values keep the service's scheme, host, port and path, and carry each value so
 * that a server decoding %XX escapes receives exactly its bytes. Each check first tests the raw
 * text against the expected prefix and allowed characters. It then parses the text with QUrl in
 * strict mode and compares the fully encoded path and query. Last, for values Qt can decode back
 * whole, it compares Qt's own decoding. Every broken property goes to require() or fail() with the
 * fields in `shown`.
 */
#include "fuzz/addresschecks.h"

#include "fuzz/fuzzsupport.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace fuzz {

namespace {

// The picks cover http and https, a port or none, an IPv6 host, and a base path with and without a
// trailing slash; serviceAddress takes the pick modulo these 8, so pick 9 gives the second.
constexpr std::array services{
    "http://127.0.0.1:8080",  "http://127.0.0.1:8080/",       "https://video.example",
    "https://video.example/", "http://video.example:81/base", "https://video.example:8443/base/",
    "http://[::1]:8080",      "https://video.example/a/b/",
};

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// What a server makes of a value in address form: each valid %XX is one byte; anything else, a
// stray "%" too, stands for itself. Values are taken in this form, so this is also what they mean.
QByteArray serverBytes(const QByteArray &text)
{
    // Example: "a%41%g1%" gives "aA%g1%": %41 becomes the one byte 'A', while "%g" is not an
    // escape and the final "%" has no two characters after it.
    QByteArray bytes;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size() && isHexDigit(text[at + 1]) && isHexDigit(text[at + 2])) {
            bytes.append(char(text.mid(at + 1, 2).toInt(nullptr, 16)));
            at += 2;
        } else {
            bytes.append(text[at]);
        }
    }
    return bytes;
}

// RFC 3986 unreserved characters and valid escapes, plus `alsoRaw`.
bool onlyAddressCharacters(const QString &text, std::string_view alsoRaw)
{
    // Uses the same escape rule as serverBytes. alsoRaw is consulted only below 0x80, so any
    // non-ASCII character fails: "a%2F" passes, "a/" fails unless '/' is in alsoRaw.
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        const bool unreserved = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                                (c >= u'0' && c <= u'9') ||
                                std::u16string_view(u"-._~").find(c) != std::u16string_view::npos;
        if (unreserved || (c < 0x80 && alsoRaw.find(char(c)) != std::string_view::npos))
            continue;
        if (c == u'%' && at + 2 < text.size() && isHexDigit(text[at + 1].unicode()) &&
            isHexDigit(text[at + 2].unicode())) {
            at += 2;
            continue;
        }
        return false;
    }
    return true;
}

// Text that QUrl's decoding must give back whole: no escapes of its own, valid UTF-16 and no
// noncharacters (U+FFFF and the like), which Qt decodes into U+FFFD though their bytes arrive intact.
bool isPlainText(const QString &value)
{
    // A raw '%' is refused, since Qt's decoding would read it as the start of an escape and so
    // could not give the value back unchanged.
    if (value.contains(u'%') || !value.isValidUtf16())
        return false;
    const QList<uint> codePoints = value.toUcs4();
    return std::none_of(codePoints.begin(), codePoints.end(),
                        [](uint c) { return QChar::isNonCharacter(c); });
}

QString withoutOneTrailingSlash(const QString &text)
{
    return text.endsWith(u'/') ? text.left(text.size() - 1) : text;
}

void checkOnServiceHost(const QUrl &base, const QUrl &url, const QString &address)
{
    if (!url.isValid())
        fail("the address is a valid URL", {{"address", address}, {"error", url.errorString()}});
    // The service is parsed the same way as the address, so a service without a port gives -1 on
    // both sides and still matches.
    require(url.scheme() == base.scheme() && url.host() == base.host() && url.port() == base.port() &&
                url.userInfo().isEmpty(),
            "the address stays on the service's scheme, host and port", {{"address", address}});
    require(!url.hasFragment(), "the address has no fragment", {{"address", address}});
}

} // namespace

QString serviceAddress(std::uint8_t pick)
{
    return QString::fromLatin1(services[pick % services.size()]);
}

void checkVideoPageAddress(const QString &service, const QString &videoId, const QString &address)
{
    const Shown shown{{"service", service}, {"id", videoId}, {"address", address}};
    const QString prefix = withoutOneTrailingSlash(service) + "/v/"_L1;
    // Sub-delimiters, ':' and '@' may stand raw in a path segment, but '/', '?' and '#' may not,
    // so everything after the prefix has to be a single segment.
    require(address.startsWith(prefix) && onlyAddressCharacters(address.mid(prefix.size()), "!$&'()*+,;=:@"),
            "the /v/ address is the service's with one encoded segment appended", shown);

    const QUrl base(service, QUrl::StrictMode);
    const QUrl url(address, QUrl::StrictMode);
    checkOnServiceHost(base, url, address);
    require(!url.hasQuery(), "the /v/ address has no query", shown);

    // Checked as sent: QUrl turns escapes of unreserved characters back into the characters.
    const QString sentPath = url.path(QUrl::FullyEncoded);
    const QString pathPrefix = withoutOneTrailingSlash(base.path(QUrl::FullyEncoded)) + "/v/"_L1;
    const QString segment = sentPath.mid(pathPrefix.size());
    require(sentPath.startsWith(pathPrefix) && !segment.contains(u'/'),
            "the /v/ path is the service's path with exactly one segment after /v/", shown);
    // The fully encoded path is ASCII, so toLatin1 loses nothing here.
    const QByteArray received = serverBytes(segment.toLatin1());
    require(received != "." && received != "..", "the segment never reads as this or the parent folder",
            shown);

    // The id is read the way a server reads it, so an id of "%2E" counts as "." too. A dots-only
    // id must arrive with one "%2E" per dot after decoding: for ".." the segment is "%252E%252E",
    // which a server reads as "%2E%2E".
    const QByteArray given = serverBytes(videoId.toUtf8());
    if (given == "." || given == "..")
        require(received == QByteArray("%2E").repeated(given.size()), "a dots-only id arrives still escaped",
                shown);
    else
        require(received == given, "the segment decodes to the id", shown);

    // Dots-only ids are left out here, because for them Qt decodes the segment into the
    // still-escaped "%2E" form and not into the id.
    if (isPlainText(videoId) && given != "." && given != "..")
        require(url.path(QUrl::FullyDecoded) ==
                    withoutOneTrailingSlash(base.path(QUrl::FullyDecoded)) + "/v/"_L1 + videoId,
                "Qt decodes the segment back into the id", shown);
}

void checkVideoFileAddress(const QString &service, const QString &videoId, const QString &token,
                           const QString &address)
{
    const Shown shown{{"service", service}, {"id", videoId}, {"token", token}, {"address", address}};
    // The prefix already holds "video_id=", so values[0] is the encoded id and values[1] must be
    // "t=" followed by the encoded token.
    const QString prefix = withoutOneTrailingSlash(service) + "/get_video?video_id="_L1;
    const QList<QString> values = address.mid(prefix.size()).split(u'&');
    // Unlike the path segment, a query value may hold '/' and '?' raw, but never '&', '=' or '#',
    // so splitting on '&' must give exactly two pieces.
    constexpr std::string_view rawInValue = "!$'()*+,;:@/?";
    require(address.startsWith(prefix) && values.size() == 2 &&
                onlyAddressCharacters(values[0], rawInValue) && values[1].startsWith("t="_L1) &&
                onlyAddressCharacters(values[1].mid(2), rawInValue),
            "the request address is the service's with video_id and t appended, each value encoded", shown);

    const QUrl base(service, QUrl::StrictMode);
    const QUrl url(address, QUrl::StrictMode);
    checkOnServiceHost(base, url, address);
    require(url.path(QUrl::FullyEncoded) ==
                withoutOneTrailingSlash(base.path(QUrl::FullyEncoded)) + "/get_video"_L1,
            "the request path is /get_video under the service's path", shown);

    const QList<QString> parameters = url.query(QUrl::FullyEncoded).split(u'&');
    require(parameters.size() == 2 && parameters[0].startsWith("video_id="_L1) &&
                parameters[1].startsWith("t="_L1),
            "the query holds exactly video_id and t, in this order", shown);
    // 9 is the length of "video_id=" and 2 that of "t=".
    const QString sentId = parameters[0].mid(9);
    const QString sentToken = parameters[1].mid(2);
    require(!sentId.contains(u'=') && !sentToken.contains(u'='), "no value holds a raw =", shown);
    require(serverBytes(sentId.toLatin1()) == serverBytes(videoId.toUtf8()), "video_id decodes to the id",
            shown);
    require(serverBytes(sentToken.toLatin1()) == serverBytes(token.toUtf8()), "t decodes to the token",
            shown);

    // QUrlQuery gives the values as Qt reads them; this is compared only when isPlainText says the
    // decoding can give the value back whole.
    const QUrlQuery query(url);
    if (isPlainText(videoId))
        require(query.queryItemValue(u"video_id"_s, QUrl::FullyDecoded) == videoId,
                "Qt decodes video_id back into the id", shown);
    if (isPlainText(token))
        require(query.queryItemValue(u"t"_s, QUrl::FullyDecoded) == token, "Qt decodes t back into the token",
                shown);
}

} // namespace fuzz
