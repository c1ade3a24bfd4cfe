// A SOCKS5 proxy on loopback for one test (no authentication, CONNECT only): it connects to the host
// a client names, by address or by name, relays the bytes both ways, and records every target.
#pragma once

#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class SocksProxy final
{
public:
    SocksProxy();
    ~SocksProxy();
    Q_DISABLE_COPY_MOVE(SocksProxy)

    int port() const { return m_port; }
    // "HOST:PORT" of every connection asked for, in order; HOST as the client sent it (an address
    // for socks5, a name for socks5h).
    QStringList targets() const;

private:
    void acceptLoop();
    void serve(int client);

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    mutable std::mutex m_mutex;
    std::vector<std::thread> m_relays;
    QStringList m_targets;
};
