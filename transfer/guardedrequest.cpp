/*
 * Builds the GET request that every transfer starts from, and classifies a finished reply
 * afterwards. guardedRequest() sets the redirection policy, the redirection limit, the time-out
 * without progress and an identity encoding. Once a reply ends, endedByTimeout() is asked first,
 * and its answer is passed as `timedOut` to isPassingFailure() and describeFailure(). Those two
 * then decide whether a retry may help and what text to show. describeFailure() checks, in order,
 * for a time-out, then an HTTP status, then a network error.
 */
#include "guardedrequest.h"

#include <QNetworkReply>

// Deferred deletion lets a holder drop the reply from a slot connected to that same reply without
// destroying the sender while its signal is still being delivered.
void DeleteReplyLater::operator()(QNetworkReply *reply) const
{
    reply->deleteLater();
}

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

QNetworkRequest guardedRequest(const QUrl &url, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(url);
    // NoLessSafe allows http->http, http->https and https->https only: no other scheme, no downgrade.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    request.setTransferTimeout(int(timeout.count())); // Qt 6.4 has no std::chrono overload
    // A transparently decompressed body would not match the Content-Length the server sent.
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

bool endedByTimeout(const QNetworkReply &reply)
{
    return reply.error() == QNetworkReply::OperationCanceledError ||
           reply.error() == QNetworkReply::TimeoutError;
}

bool isPassingFailure(const QNetworkReply &reply, bool timedOut)
{
    // With no HTTP answer at all, the attribute is invalid and toInt() gives 0, so only a real 5xx
    // status counts here.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut || (status >= 500 && status <= 599))
        return true;
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

// Turns the network errors that need a clearer wording, or the address involved, into text; every
// other error keeps Qt's own errorString().
static QString describeNetworkError(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Connection refused");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("The server closed the connection");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Host not found: %1").arg(reply.url().host());
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("Too many redirections (more than %1)").arg(maximumRedirects);
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("Refused an unsafe redirection to %1").arg(reply.url().toDisplayString());
    case QNetworkReply::ProtocolUnknownError: {
        // Qt refuses a redirection to a scheme other than http and https with this error, and the
        // reply keeps the address that redirected: the refused target is in its Location.
        const QByteArray location = reply.rawHeader("Location");
        // A relative Location is resolved against the reply's address before it is shown; an
        // absolute one such as an ftp address stays as it is.
        if (!location.isEmpty())
            return QStringLiteral("Refused a redirection to an unsupported address: %1")
                .arg(reply.url().resolved(QUrl::fromEncoded(location)).toDisplayString());
        return QStringLiteral("Unsupported address: %1").arg(reply.url().toDisplayString());
    }
    default:
        return reply.errorString();
    }
}

QString describeFailure(const QNetworkReply &reply, std::chrono::milliseconds timeout, bool timedOut)
{
    if (timedOut) {
        // As the time-out was given: "60 s", "1.5 s", "300 ms".
        if (timeout < std::chrono::seconds(1))
            return QStringLiteral("Timed out after %1 ms").arg(timeout.count());
        return QStringLiteral("Timed out after %1 s").arg(QString::number(double(timeout.count()) / 1000.0));
    }
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A refused redirection leaves the 3xx status behind; the refusal is what matters.
    const bool redirectionRefused = reply.error() == QNetworkReply::TooManyRedirectsError ||
                                    reply.error() == QNetworkReply::InsecureRedirectError ||
                                    reply.error() == QNetworkReply::ProtocolUnknownError;
    // A valid status is trusted only when no redirection was refused. For example, 503 with the
    // reason "Service Unavailable" reads "HTTP 503 Service Unavailable", and with no reason it
    // reads "HTTP 503".
    if (status.isValid() && !redirectionRefused) {
        const int code = status.toInt();
        // A 2xx status that still carries an error, such as a body broken off midway, is not a
        // success: it falls through to the network description below.
        if (code >= 200 && code <= 299 && reply.error() == QNetworkReply::NoError)
            return {};
        if (code < 200 || code > 299) {
            const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            return reason.isEmpty() ? QStringLiteral("HTTP %1").arg(code)
                                    : QStringLiteral("HTTP %1 %2").arg(code).arg(reason);
        }
    }
    // Reached when Qt reports no error but gave no status, so there is no network cause to
    // describe.
    if (reply.error() == QNetworkReply::NoError)
        return QStringLiteral("No HTTP response from %1").arg(reply.url().toDisplayString());
    return describeNetworkError(reply);
}
