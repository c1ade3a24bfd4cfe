// Turns Ctrl-C (SIGINT), SIGTERM and SIGHUP into a Qt signal on the main thread, so a download can stop
// cleanly instead of leaving files behind. On Windows the same is done for the console's Ctrl-C,
// Ctrl-Break and its closing (cli/platform/interruptwatcher_windows.cpp).
#pragma once

#include <QObject>

#include <memory>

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
    // What wakes the main loop when the system reports an interrupt.
    std::unique_ptr<QObject> m_notifier;
};
