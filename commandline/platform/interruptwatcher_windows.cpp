#include "commandline/platform/interruptwatcher.h"

#include <QWinEventNotifier>

#include <windows.h>

namespace {

// The console calls its handlers on a thread of its own, where only the event may be touched; the
// main loop waits on it. Made once and never closed: a handler may still run while the program ends.
HANDLE interruptEvent = nullptr;

BOOL WINAPI onConsoleEvent(DWORD event)
{
    ::SetEvent(interruptEvent);
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    // On a closed console, a logoff or a shutdown the system ends the process as soon as a handler
    // returns: this one waits instead, so the main thread can clean up and end the process itself
    // (within the few seconds the system allows).
    ::Sleep(INFINITE);
    return TRUE;
}

} // namespace

InterruptWatcher::InterruptWatcher(QObject *parent) : QObject(parent)
{
    if (interruptEvent == nullptr)
        interruptEvent = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (interruptEvent == nullptr)
        return;
    auto notifier = std::make_unique<QWinEventNotifier>(interruptEvent);
    connect(notifier.get(), &QWinEventNotifier::activated, this, &InterruptWatcher::interrupted);
    m_notifier = std::move(notifier);
    // A process started in a new process group ignores Ctrl-C until it asks for it again.
    ::SetConsoleCtrlHandler(nullptr, FALSE);
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

InterruptWatcher::~InterruptWatcher()
{
    ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
}

int endAsInterrupted(int exitStatus)
{
    return exitStatus;
}
