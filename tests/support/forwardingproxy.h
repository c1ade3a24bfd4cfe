// A plain HTTP proxy on loopback for one test: it answers absolute-form requests
// ("GET http://host:port/path HTTP/1.1") by making the request itself and passing the answer back,
// and records every target it was asked for.
#pragma once

#include "tests/support/loopbackserver.h"

class ForwardingProxy final
{
public:
    ForwardingProxy();

    QString address() const { return m_server.baseAddress(); } // "http://127.0.0.1:PORT"
    int port() const { return m_server.port(); }
    // Every request target as sent to the proxy, e.g. "http://127.0.0.1:41234/v/clip".
    QStringList targets() const { return m_server.requestTargets(); }

private:
    LoopbackServer m_server;
};
