// Holds responses of a test server back until the test lets them go.
#pragma once

#include <QByteArray>
#include <atomic>

#include <functional>
#include <memory>

// Opened when it goes out of scope, so declare it after the server: a held handler then ends before
// the server stops.
class Gate final
{
public:
    ~Gate() { open(); }
    void open() { m_open->store(true); }
    // Blocks the calling handler until the gate opens.
    std::function<void()> waiter() const;

private:
    std::shared_ptr<std::atomic<bool>> m_open = std::make_shared<std::atomic<bool>>(false);
};

// `size` bytes in a fixed pattern without a period that a block size could hide.
QByteArray patternBody(qint64 size);
