// Reading an input (a file, a pipe, a FIFO, a terminal) only when it has something to give, so that
// the event loop runs on while a slow writer takes its time, and an interrupt is seen at once.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class InputWatch final : public QObject
{
    Q_OBJECT
public:
    // Watches the open descriptor `handle`, which stays the caller's.
    explicit InputWatch(int handle, QObject *parent = nullptr);
    ~InputWatch() override;
    Q_DISABLE_COPY_MOVE(InputWatch)

    // While enabled, readable() comes whenever the input has bytes, or its end, to read.
    void setEnabled(bool enabled);

Q_SIGNALS:
    void readable();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Whether a read of the open descriptor `handle` would return at once.
bool hasInputNow(int handle);

// One read of at most `size` bytes, taking what the input has without waiting for more once it has
// any: the count, 0 at its end, -1 on a failure with the system's reason in *cause.
qint64 readSome(int handle, char *buffer, qint64 size, QString *cause);
