#include "net/private/transferfailure.h"

#include "net/platform/socketerror.h"
#include "net/retrypolicy.h"
#include "texts/addressdisplay.h"
#include "texts/messages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace Net {

namespace {

// curl's bound on the heads of one transfer's answers (MAX_HTTP_RESP_HEADER_SIZE in curl 7.88), past
// which it stops with nothing but a receive error. One line alone may hold 100 KiB, past which it
// reports running out of memory.
constexpr qint64 largestHead = 300 * 1024;

QString systemText(int error)
{
    // The C library of Windows has no words for the socket errors, which curl reports there too.
    switch (error) {
    case ECONNREFUSED:
        return messages::socketFault(messages::SocketFault::Refused);
    case ECONNRESET:
        return messages::socketFault(messages::SocketFault::Reset);
    case ETIMEDOUT:
        return messages::socketFault(messages::SocketFault::TimedOut);
    case ENETUNREACH:
        return messages::socketFault(messages::SocketFault::NetworkUnreachable);
    case EHOSTUNREACH:
        return messages::socketFault(messages::SocketFault::HostUnreachable);
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// curl's own words, when it has none of ours. They name hosts, never user details.
QString curlWords(CURLcode code, const TransferState &state)
{
    return state.curlText.isEmpty() ? QString::fromLatin1(curl_easy_strerror(code)) : state.curlText;
}

bool proxied(const TransferState &state)
{
    return !state.proxy.isEmpty();
}

// Through an HTTP proxy, nothing is heard from the server but what the proxy passes on: a connection
// that ends before any answer, to CONNECT or to the request, was ended by the proxy. A SOCKS proxy
// hands the connection over once it is made, and says when it cannot.
bool proxyEndedFirst(const TransferState &state)
{
    const QString scheme = state.proxy.scheme();
    return (scheme == u"http" || scheme == u"https") && state.proxyAnswer == 0 && state.answer == 0;
}

// The first hop of the connection: the proxy when there is one.
QString firstHop(const TransferState &state)
{
    return hostAndPort(proxied(state) ? state.proxy : state.url);
}

// The connection to the first hop was not made, for `cause`; `refused` when the host said no.
TransferFailure notConnected(const TransferState &state, const QString &cause, bool refused)
{
    if (proxied(state))
        return {messages::proxyUnreachable(firstHop(state), cause), true};
    if (refused)
        return {messages::connectionRefused(firstHop(state)), true};
    return {messages::connectionFailed(firstHop(state), cause), true};
}

TransferFailure couldNotConnect(const TransferState &state)
{
    const bool refused = state.systemError == ECONNREFUSED || state.systemError == 0;
    return notConnected(state, systemText(refused ? ECONNREFUSED : state.systemError), refused);
}

// What a SOCKS proxy said of the connection it was asked to make for us.
TransferFailure socksFailure(CURLcode code, const TransferState &state)
{
    const QString proxy = firstHop(state);
    const QString target = hostAndPort(state.url);
    switch (state.proxyError) {
    case CURLPX_REPLY_CONNECTION_REFUSED:
        return {messages::proxyFailed(proxy, messages::connectionRefused(target)), true};
    case CURLPX_REPLY_HOST_UNREACHABLE:
        return {messages::proxyFailed(proxy, messages::connectionFailed(target, systemText(EHOSTUNREACH))),
                true};
    case CURLPX_REPLY_NETWORK_UNREACHABLE:
        return {messages::proxyFailed(proxy, messages::connectionFailed(target, systemText(ENETUNREACH))),
                true};
    case CURLPX_REPLY_TTL_EXPIRED:
        return {messages::proxyFailed(proxy, messages::connectionFailed(target, systemText(ETIMEDOUT))),
                true};
    case CURLPX_RESOLVE_HOST:
        return {messages::proxyFailed(proxy, messages::hostNotFound(target)), false};
    case CURLPX_CLOSED:
    case CURLPX_RECV_CONNECT:
    case CURLPX_RECV_REQACK:
    case CURLPX_SEND_CONNECT:
    case CURLPX_SEND_REQUEST:
    case CURLPX_REPLY_GENERAL_SERVER_FAILURE:
        return {messages::proxyFailed(proxy, curlWords(code, state)), true};
    default:
        return {messages::proxyFailed(proxy, curlWords(code, state)), false};
    }
}

// OpenSSL's verdicts on a server's chain, as curl hands them on (X509_V_ERR_* of x509_vfy.h, whose
// numbers never change).
enum CertificateVerdict : long {
    IssuerNotFound = 2,
    NotYetValid = 9,
    Expired = 10,
    SelfSigned = 18,
    SelfSignedRootInChain = 19,
    LocalIssuerNotFound = 20,
    LeafNotVerifiable = 21,
    Revoked = 23,
    InvalidAuthority = 24,
    Untrusted = 27,
    HostNameMismatch = 62,
    AddressMismatch = 64,
};

// What is wrong with the server's certificate, in words, else curl's. curl checks the host name
// itself and says so in its text; Schannel, which gives no verdict, names its error codes there.
QString certificateProblem(CURLcode code, const TransferState &state)
{
    const QString &text = state.curlText;
    const auto says = [&text](std::initializer_list<const char16_t *> words) {
        return std::any_of(words.begin(), words.end(), [&text](const char16_t *word) {
            return text.contains(QStringView(word), Qt::CaseInsensitive);
        });
    };
    switch (state.certificateVerdict) {
    case Expired:
        return messages::certificateExpired();
    case NotYetValid:
        return messages::certificateNotYetValid();
    case SelfSigned:
        return messages::certificateSelfSigned();
    case IssuerNotFound:
    case SelfSignedRootInChain:
    case LocalIssuerNotFound:
    case LeafNotVerifiable:
    case InvalidAuthority:
    case Untrusted:
        return messages::certificateUnknownIssuer();
    case Revoked:
        return messages::certificateRevoked();
    case HostNameMismatch:
    case AddressMismatch:
        return messages::certificateForAnotherHost();
    default:
        break;
    }
    if (says({u"target host name", u"hostname", u"SEC_E_WRONG_PRINCIPAL", u"CERT_E_CN_NO_MATCH"}))
        return messages::certificateForAnotherHost();
    if (says({u"SEC_E_CERT_EXPIRED", u"CERT_E_EXPIRED"}))
        return messages::certificateExpired();
    if (says({u"SEC_E_UNTRUSTED_ROOT", u"CERT_E_UNTRUSTEDROOT", u"CERT_E_CHAINING"}))
        return messages::certificateUnknownIssuer();
    return curlWords(code, state);
}

} // namespace

TransferState observedTransfer(CURL *easy, TransferState state)
{
    curl_off_t connectTime = 0;
    curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectTime);
    state.connected = connectTime > 0;
    long systemError = 0;
    curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &systemError);
    state.systemError = errnoOfSocketError(systemError);
    curl_easy_getinfo(easy, CURLINFO_HTTP_CONNECTCODE, &state.proxyAnswer);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &state.answer);
    long headBytes = 0;
    curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &headBytes);
    state.headBytes = headBytes;
    curl_easy_getinfo(easy, CURLINFO_PROXY_ERROR, &state.proxyError);
    curl_easy_getinfo(easy, CURLINFO_SSL_VERIFYRESULT, &state.certificateVerdict);
    return state;
}

TransferFailure describeTransferFailure(CURLcode code, const TransferState &state)
{
    if (proxied(state) && state.proxyAnswer >= 300)
        return {messages::proxyRefusedTunnel(firstHop(state), int(state.proxyAnswer)),
                isPassingStatus(int(state.proxyAnswer))};
    const QString hop = hostAndPort(state.url);
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return couldNotConnect(state);
    case CURLE_COULDNT_RESOLVE_PROXY:
        return {messages::proxyNotFound(firstHop(state)), false};
    case CURLE_PROXY:
        return socksFailure(code, state);
    case CURLE_COULDNT_RESOLVE_HOST:
        return {messages::hostNotFound(hop), false};
    case CURLE_OPERATION_TIMEDOUT:
        // curl's own limit on connecting, which a time-out longer than it leaves to strike.
        if (!state.connected)
            return notConnected(state, curlWords(code, state), false);
        return {curlWords(code, state), true};
    case CURLE_GOT_NOTHING:
        if (proxyEndedFirst(state))
            return {messages::proxyClosedConnection(firstHop(state)), true};
        return {messages::serverClosedConnection(), true};
    case CURLE_PARTIAL_FILE:
        if (state.bodyAnnounced >= 0)
            return {messages::bodyCutShort(state.bodyReceived, state.bodyAnnounced), true};
        return {messages::chunkedBodyCutShort(state.bodyReceived), true};
    case CURLE_RECV_ERROR:
        if (proxyEndedFirst(state))
            return {messages::proxyClosedConnection(firstHop(state)), true};
        if (state.systemError == 0 && state.headBytes > largestHead)
            return {messages::tooManyHeaders(), false};
        // Without a system error, curl stopped at the framing of the body it read.
        if (state.systemError == 0)
            return {messages::malformedChunkedBody(), false};
        if (state.systemError == ECONNRESET)
            return {messages::connectionReset(), true};
        return {messages::connectionBroken(systemText(state.systemError)), true};
    case CURLE_SEND_ERROR:
        if (state.systemError == ECONNRESET || state.systemError == EPIPE)
            return {messages::connectionReset(), true};
        return {messages::connectionBroken(systemText(state.systemError)), true};
    case CURLE_UNSUPPORTED_PROTOCOL:
        // Answers without a status line (HTTP/0.9) end here.
        return {messages::noHttpResponse(state.url.toDisplayString()), false};
    case CURLE_WEIRD_SERVER_REPLY:
        // curl refuses a negative or non-numeric length itself, before its line reaches us.
        if (state.curlText.startsWith(u"Invalid Content-Length"))
            return {messages::invalidContentLength({}), false};
        return {messages::malformedAnswer(curlWords(code, state)), false};
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP_RETURNED_ERROR:
        return {messages::malformedAnswer(curlWords(code, state)), false};
    case CURLE_SSL_CONNECT_ERROR:
        // A handshake cut short by the network is worth another try.
        return {messages::secureConnectionFailed(hop, curlWords(code, state)), true};
    case CURLE_PEER_FAILED_VERIFICATION:
        return {messages::certificateNotTrusted(hop, certificateProblem(code, state)), false};
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ISSUER_ERROR:
        return {messages::certificateNotTrusted(hop, curlWords(code, state)), false};
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
        return {messages::secureConnectionFailed(hop, curlWords(code, state)), false};
    case CURLE_OUT_OF_MEMORY:
        // Memory runs short in curl, on any system likely to run this, only at its own bound.
        if (state.connected && state.bodyReceived == 0)
            return {messages::headerLineTooLong(), false};
        return {messages::networkUnavailable(curlWords(code, state)), false};
    case CURLE_FAILED_INIT:
    case CURLE_NOT_BUILT_IN:
    case CURLE_BAD_FUNCTION_ARGUMENT:
    case CURLE_UNKNOWN_OPTION:
    case CURLE_SETOPT_OPTION_SYNTAX:
    case CURLE_RECURSIVE_API_CALL:
    case CURLE_UNRECOVERABLE_POLL:
        return {messages::networkUnavailable(curlWords(code, state)), false};
    default:
        return {messages::transferFailed(hop, curlWords(code, state)), false};
    }
}

TransferFailure describeTimeOut(std::chrono::milliseconds timeout, const TransferState &state)
{
    if (!state.connected)
        return notConnected(state, messages::timedOut(timeout), false);
    return {messages::timedOut(timeout), true};
}

} // namespace Net
