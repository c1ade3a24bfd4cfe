// The libcurl easy handle of one request on a connection of its own, and the options every such
// request sets alike: a hop of a whole request (Fetch) and a piece of a body (PieceFetch).
#pragma once

#include <QByteArray>
#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace Net {

class Network;
class RateBudget;

struct EasyCleanup
{
    void operator()(CURL *easy) const { curl_easy_cleanup(easy); }
};
struct HeaderListCleanup
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyCleanup>;
using HeaderList = std::unique_ptr<curl_slist, HeaderListCleanup>;

// What sets one request's handle apart from another's.
struct EasyRequest
{
    QUrl url;
    // Where the request began: the user's own header lines go to its host, never to one a
    // redirection names.
    QUrl origin;
    QUrl proxy;                       // as proxyFor() decided it; empty for none
    QByteArray range;                 // the Range asked for ("bytes=..."); empty for the whole body
    QByteArray validator;             // sent as If-Range along with the range; empty for none
    long largestRead = 0;             // curl's read buffer, unless the rate asks for less
    const RateBudget *rate = nullptr; // none for no limit
    curl_write_callback onHeader = nullptr;
    curl_write_callback onBody = nullptr;
    void *receiver = nullptr; // handed to both callbacks
};

// Sets `handle` up for `request` on `network`. `headers` takes the request's header lines, which curl
// reads until the transfer ends. False when curl refused an option.
bool setUpEasy(CURL *handle, HeaderList &headers, const Network &network, const EasyRequest &request);

// Goes on with a body paused by the rate. curl hands the piece it held back over again at once; should
// that be refused, the handle is left paused and curl's code returned, for the caller to end the
// transfer from the event loop as it would have ended within curl. CURLE_OK when it goes on.
CURLcode resumePaused(CURL *handle);

} // namespace Net
