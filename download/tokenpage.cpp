#include "download/tokenpage.h"

#include "resolve/videoservice.h"

namespace Download {

TokenPage::TokenPage(Net::Network &network, QObject *parent) : QObject(parent), m_network(network) {}

TokenPage::~TokenPage() = default;

void TokenPage::load(const QString &address)
{
    // The body is dropped as it arrives: only the address the load ends at counts.
    m_load = std::make_unique<Net::Fetch>(
        m_network,
        Net::FetchRequest{.url = QUrl(address), .timeout = m_timeout, .minimumRate = m_minimumRate});
    connect(m_load.get(), &Net::Fetch::answered, this, &TokenPage::answered);
    connect(m_load.get(), &Net::Fetch::finished, this, [this](const Net::FetchResult &page) {
        m_load.release()->deleteLater(); // its signal is still on the way here
        TokenPageEnd end{.page = page};
        end.token = Resolve::VideoService::extractToken(end.reachedAddress());
        Q_EMIT ended(end);
    });
    m_load->start();
}

void TokenPage::stop()
{
    m_load.reset();
}

} // namespace Download
