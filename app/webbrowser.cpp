#include "app/webbrowser.h"

#include "download/downloaddefaults.h"
#include "net/fetch.h"

struct WebBrowser::Private
{
    explicit Private(Network &network) : network(network) {}

    Network &network;
    std::unique_ptr<Fetch> navigation; // the one under way
    std::chrono::milliseconds timeout = defaultTransferTimeout;
    QString lastFailure;
};

WebBrowser::WebBrowser(Network &network, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(network))
{}

WebBrowser::~WebBrowser() = default;

void WebBrowser::Navigate(const QString &address)
{
    d->lastFailure.clear();
    // The body is dropped as it arrives: only the address the navigation ends at counts.
    d->navigation =
        std::make_unique<Fetch>(d->network, FetchRequest{.url = QUrl(address), .timeout = d->timeout});
    connect(d->navigation.get(), &Fetch::finished, this, [this](const FetchResult &result) {
        d->navigation.release()->deleteLater();
        d->lastFailure = result.cause;
        Q_EMIT DocumentComplete(this, result.finalUrl.toString(QUrl::FullyEncoded));
    });
    d->navigation->start();
}

void WebBrowser::Stop()
{
    d->navigation.reset();
}

void WebBrowser::setTimeout(std::chrono::milliseconds timeout)
{
    d->timeout = timeout;
}

QString WebBrowser::lastFailure() const
{
    return d->lastFailure;
}
