#include "commandline/platform/inputwatch.h"

#include "disk/platform/systemerror.h"

#include <QTimer>

#include <io.h>
#include <windows.h>

namespace {

// Windows tells no waiting pipe's readiness to an event loop: a pipe is looked at this often instead.
constexpr int pipePollMs = 20;

HANDLE systemHandle(int handle)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(handle));
}

} // namespace

struct InputWatch::Private
{
    int handle;
    QTimer poll;
};

InputWatch::InputWatch(int handle, QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->handle = handle;
    const bool pipe = ::GetFileType(systemHandle(handle)) == FILE_TYPE_PIPE;
    d->poll.setInterval(pipe ? pipePollMs : 0);
    connect(&d->poll, &QTimer::timeout, this, [this] {
        if (hasInputNow(d->handle))
            Q_EMIT readable();
    });
}

InputWatch::~InputWatch() = default;

void InputWatch::setEnabled(bool enabled)
{
    if (enabled)
        d->poll.start();
    else
        d->poll.stop();
}

bool hasInputNow(int handle)
{
    const HANDLE input = systemHandle(handle);
    if (::GetFileType(input) != FILE_TYPE_PIPE)
        return true; // a file has bytes or its end; a console is read line by line as it is typed
    DWORD available = 0;
    // A pipe whose writer is gone fails here: its end is there to read.
    return !::PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr) || available > 0;
}

qint64 readSome(int handle, char *buffer, qint64 size, QString *cause)
{
    DWORD count = 0;
    if (::ReadFile(systemHandle(handle), buffer, DWORD(size), &count, nullptr))
        return qint64(count);
    if (::GetLastError() == ERROR_BROKEN_PIPE)
        return 0; // the writer closed its end
    *cause = Disk::lastSystemError();
    return -1;
}
