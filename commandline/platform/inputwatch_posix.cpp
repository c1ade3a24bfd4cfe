/*
 * A QSocketNotifier on the caller's descriptor, kept disabled until setEnabled(true), turns
 * readiness into readable(); hasInputNow asks poll() without waiting, and readSome makes one
 * read() that is repeated only after EINTR.
 */
#include "commandline/platform/inputwatch.h"

#include "disk/platform/systemerror.h"

#include <QSocketNotifier>

#include <cerrno>
#include <poll.h>
#include <unistd.h>

struct InputWatch::Private
{
    explicit Private(int handle) : notifier(handle, QSocketNotifier::Read) {}

    // poll() tells a pipe, a FIFO or a terminal with bytes or at its end; a file always has either.
    QSocketNotifier notifier;
};

InputWatch::InputWatch(int handle, QObject *parent) : QObject(parent), d(std::make_unique<Private>(handle))
{
    d->notifier.setEnabled(false);
    connect(&d->notifier, &QSocketNotifier::activated, this, &InputWatch::readable);
}

InputWatch::~InputWatch() = default;

void InputWatch::setEnabled(bool enabled)
{
    d->notifier.setEnabled(enabled);
}

bool hasInputNow(int handle)
{
    pollfd input{.fd = handle, .events = POLLIN, .revents = 0};
    // With a zero timeout poll returns at once; a hang-up or an error on the descriptor counts as
    // an event too.
    return ::poll(&input, 1, 0) == 1;
}

qint64 readSome(int handle, char *buffer, qint64 size, QString *cause)
{
    ssize_t count = 0;
    // A signal that arrives before any byte (EINTR) is no failure, so the read is tried again.
    do {
        count = ::read(handle, buffer, size_t(size));
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        *cause = Disk::lastSystemError();
    return count;
}
