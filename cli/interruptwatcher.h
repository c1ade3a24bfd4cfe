// Turns Ctrl-C (SIGINT), SIGTERM and SIGHUP into a Qt signal on the main thread, so a download can stop
// cleanly instead of leaving files behind.
#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

class InterruptWatcher final : public QObject
{
    Q_OBJECT
public:
    explicit InterruptWatcher(QObject *parent = nullptr);
    ~InterruptWatcher() override;
    Q_DISABLE_COPY_MOVE(InterruptWatcher)

Q_SIGNALS:
    void interrupted();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};
