/*
 * Lets test handlers block on a shared flag until a Gate opens, and builds fixed byte patterns for
 * bodies.
 */
#include "tests/support/gate.h"

#include <QByteArray>

#include <chrono>
#include <thread>

std::function<void()> Gate::waiter() const
{
    // The waiter holds its own share of the flag, so it still works after the Gate is destroyed.
    return [open = m_open] {
        while (!open->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
}

QByteArray patternBody(qint64 size)
{
    QByteArray body(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        body[i] = char((i * 7 + i / 251) % 256);
    return body;
}
