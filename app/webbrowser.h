// The hidden browser: loads an address out of sight, follows redirections itself and reports
// the address at which the document completed.
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace Net {
class Network;
}

class WebBrowser final : public QObject
{
    Q_OBJECT
public:
    explicit WebBrowser(Net::Network &network, QObject *parent = nullptr);
    ~WebBrowser() override;
    Q_DISABLE_COPY_MOVE(WebBrowser)

    // Starts a GET and returns at once; a navigation under way is cancelled first.
    void Navigate(const QString &address);
    // Cancels the navigation under way, if any; it raises no DocumentComplete.
    void Stop();

    // Time without any progress after which a navigation gives up (60 s unless changed).
    void setTimeout(std::chrono::milliseconds timeout);

    // Why the latest navigation failed (empty when it loaded a document with a 2xx status).
    QString lastFailure() const;

Q_SIGNALS:
    // Raised on the UI thread once per navigation, with the final address; also when the
    // navigation failed, then with the last address reached.
    void DocumentComplete(QObject *pDisp, const QString &URL);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
