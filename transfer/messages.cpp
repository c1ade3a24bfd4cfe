/*
 * Holds every text a person reads from the transfer code, each built by one function in the
 * messages namespace so that the wording stays in one place. Failed file and folder steps share
 * one pattern through cannot(). Server faults share the "The server sent" prefix through
 * serverSent(). Time-outs are written the way they were given, through timeoutText(). Texts that
 * show an address pass it through withoutCredentials() or quotedPath() before it is shown. A few
 * functions return fragments meant to be joined with others: isSymbolicLink() and its kind give a
 * cause, and partialNotRemoved() gives a tail to append.
 */
#include "transfer/messages.h"

#include "transfer/addressdisplay.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace messages {

namespace {

// "Cannot save the video as "PATH": CAUSE": every failed file or folder step reads alike.
QString cannot(const QString &step, const QString &path, const QString &cause)
{
    // The three values are filled in one arg() call, so a '%' inside a path or cause is never
    // taken for a placeholder. For example, the step "write the video to" with the path "/tmp/x"
    // and the cause "disk full" gives Cannot write the video to "/tmp/x": disk full.
    return u"Cannot %1 %2: %3"_s.arg(step, quotedPath(path), cause);
}

QString serverSent(const QString &what)
{
    return u"The server sent "_s + what;
}

// As the time-out was given: "60 s", "1.5 s", "300 ms".
QString timeoutText(std::chrono::milliseconds timeout)
{
    // Below one second the value stays in milliseconds, so 300 gives "300 ms"; otherwise seconds
    // are printed with no trailing zeros, so 60000 gives "60 s" and 1500 gives "1.5 s".
    if (timeout < std::chrono::seconds(1))
        return u"%1 ms"_s.arg(timeout.count());
    return u"%1 s"_s.arg(QString::number(double(timeout.count()) / 1000.0));
}

} // namespace

QString quotedPath(const QString &path)
{
    // On Windows "C:/Videos/a.mp4" is shown as "C:\Videos\a.mp4", with the quotes added around it.
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

QString enterAddress()
{
    return u"Please enter the URL of youtube video"_s;
}

QString notHttp()
{
    return u"URL must be based on HTTP Socket"_s;
}

QString noVideo()
{
    return u"Can not get the video file from this URL"_s;
}

QString noVideo(const QString &cause)
{
    // Appends the cause in parentheses, for example "... from this URL (HTTP 404)".
    return noVideo() + u" ("_s + cause + u')';
}

QString downloadFailed(const QString &cause)
{
    return u"Could not download the video file: "_s + cause;
}

QString unsupportedService(const QString &given, ServiceFault fault)
{
    // ServiceFault::Extras breaks out of the switch to the last line, which also gives the text
    // for any value outside the enum.
    const auto reason = [fault] {
        switch (fault) {
        case ServiceFault::NotHttp:
            return u"only http and https are accepted"_s;
        case ServiceFault::NoHost:
            return u"it names no valid host"_s;
        case ServiceFault::Extras:
            break;
        }
        return u"it may hold neither user details, a query nor a fragment"_s;
    };
    return u"Unsupported service address \"%1\": %2"_s.arg(withoutCredentials(given), reason());
}

QString httpStatus(int status, const QString &reason)
{
    return reason.isEmpty() ? u"HTTP %1"_s.arg(status) : u"HTTP %1 %2"_s.arg(status).arg(reason);
}

QString timedOut(std::chrono::milliseconds timeout)
{
    return u"Timed out after "_s + timeoutText(timeout);
}

QString tooSlow(qint64 bytesPerSecond, std::chrono::milliseconds timeout)
{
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
    // When the header value is empty, the text stops after "Content-Length" instead of ending in a
    // dangling colon.
    return value.isEmpty() ? cause : cause + u": "_s + value;
}

QString bodyCutShort(qint64 received, qint64 expected)
{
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

QString rangeAnsweredWhole()
{
    return serverSent(u"the whole video in answer to a request for a part of it"_s);
}

QString fewerConnections(const QString &cause, int left)
{
    // The singular wording is chosen for exactly one remaining connection; for example, left == 3
    // gives "going on with 3".
    return left == 1 ? u"A further connection failed (%1); going on with one"_s.arg(cause)
                     : u"A further connection failed (%1); going on with %2"_s.arg(cause).arg(left);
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
    // The status is turned into text first, because this multi-argument arg() form takes strings;
    // %1 gets the status and %2 the proxy hop.
    return u"Proxy refused the connection with HTTP %1 (%2)"_s.arg(QString::number(status), proxyHop);
}

QString notProxyAddress()
{
    return u"Not a proxy address"_s;
}

QString unsupportedProxyScheme(const QString &scheme)
{
    return u"Unsupported proxy scheme '%1' (http, https, socks5 or socks5h)"_s.arg(scheme);
}

QString badSetting(const QString &name, const QString &cause)
{
    return name + u": "_s + cause;
}

QString webPageInsteadOfVideo()
{
    return u"The service sent a web page instead of the video"_s;
}

QString spoolNotCreated(const QString &folder, const QString &cause)
{
    return cannot(u"create a temporary file in"_s, folder, cause);
}

QString spoolNotWritten(const QString &path, const QString &cause)
{
    return cannot(u"write the video to"_s, path, cause);
}

QString spoolNotReadBack(const QString &path, const QString &cause)
{
    return cannot(u"read back the video from"_s, path, cause);
}

QString spoolEndedEarly(const QString &path, qint64 read, qint64 written)
{
    // For example, reading 10 of 20 bytes gives "...: it ended after 10 of 20 bytes".
    return spoolNotReadBack(path, u"it ended after %1 of %2 bytes"_s.arg(read).arg(written));
}

QString notSavedAs(const QString &path, const QString &cause)
{
    return cannot(u"save the video as"_s, path, cause);
}

QString fileFailure(const char *action, const QString &path, const QString &cause)
{
    // The action is a Latin-1 C string, for example "remove", which gives Cannot remove the file
    // "PATH": CAUSE.
    return cannot(QLatin1StringView(action) + u" the file"_s, path, cause);
}

QString folderFailure(const char *action, const QString &path, const QString &cause)
{
    return cannot(QLatin1StringView(action) + u" the folder"_s, path, cause);
}

QString isSymbolicLink()
{
    return u"it is a symbolic link"_s;
}

QString isNoRegularFile()
{
    return u"it is not a regular file"_s;
}

QString isFolder()
{
    return u"it is a folder"_s;
}

QString isEmptyFile()
{
    return u"it is an empty file"_s;
}

QString isAnotherUsersFile()
{
    return u"it belongs to another user"_s;
}

QString isHardLinked()
{
    return u"it has another name too (a hard link)"_s;
}

QString noFileDescriptorFree()
{
    return u"no file descriptor is free"_s;
}

QString amongSystemPrograms(const QString &folder)
{
    return u"The folder "_s + quotedPath(folder) +
           u" would lie among the system's programs and is not created"_s;
}

QString noFreeName(const QString &fileName, const QString &folder)
{
    return u"No free name for %1 in the folder %2"_s.arg(quotedPath(fileName), quotedPath(folder));
}

QString noFileOpen()
{
    return u"No video file is open for writing"_s;
}

QString partialNotRemoved(const QString &cause)
{
    return u" (the partial file could not be removed: %1)"_s.arg(cause);
}

QString savedAs(const QString &path)
{
    // The path is made absolute before quoting, so a relative "a.mp4" is shown with the current
    // folder in front of it.
    return u"The video was saved as "_s + quotedPath(QFileInfo(path).absoluteFilePath());
}

QString noDownloadFolder(const QString &preferredError, const QString &fallbackError)
{
    // The error for the preferred folder comes first and the error for the fallback follows,
    // joined by "; ".
    return preferredError + u"; "_s + fallbackError;
}

QString savingToFallback(const QString &preferredError, const QString &fallback)
{
    return preferredError + u"; saving to "_s + quotedPath(fallback) + u" instead"_s;
}

} // namespace messages
