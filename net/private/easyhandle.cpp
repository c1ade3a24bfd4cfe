#include "net/private/easyhandle.h"

#include "net/network.h"
#include "net/private/curltrust.h"
#include "net/ratebudget.h"

namespace Net {

bool setUpEasy(CURL *handle, HeaderList &headers, const Network &network, const EasyRequest &request)
{
    const auto append = [&headers](const QByteArray &line) {
        headers.reset(curl_slist_append(headers.release(), line.constData()));
    };
    // A decoded body would not match the Content-Length or the ranges the server sent.
    append("Accept-Encoding: identity");
    if (!request.range.isEmpty()) {
        append("Range: " + request.range);
        if (!request.validator.isEmpty())
            append("If-Range: " + request.validator);
    }
    for (const QByteArray &line : network.requestHeaders().addedFor(request.url, request.origin))
        append(line);
    const long bufferSize = request.rate ? request.rate->readSize(request.largestRead) : request.largestRead;
    const QByteArray address = request.url.toEncoded();
    const QByteArray proxyAddress = request.proxy.toEncoded();
    bool ok = curl_easy_setopt(handle, CURLOPT_URL, address.constData()) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // Redirections are followed by hand, each hop checked and told of.
    ok = ok && curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    // Each request goes on a connection of its own: curl 7.88 sends a request once more by itself when
    // a reused connection turns out to have been closed, and a token may be spent by the first copy.
    ok = ok && curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get()) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_USERAGENT, network.requestHeaders().userAgent.constData()) ==
                   CURLE_OK;
    // Our decision is final: "" is no proxy, and no_proxy was already applied.
    ok = ok && curl_easy_setopt(handle, CURLOPT_PROXY, proxyAddress.constData()) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_NOPROXY, "") == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, bufferSize) == CURLE_OK;
    ok = ok && setTrust(handle, network.trust());
    ok = ok && curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, request.onHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_HEADERDATA, request.receiver) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, request.onBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_WRITEDATA, request.receiver) == CURLE_OK;
    return ok;
}

CURLcode resumePaused(CURL *handle)
{
    const CURLcode code = curl_easy_pause(handle, CURLPAUSE_CONT);
    if (code != CURLE_OK)
        curl_easy_pause(handle, CURLPAUSE_ALL);
    return code;
}

} // namespace Net
