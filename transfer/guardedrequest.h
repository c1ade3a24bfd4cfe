// The rules every HTTP request of ours follows, and the text a person reads when one fails.
#pragma once

#include <QNetworkRequest>
#include <QString>

#include <chrono>
#include <memory>

class QNetworkReply;

// Owns a reply; deletes it later, as a reply may be dropped from within one of its own signals.
struct DeleteReplyLater
{
    void operator()(QNetworkReply *reply) const;
};
using ReplyHandle = std::unique_ptr<QNetworkReply, DeleteReplyLater>;

inline constexpr std::chrono::milliseconds defaultTransferTimeout{60'000};
inline constexpr int maximumRedirects = 20;

// An absolute http or https address with a host: the only kind we request.
bool isWebAddress(const QUrl &url);

// A GET request that follows at most 20 redirections, only between http and https and never
// from https down to http, and gives up after `timeout` without any progress.
QNetworkRequest guardedRequest(const QUrl &url, std::chrono::milliseconds timeout);

// Whether a finished reply gave up after its transfer time-out. Qt 6.4 ends such a reply as if it
// had been aborted (OperationCanceledError), later versions with TimeoutError; so a reply that is
// aborted on purpose must be disconnected first, lest its end be taken for a time-out.
bool endedByTimeout(const QNetworkReply &reply);

// Whether trying the request again later may succeed: no progress in time, a refused or broken
// connection, a server error (HTTP 5xx). Other answers, 4xx among them, and refused redirections are final.
bool isPassingFailure(const QNetworkReply &reply, bool timedOut);

// Why a finished reply is not a usable document: empty when it succeeded with a 2xx status.
// Examples: "HTTP 404 Not Found", "Connection refused", "Timed out after 60 s".
QString describeFailure(const QNetworkReply &reply, std::chrono::milliseconds timeout, bool timedOut);
