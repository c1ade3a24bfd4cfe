#include "tests/support/rununtil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

bool runUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    QTimer wakeUp; // the loop waits for events; this one comes even when nothing else does
    wakeUp.start(10);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
