// The network layer's causes, in the catalogue's context "NetworkCauses".
#include "texts/messages_network.h"

#include "texts/addressdisplay.h"
#include "texts/messages.h"
#include "texts/translation.h"

using namespace Qt::StringLiterals;

namespace messages {

namespace {

// As the time-out was given: "60 s", "1.5 s", "300 ms".
QString timeoutText(std::chrono::milliseconds timeout)
{
    // Under one second the time-out is shown in milliseconds, else in seconds with any fraction
    // kept: 300 ms gives "300 ms", 1500 ms gives "1.5 s" and 60000 ms gives "60 s". The units come
    // from the catalogue, so a language may write its own.
    if (timeout < std::chrono::seconds(1))
        return translation::translate("NetworkCauses", "%1 ms").arg(timeout.count());
    return translation::translate("NetworkCauses", "%1 s")
        .arg(QString::number(double(timeout.count()) / 1000.0));
}

} // namespace

// Not looked up in the catalogue, since the status line reads the same in every language. An empty
// reason drops the space as well: 404 with "Not Found" gives "HTTP 404 Not Found", 404 with none
// gives "HTTP 404".
QString httpStatus(int status, const QString &reason)
{
    return reason.isEmpty() ? u"HTTP %1"_s.arg(status) : u"HTTP %1 %2"_s.arg(status).arg(reason);
}

QString timedOut(std::chrono::milliseconds timeout)
{
    return translation::translate("NetworkCauses", "Timed out after %1").arg(timeoutText(timeout));
}

QString tooSlow(qint64 bytesPerSecond, std::chrono::milliseconds timeout)
{
    // The rate goes through byteSize() and the time through timeoutText(), and both places are
    // filled by one arg() call.
    return translation::translate("NetworkCauses", "Slower than %1/s for %2")
        .arg(byteSize(double(bytesPerSecond)), timeoutText(timeout));
}

QString connectionRefused(const QString &hop)
{
    return translation::translate("NetworkCauses", "Connection refused (%1)").arg(hop);
}

QString connectionFailed(const QString &hop, const QString &cause)
{
    // Both places are filled in one pass by one arg() call with two strings, so a percent sign
    // inside the hop or the cause is never taken for a further place-holder.
    return translation::translate("NetworkCauses", "Cannot connect (%1): %2").arg(hop, cause);
}

QString serverClosedConnection()
{
    return translation::translate("NetworkCauses", "The server closed the connection");
}

QString hostNotFound(const QString &hop)
{
    return translation::translate("NetworkCauses", "Host not found (%1)").arg(hop);
}

QString secureConnectionFailed(const QString &hop, const QString &detail)
{
    return translation::translate("NetworkCauses", "Secure connection failed (%1): %2").arg(hop, detail);
}

QString certificateNotTrusted(const QString &hop, const QString &detail)
{
    return translation::translate("NetworkCauses", "The server's certificate is not trusted (%1): %2")
        .arg(hop, detail);
}

QString transferFailed(const QString &hop, const QString &detail)
{
    return translation::translate("NetworkCauses", "Transfer failed (%1): %2").arg(hop, detail);
}

QString noHttpResponse(const QString &address)
{
    return translation::translate("NetworkCauses", "No HTTP response from %1")
        .arg(withoutCredentials(address));
}

QString unsupportedAddress(const QString &address)
{
    return translation::translate("NetworkCauses", "Unsupported address: %1")
        .arg(withoutCredentials(address));
}

QString tooManyRedirections(int limit)
{
    return translation::translate("NetworkCauses", "Too many redirections (more than %1)").arg(limit);
}

QString unsafeRedirection(const QString &target)
{
    return translation::translate("NetworkCauses", "Refused an unsafe redirection to %1")
        .arg(withoutCredentials(target));
}

QString unsupportedRedirection(const QString &target)
{
    return translation::translate("NetworkCauses", "Refused a redirection to an unsupported address: %1")
        .arg(withoutCredentials(target));
}

QString redirectionWithoutTarget(int status, const QString &reason)
{
    // The status is written as httpStatus() writes it, so 302 with "Found" gives "HTTP 302 Found
    // without a Location to follow".
    return translation::translate("NetworkCauses", "%1 without a Location to follow")
        .arg(httpStatus(status, reason));
}

QString invalidContentLength(const QString &value)
{
    // Two texts rather than an empty place: an empty value would leave a colon with nothing after
    // it.
    return value.isEmpty()
               ? translation::translate("NetworkCauses", "The server sent an invalid Content-Length")
               : translation::translate("NetworkCauses", "The server sent an invalid Content-Length: %1")
                     .arg(value);
}

QString bodyCutShort(qint64 received, qint64 expected)
{
    // translate() puts `expected` in place of %n, and lets it pick the plural form, before arg()
    // fills %1 with `received`: 500 of 1000 gives "(500 of 1000 bytes)". A count past the range of
    // int still picks a form, since translate() takes a qint64.
    return translation::translate(
               "NetworkCauses",
               "The server closed the connection before the whole video arrived (%1 of %n bytes)", nullptr,
               expected)
        .arg(received);
}

QString chunkedBodyCutShort(qint64 received)
{
    // The one count both picks the plural form and is the number shown.
    return translation::translate(
        "NetworkCauses",
        "The server closed the connection before the whole video arrived (%n bytes, the end never came)",
        nullptr, received);
}

QString malformedChunkedBody()
{
    return translation::translate("NetworkCauses", "The server sent a malformed chunked body");
}

QString tooManyHeaders()
{
    return translation::translate("NetworkCauses", "The server sent too many headers");
}

QString headerLineTooLong()
{
    return translation::translate("NetworkCauses", "The server sent a header line too long");
}

QString malformedAnswer(const QString &detail)
{
    return translation::translate("NetworkCauses", "The server sent a malformed answer: %1").arg(detail);
}

QString connectionReset()
{
    return translation::translate("NetworkCauses", "The server reset the connection");
}

QString connectionBroken(const QString &cause)
{
    return translation::translate("NetworkCauses", "The connection broke: %1").arg(cause);
}

QString unaskedEncoding(const QString &encoding)
{
    return translation::translate("NetworkCauses",
                                  "The server sent the video in an encoding that was not asked for: %1")
        .arg(encoding);
}

QString unaskedPart()
{
    return translation::translate("NetworkCauses",
                                  "The server sent a part of the video that was not asked for");
}

QString otherPart()
{
    return translation::translate("NetworkCauses",
                                  "The server sent another part of the video than the one asked for");
}

QString rangeAnsweredWhole()
{
    return translation::translate("NetworkCauses",
                                  "The server sent the whole video in answer to a request for a part of it");
}

QString fewerConnections(const QString &cause, int left)
{
    // `left` picks the plural form and replaces %n inside translate(); the cause fills %1
    // afterwards, so a cause holding "%n" is left as it is.
    return translation::translate("NetworkCauses", "A further connection failed (%1); going on with %n",
                                  nullptr, left)
        .arg(cause);
}

QString emptyAnswer()
{
    return translation::translate("NetworkCauses", "The service sent an empty answer");
}

QString networkUnavailable()
{
    return translation::translate("NetworkCauses", "The network library could not start the request");
}

QString networkUnavailable(const QString &detail)
{
    // Same as the overload without a detail, with the library's own words added after a colon.
    return translation::translate("NetworkCauses", "The network library could not start the request: %1")
        .arg(detail);
}

QString proxyUnreachable(const QString &proxyHop, const QString &cause)
{
    return translation::translate("NetworkCauses", "Proxy not reachable (%1): %2").arg(proxyHop, cause);
}

QString proxyNotFound(const QString &proxyHop)
{
    return translation::translate("NetworkCauses", "Proxy host not found (%1)").arg(proxyHop);
}

QString proxyFailed(const QString &proxyHop, const QString &detail)
{
    return translation::translate("NetworkCauses", "Proxy failed (%1): %2").arg(proxyHop, detail);
}

QString proxyClosedConnection(const QString &proxyHop)
{
    return translation::translate("NetworkCauses", "The proxy closed the connection (%1)").arg(proxyHop);
}

QString proxyRefusedTunnel(const QString &proxyHop, int status)
{
    // The status is made a string so that one arg() call fills both places: 407 through HOST:PORT
    // gives "Proxy refused the connection with HTTP 407 (HOST:PORT)".
    return translation::translate("NetworkCauses", "Proxy refused the connection with HTTP %1 (%2)")
        .arg(QString::number(status), proxyHop);
}

QString notProxyAddress()
{
    return translation::translate("NetworkCauses", "Not a proxy address");
}

QString unsupportedProxyScheme(const QString &scheme)
{
    return translation::translate("NetworkCauses",
                                  "Unsupported proxy scheme '%1' (http, https, socks5 or socks5h)")
        .arg(scheme);
}

QString badSetting(const QString &name, const QString &cause)
{
    // Not translated: the name is an option or a variable, and only the cause, already translated,
    // carries words.
    return name + u": "_s + cause;
}

QString webPageInsteadOfVideo()
{
    return translation::translate("NetworkCauses", "The service sent a web page instead of the video");
}

QString badHeaderText(const QString &option)
{
    // The option is filled in, so one catalogue entry serves both --user-agent and --add-header.
    return translation::translate("NetworkCauses",
                                  "%1 may hold no line break, NUL or other control character")
        .arg(option);
}

QString notHeaderLine(const QString &given)
{
    // The given text is shown as it was typed, between quotes, so that a missing colon can be
    // seen.
    return translation::translate("NetworkCauses",
                                  "--add-header needs a header line, as in 'X-Name: value', not '%1'")
        .arg(given);
}

QString reservedHeader(const QString &name)
{
    return translation::translate("NetworkCauses",
                                  "--add-header cannot set %1, which the program sends itself")
        .arg(name);
}

QString socketFault(SocketFault fault)
{
    // Each named fault except HostUnreachable returns inside the switch; HostUnreachable breaks
    // out to the text after it, which is also what any value outside the enumeration gets.
    switch (fault) {
    case SocketFault::Refused:
        return translation::translate("NetworkCauses", "Connection refused");
    case SocketFault::Reset:
        return translation::translate("NetworkCauses", "Connection reset by peer");
    case SocketFault::TimedOut:
        return translation::translate("NetworkCauses", "Connection timed out");
    case SocketFault::NetworkUnreachable:
        return translation::translate("NetworkCauses", "Network is unreachable");
    case SocketFault::HostUnreachable:
        break;
    }
    return translation::translate("NetworkCauses", "No route to host");
}

} // namespace messages
