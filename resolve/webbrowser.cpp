#include "webbrowser.h"

#include "guardedrequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The body is dropped as it arrives; much smaller buffers slow the transfer down.
constexpr qint64 readBufferSize = 64 * 1024;

} // namespace

struct WebBrowser::Private
{
    QNetworkAccessManager manager;
    std::chrono::milliseconds timeout = defaultTransferTimeout;
    ReplyHandle reply;
    // Counts navigations, so that a completion already queued can tell it has been overtaken.
    quint64 navigation = 0;
    QString lastFailure;
    bool lastFailureIsPassing = false;

    void cancel(WebBrowser *browser)
    {
        ++navigation;
        if (!reply)
            return;
        // Disconnected first: the abort finishes the reply, and that must not count as a completion.
        QObject::disconnect(reply.get(), nullptr, browser, nullptr);
        reply->abort();
        reply.reset();
    }
};

WebBrowser::WebBrowser(QObject *parent) : QObject(parent), d(std::make_unique<Private>()) {}

WebBrowser::~WebBrowser()
{
    d->cancel(this);
}

void WebBrowser::Navigate(const QString &address)
{
    d->cancel(this);
    d->lastFailure.clear();
    d->lastFailureIsPassing = false;
    const quint64 navigation = d->navigation;

    const QUrl url(address);
    if (!isWebAddress(url)) {
        // Reported like any other completion: later, from the event loop, never inside Navigate.
        QMetaObject::invokeMethod(
            this,
            [this, navigation, address] {
                if (navigation != d->navigation)
                    return;
                d->lastFailure = u"Unsupported address: %1"_s.arg(address);
                Q_EMIT DocumentComplete(this, address);
            },
            Qt::QueuedConnection);
        return;
    }

    const std::chrono::milliseconds timeout = d->timeout;
    d->reply.reset(d->manager.get(guardedRequest(url, timeout)));
    QNetworkReply *reply = d->reply.get();
    reply->setReadBufferSize(readBufferSize);
    connect(reply, &QNetworkReply::readyRead, this, [reply] { reply->skip(reply->bytesAvailable()); });
    connect(reply, &QNetworkReply::finished, this, [this, timeout] {
        const ReplyHandle finished = std::move(d->reply);
        // Our own aborts are disconnected beforehand, so a cancelled reply here is the time-out's doing.
        const bool timedOut = endedByTimeout(*finished);
        d->lastFailure = describeFailure(*finished, timeout, timedOut);
        d->lastFailureIsPassing = !d->lastFailure.isEmpty() && isPassingFailure(*finished, timedOut);
        Q_EMIT DocumentComplete(this, finished->url().toString(QUrl::FullyEncoded));
    });
}

void WebBrowser::Stop()
{
    d->cancel(this);
}

void WebBrowser::setTimeout(std::chrono::milliseconds timeout)
{
    d->timeout = timeout;
}

QString WebBrowser::lastFailure() const
{
    return d->lastFailure;
}

bool WebBrowser::lastFailureIsPassing() const
{
    return d->lastFailureIsPassing;
}
