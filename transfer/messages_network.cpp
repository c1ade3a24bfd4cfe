/*
 * Builds the English texts for network failures: HTTP statuses, timeouts, connection, TLS and
 * proxy errors, broken or unexpected answers, and bad header options. Texts that name a hop or a
 * detail insert it as given, while texts that show an address or a redirection target first pass
 * it through withoutCredentials. The local serverSent helper adds the prefix "The server sent",
 * and httpStatus is reused for a redirection that has no Location. The two networkUnavailable
 * overloads share one base text; the second adds a detail after a colon.
 */
#include "transfer/messages_network.h"

#include "transfer/addressdisplay.h"
#include "transfer/messages.h"

using namespace Qt::StringLiterals;

namespace messages {

namespace {

QString serverSent(const QString &what)
{
    return u"The server sent "_s + what;
}

QString timeoutText(std::chrono::milliseconds timeout)
{
    // Below one second the timeout shows as whole milliseconds, so 250 ms gives "250 ms".
    if (timeout < std::chrono::seconds(1))
        return u"%1 ms"_s.arg(timeout.count());
    // Otherwise it shows as decimal seconds: 1500 ms gives "1.5 s", and 2000 ms gives "2 s"
    // because QString::number prints no trailing zeros.
    return u"%1 s"_s.arg(QString::number(double(timeout.count()) / 1000.0));
}

} // namespace

QString httpStatus(int status, const QString &reason)
{
    // An empty reason leaves out the trailing part: (404, "") gives "HTTP 404", and (404, "Not
    // Found") gives "HTTP 404 Not Found".
    return reason.isEmpty() ? u"HTTP %1"_s.arg(status) : u"HTTP %1 %2"_s.arg(status).arg(reason);
}

QString timedOut(std::chrono::milliseconds timeout)
{
    return u"Timed out after "_s + timeoutText(timeout);
}

QString tooSlow(qint64 bytesPerSecond, std::chrono::milliseconds timeout)
{
    // The rate goes through byteSize and gets "/s" appended, followed by the timeout in the same
    // form as timedOut uses.
    return u"Slower than %1/s for %2"_s.arg(byteSize(double(bytesPerSecond)), timeoutText(timeout));
}

QString connectionRefused(const QString &hop)
{
    return u"Connection refused (%1)"_s.arg(hop);
}

QString connectionFailed(const QString &hop, const QString &cause)
{
    return u"Cannot connect (%1): %2"_s.arg(hop, cause);
}

QString serverClosedConnection()
{
    return u"The server closed the connection"_s;
}

QString hostNotFound(const QString &hop)
{
    return u"Host not found (%1)"_s.arg(hop);
}

QString secureConnectionFailed(const QString &hop, const QString &detail)
{
    return u"Secure connection failed (%1): %2"_s.arg(hop, detail);
}

QString certificateNotTrusted(const QString &hop, const QString &detail)
{
    return u"The server's certificate is not trusted (%1): %2"_s.arg(hop, detail);
}

QString transferFailed(const QString &hop, const QString &detail)
{
    return u"Transfer failed (%1): %2"_s.arg(hop, detail);
}

QString noHttpResponse(const QString &address)
{
    return u"No HTTP response from %1"_s.arg(withoutCredentials(address));
}

QString unsupportedAddress(const QString &address)
{
    return u"Unsupported address: %1"_s.arg(withoutCredentials(address));
}

QString tooManyRedirections(int limit)
{
    return u"Too many redirections (more than %1)"_s.arg(limit);
}

QString unsafeRedirection(const QString &target)
{
    return u"Refused an unsafe redirection to %1"_s.arg(withoutCredentials(target));
}

QString unsupportedRedirection(const QString &target)
{
    return u"Refused a redirection to an unsupported address: %1"_s.arg(withoutCredentials(target));
}

QString redirectionWithoutTarget(int status, const QString &reason)
{
    return httpStatus(status, reason) + u" without a Location to follow"_s;
}

QString invalidContentLength(const QString &value)
{
    const QString cause = serverSent(u"an invalid Content-Length"_s);
    // An empty value gives the cause alone, with no dangling colon.
    return value.isEmpty() ? cause : cause + u": "_s + value;
}

QString bodyCutShort(qint64 received, qint64 expected)
{
    // Two chained arg calls fill in the received count first and then the expected count.
    return u"The server closed the connection before the whole video arrived (%1 of %2 bytes)"_s.arg(received)
        .arg(expected);
}

QString chunkedBodyCutShort(qint64 received)
{
    return u"The server closed the connection before the whole video arrived (%1 bytes, the end "
           "never came)"_s.arg(received);
}

QString malformedChunkedBody()
{
    return serverSent(u"a malformed chunked body"_s);
}

QString tooManyHeaders()
{
    return serverSent(u"too many headers"_s);
}

QString headerLineTooLong()
{
    return serverSent(u"a header line too long"_s);
}

QString malformedAnswer(const QString &detail)
{
    return serverSent(u"a malformed answer: "_s + detail);
}

QString connectionReset()
{
    return u"The server reset the connection"_s;
}

QString connectionBroken(const QString &cause)
{
    return u"The connection broke: %1"_s.arg(cause);
}

QString unaskedEncoding(const QString &encoding)
{
    return serverSent(u"the video in an encoding that was not asked for: "_s + encoding);
}

QString unaskedPart()
{
    return serverSent(u"a part of the video that was not asked for"_s);
}

QString otherPart()
{
    return serverSent(u"another part of the video than the one asked for"_s);
}

QString emptyAnswer()
{
    return u"The service sent an empty answer"_s;
}

QString networkUnavailable()
{
    return u"The network library could not start the request"_s;
}

QString networkUnavailable(const QString &detail)
{
    return networkUnavailable() + u": "_s + detail;
}

QString proxyUnreachable(const QString &proxyHop, const QString &cause)
{
    return u"Proxy not reachable (%1): %2"_s.arg(proxyHop, cause);
}

QString proxyNotFound(const QString &proxyHop)
{
    return u"Proxy host not found (%1)"_s.arg(proxyHop);
}

QString proxyFailed(const QString &proxyHop, const QString &detail)
{
    return u"Proxy failed (%1): %2"_s.arg(proxyHop, detail);
}

QString proxyClosedConnection(const QString &proxyHop)
{
    return u"The proxy closed the connection (%1)"_s.arg(proxyHop);
}

QString proxyRefusedTunnel(const QString &proxyHop, int status)
{
    // The status is turned into text first, so that one arg call fills both placeholders: the
    // number goes to %1 and the hop to %2.
    return u"Proxy refused the connection with HTTP %1 (%2)"_s.arg(QString::number(status), proxyHop);
}

QString notProxyAddress()
{
    return u"Not a proxy address"_s;
}

QString unsupportedProxyScheme(const QString &scheme)
{
    // The four accepted schemes are listed in the text itself, after the scheme that was given.
    return u"Unsupported proxy scheme '%1' (http, https, socks5 or socks5h)"_s.arg(scheme);
}

QString badSetting(const QString &name, const QString &cause)
{
    // The setting's name comes first, then its cause after a colon.
    return name + u": "_s + cause;
}

QString webPageInsteadOfVideo()
{
    return u"The service sent a web page instead of the video"_s;
}

QString badHeaderText(const QString &option)
{
    // The option's name fills %1, so one text serves every option whose value becomes header text.
    return u"%1 may hold no line break, NUL or other control character"_s.arg(option);
}

QString notHeaderLine(const QString &given)
{
    // The option name --add-header is fixed in this text, and the given text is quoted as it was
    // typed.
    return u"--add-header needs a header line, as in 'X-Name: value', not '%1'"_s.arg(given);
}

QString reservedHeader(const QString &name)
{
    return u"--add-header cannot set %1, which the program sends itself"_s.arg(name);
}

} // namespace messages
