/*
 * Puts Download::TokenPage behind a browser-like interface. Navigate clears the stored failure and
 * starts a load; each ended signal from the page stores its cause and raises DocumentComplete with
 * the address reached.
 */
#include "app/webbrowser.h"

#include "download/downloaddefaults.h"
#include "download/tokenpage.h"

struct WebBrowser::Private
{
    explicit Private(Net::Network &network) : page(network) {}

    Download::TokenPage
        page; // the core's loader of the token page, so that both programs reach the token alike
    QString lastFailure;
};

WebBrowser::WebBrowser(Net::Network &network, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(network))
{
    // The cause is stored before the signal is raised, so handlers of DocumentComplete already
    // read it through lastFailure().
    connect(&d->page, &Download::TokenPage::ended, this, [this](const Download::TokenPageEnd &end) {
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
