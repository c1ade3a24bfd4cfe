#include "app/webbrowser.h"

#include "download/tokenpage.h"
#include "download/downloaddefaults.h"

struct WebBrowser::Private
{
    explicit Private(Network &network) : page(network) {}

    TokenPage page; // the core's loader of the token page, so that both programs reach the token alike
    QString lastFailure;
};

WebBrowser::WebBrowser(Network &network, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(network))
{
    connect(&d->page, &TokenPage::ended, this, [this](const TokenPageEnd &end) {
        d->lastFailure = end.page.cause;
        Q_EMIT DocumentComplete(this, end.reachedAddress());
    });
}

WebBrowser::~WebBrowser() = default;

void WebBrowser::Navigate(const QString &address)
{
    d->lastFailure.clear();
    d->page.load(address);
}

void WebBrowser::Stop()
{
    d->page.stop();
}

void WebBrowser::setTimeout(std::chrono::milliseconds timeout)
{
    d->page.setTimeout(timeout);
}

QString WebBrowser::lastFailure() const
{
    return d->lastFailure;
}
