// Every text a person reads when a download cannot go on, for the window and the headless mode alike.
#pragma once

#include <QString>

#include <chrono>

namespace messages {

// The address box is empty.
QString enterAddress();
// The address does not begin with "http" in any letter case.
QString notHttp();
// No video id in the watch address, or no token in the address the browser reached.
QString noVideo();
// The token address could not be loaded; `cause` as the network layer describes it.
QString noVideo(const QString &cause);
// The request for the video file failed; `cause` as the network layer or the disk describes it.
QString downloadFailed(const QString &cause);

// Causes of a failed request, e.g. "HTTP 404 Not Found", "Timed out after 60 s". An address given
// to any of them is shown without its user details.
QString httpStatus(int status, const QString &reason);
QString timedOut(std::chrono::milliseconds timeout);
// `hop` is the HOST:PORT tried, as hostAndPort() writes it: "Connection refused (127.0.0.1:8767)".
QString connectionRefused(const QString &hop);
// Any other reason a connection was not made, e.g. "Cannot connect (HOST:PORT): Network is unreachable".
QString connectionFailed(const QString &hop, const QString &cause);
QString serverClosedConnection();
QString hostNotFound(const QString &hop);
QString secureConnectionFailed(const QString &hop, const QString &detail);
QString certificateNotTrusted(const QString &hop, const QString &detail);
// Any failure of the network library without a cause of ours; `detail` is the library's own text.
QString transferFailed(const QString &hop, const QString &detail);
QString noHttpResponse(const QString &address);
QString unsupportedAddress(const QString &address);
QString tooManyRedirections(int limit);
QString unsafeRedirection(const QString &target);
QString unsupportedRedirection(const QString &target);
QString redirectionWithoutTarget(int status, const QString &reason);
// `value` as sent; empty when curl refused it before we saw it.
QString invalidContentLength(const QString &value);
QString bodyCutShort(qint64 received, qint64 expected);
QString chunkedBodyCutShort(qint64 received);
QString malformedChunkedBody();
QString malformedAnswer(const QString &detail);
QString connectionReset();
QString connectionBroken(const QString &cause);
QString unaskedEncoding(const QString &encoding);
QString unaskedPart();
QString otherPart();
QString emptyAnswer();
QString webPageInsteadOfVideo();
// curl could not set up a request at all (out of memory, an option it was built without).
QString networkUnavailable();
QString networkUnavailable(const QString &detail);
// The proxy, named as the HOST:PORT tried (never the address asked for), could not be used:
// "Proxy not reachable (HOST:PORT): Connection refused".
QString proxyUnreachable(const QString &proxyHop, const QString &cause);
QString proxyNotFound(const QString &proxyHop);
QString proxyFailed(const QString &proxyHop, const QString &detail);
QString proxyRefusedTunnel(const QString &proxyHop, int status);

// Causes of failed file work; `cause` is the system's text, e.g. "No space left on device".
QString spoolNotCreated(const QString &folder, const QString &cause);
QString spoolNotWritten(const QString &path, const QString &cause);
QString spoolNotReadBack(const QString &path, const QString &cause);
QString spoolEndedEarly(const QString &path, qint64 read, qint64 written);
QString notSavedAs(const QString &path, const QString &cause);
// "Cannot create the file "PATH": CAUSE", "Cannot write to the file ...".
QString fileFailure(const char *action, const QString &path, const QString &cause);
// "Cannot create the folder "PATH": CAUSE", "Cannot write in the folder ...".
QString folderFailure(const char *action, const QString &path, const QString &cause);
// A download folder that would lie among the system's programs, which is never created.
QString amongSystemPrograms(const QString &folder);
QString noFreeName(const QString &fileName, const QString &folder);
QString noFileOpen();
QString partialNotRemoved(const QString &cause);
// Neither the preferred download folder nor the fallback could be used, or only the fallback.
QString noDownloadFolder(const QString &preferredError, const QString &fallbackError);
QString savingToFallback(const QString &preferredError, const QString &fallback);

} // namespace messages
