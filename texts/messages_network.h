// The causes of a failed request, as the network layer gives them (messages_network.cpp), and of
// an untrusted server or an unusable trust setting (messages_trust.cpp).
#pragma once

#include <QString>

#include <chrono>

namespace messages {

// Causes of a failed request, e.g. "HTTP 404 Not Found", "Timed out after 60 s". An address given
// to any of them is shown without its user details.
QString httpStatus(int status, const QString &reason);
QString timedOut(std::chrono::milliseconds timeout);
// A connection that stayed below the lowest rate for a whole time-out: "Slower than 1.0 KiB/s for 60 s".
QString tooSlow(qint64 bytesPerSecond, std::chrono::milliseconds timeout);
// `hop` is the HOST:PORT tried, as hostAndPort() writes it: "Connection refused (127.0.0.1:8767)".
QString connectionRefused(const QString &hop);
// Any other reason a connection was not made, e.g. "Cannot connect (HOST:PORT): Network is unreachable".
QString connectionFailed(const QString &hop, const QString &cause);
QString serverClosedConnection();
QString hostNotFound(const QString &hop);
QString secureConnectionFailed(const QString &hop, const QString &detail);
QString certificateNotTrusted(const QString &hop, const QString &detail);
// What is wrong with the server's certificate, as the detail of certificateNotTrusted() (messages_trust.cpp).
QString certificateExpired();
QString certificateNotYetValid();
QString certificateForAnotherHost();
QString certificateSelfSigned();
QString certificateUnknownIssuer();
QString certificateRevoked();
// An answer over TLS without a length or chunks, whose end no byte count can confirm.
QString lengthlessBodyMayBeCut();
// Why a folder of trusted certificates (--capath, SSL_CERT_DIR) cannot be used.
QString noCertificateFolders();
QString doesNotExist();
QString isNoFolder();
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
// More header bytes than the network library takes, in all or on one line.
QString tooManyHeaders();
QString headerLineTooLong();
QString malformedAnswer(const QString &detail);
QString connectionReset();
QString connectionBroken(const QString &cause);
QString unaskedEncoding(const QString &encoding);
QString unaskedPart();
QString otherPart();
// A range request of a further connection answered with the whole video (200).
QString rangeAnsweredWhole();
// A further connection was refused or failed (`cause`): the video goes on with `left` connections.
QString fewerConnections(const QString &cause, int left);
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
// Before any answer: at CONNECT, or before answering a request it was to pass on.
QString proxyClosedConnection(const QString &proxyHop);
QString proxyRefusedTunnel(const QString &proxyHop, int status);
// A proxy setting that cannot be used. The text given is not repeated: it may hold a password.
QString notProxyAddress();
QString unsupportedProxyScheme(const QString &scheme);
// "--proxy: CAUSE", "https_proxy: CAUSE": the option or variable that holds the setting.
QString badSetting(const QString &name, const QString &cause);
// --user-agent and --add-header: `option` as "--user-agent".
QString badHeaderText(const QString &option);
QString notHeaderLine(const QString &given);
QString reservedHeader(const QString &name);
// The system's words for the socket errors that the C library of Windows has none for.
enum class SocketFault { Refused, Reset, TimedOut, NetworkUnreachable, HostUnreachable };
QString socketFault(SocketFault fault);

} // namespace messages
