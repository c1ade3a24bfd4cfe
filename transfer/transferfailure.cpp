/*
 * Turns a curl error code and what was recorded about the hop into a readable cause and a passing
 * flag. A proxy that answered CONNECT with 300 or more takes precedence over the code, and its
 * status decides passing by the same rule as a server's. Otherwise the code picks the wording.
 * Failed connections, resets, cut-short bodies and timeouts are passing, while unresolvable names,
 * malformed answers and unlisted codes are not.
 */
#include "transfer/transferfailure.h"

#include "transfer/messages.h"
#include "transfer/proxysettings.h"
#include "transfer/retrypolicy.h"

#include <cerrno>
#include <cstring>

namespace {

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// curl's own words, when it has none of ours.
QString curlWords(CURLcode code, const TransferState &state)
{
    return state.curlText.isEmpty() ? QString::fromLatin1(curl_easy_strerror(code)) : state.curlText;
}

QString connectionCause(const TransferState &state)
{
    // A refused connection, or one with no errno kept, reads as refused; any other errno is given
    // in the system's own words.
    return state.systemError == ECONNREFUSED || state.systemError == 0 ? messages::connectionRefused()
                                                                       : systemText(state.systemError);
}

} // namespace

TransferFailure describeTransferFailure(CURLcode code, const TransferState &state)
{
    const bool proxied = !state.proxy.isEmpty();
    const QString proxy = proxied ? proxyDisplayAddress(state.proxy) : QString();
    // A CONNECT answered 503 is passing; one answered 407 is not.
    if (proxied && state.proxyAnswer >= 300)
        return {messages::proxyRefusedTunnel(proxy, int(state.proxyAnswer)),
                isPassingStatus(int(state.proxyAnswer))};
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        // Through a proxy, the connection that failed is the one to the proxy, so the message
        // names it.
        if (proxied)
            return {messages::proxyUnreachable(proxy, connectionCause(state)), true};
        return {connectionCause(state), true};
    case CURLE_COULDNT_RESOLVE_PROXY:
        return {messages::proxyNotFound(proxy), false};
    case CURLE_PROXY:
        return {messages::proxyFailed(proxy, curlWords(code, state)), true};
    case CURLE_COULDNT_RESOLVE_HOST:
        return {messages::hostNotFound(state.url.host()), false};
    case CURLE_GOT_NOTHING:
        return {messages::serverClosedConnection(), true};
    case CURLE_PARTIAL_FILE:
        // With a Content-Length of 1000 and 600 bytes read, the message gives both numbers;
        // without a length, it gives only the 600 received.
        if (state.bodyAnnounced >= 0)
            return {messages::bodyCutShort(state.bodyReceived, state.bodyAnnounced), true};
        return {messages::chunkedBodyCutShort(state.bodyReceived), true};
    case CURLE_RECV_ERROR:
        // Without a system error, curl stopped at the framing of the body it read.
        if (state.systemError == 0)
            return {messages::malformedChunkedBody(), false};
        if (state.systemError == ECONNRESET)
            return {messages::connectionReset(), true};
        return {messages::connectionBroken(systemText(state.systemError)), true};
    case CURLE_SEND_ERROR:
        // When sending, a broken pipe means the peer closed, just as a reset does.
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
    // A timeout is passing, and curl's text carries the detail.
    case CURLE_OPERATION_TIMEDOUT:
        return {curlWords(code, state), true};
    // Any code not listed above is not passing, so an unfamiliar failure is not tried again.
    default:
        return {curlWords(code, state), false};
    }
}
