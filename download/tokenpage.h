// The service's "/v/ID" page loaded as a browser loads it: its redirections followed, its body
// dropped, and the token read from the address where it ended. The window's hidden browser loads the
// page through it, and so does the download core for every try.
#pragma once

#include "download/downloaddefaults.h"
#include "net/fetch.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace Net {
class Network;
}

namespace Download {

struct TokenPageEnd
{
    Net::FetchResult page; // `finalUrl` is the last address reached, also when the load failed
    std::optional<QString>
        token{}; // read from that address (VideoService::extractToken()); nullopt when it has none

    // The last address reached, as the browser reports it.
    QString reachedAddress() const { return page.finalUrl.toString(QUrl::FullyEncoded); }
};

class TokenPage final : public QObject
{
    Q_OBJECT
public:
    explicit TokenPage(Net::Network &network, QObject *parent = nullptr);
    ~TokenPage() override;
    Q_DISABLE_COPY_MOVE(TokenPage)

    // Time without progress after which a load fails, and the lowest rate its answers may keep up.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    void setMinimumRate(qint64 bytesPerSecond) { m_minimumRate = bytesPerSecond; }

    // Starts loading `address` and returns at once; a load under way is cancelled first. ended() tells
    // where it ended, once.
    void load(const QString &address);
    // Cancels the load under way, if any; it ends with nothing told.
    void stop();

Q_SIGNALS:
    // The headers of one request or redirection hop arrived.
    void answered(const QUrl &url, int status);
    void ended(const TokenPageEnd &end);

private:
    Net::Network &m_network;
    std::chrono::milliseconds m_timeout = defaultTransferTimeout;
    qint64 m_minimumRate = defaultMinimumRate;
    std::unique_ptr<Net::Fetch> m_load; // the one under way
};

} // namespace Download
