/*
 * Wraps a Fetch in a navigate-and-report interface. Navigate starts a fetch with the stored
 * timeout. When it finishes, its cause is kept for lastFailure and DocumentComplete reports the
 * final address, fully encoded.
 */
#include "webbrowser.h"

#include "fetch.h"

struct WebBrowser::Private
{
    Private(QNetworkAccessManager &network, WebBrowser *owner) : fetch(network, owner) {}

    Fetch fetch;
    std::chrono::milliseconds timeout = defaultTransferTimeout;
    QString lastFailure;
};

WebBrowser::WebBrowser(QNetworkAccessManager &network, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(network, this))
{
    connect(&d->fetch, &Fetch::finished, this, [this] {
        const FetchResult result = d->fetch.takeResult();
        d->lastFailure = result.cause;
        Q_EMIT DocumentComplete(this, result.finalUrl.toString(QUrl::FullyEncoded));
    });
}

WebBrowser::~WebBrowser() = default;

void WebBrowser::Navigate(const QString &address)
{
    // Cleared first so that a previous navigation's cause is never reported for this one.
    d->lastFailure.clear();
    // The body is dropped as it arrives: only the address the navigation ends at counts.
    d->fetch.start({.url = QUrl(address), .timeout = d->timeout});
}

void WebBrowser::Stop()
{
    d->fetch.stop();
}

// Read at the next Navigate; a fetch already running keeps the timeout it started with.
void WebBrowser::setTimeout(std::chrono::milliseconds timeout)
{
    d->timeout = timeout;
}

QString WebBrowser::lastFailure() const
{
    return d->lastFailure;
}
