// The process's one network engine: every request of the window and of the headless mode runs on it,
// through the proxies it was given, trusting the certificate authorities it was given. Requests
// themselves are Fetch objects (fetch.h).
#pragma once

#include "net/proxysettings.h"
#include "net/requestheaders.h"
#include "net/trustsettings.h"

#include <QObject>

#include <memory>

namespace Net {

class CurlMulti;

class Network final : public QObject
{
    Q_OBJECT
public:
    // Must outlive every Fetch made on it.
    explicit Network(ProxySettings proxies = {}, QObject *parent = nullptr);
    Network(ProxySettings proxies, TrustSettings trust, QObject *parent = nullptr);
    ~Network() override;
    Q_DISABLE_COPY_MOVE(Network)

    const ProxySettings &proxies() const;
    const TrustSettings &trust() const;
    // What every request says of itself, and what the user adds to those sent to the service; the
    // default User-Agent alone until set. Requests started after the call use them.
    const RequestHeaders &requestHeaders() const;
    void setRequestHeaders(RequestHeaders headers);

private:
    // The transfers under way: a request (or a piece of one) adds its connection there and takes it out
    // at its end.
    friend class EasyTransfer;
    CurlMulti &multi();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Net
