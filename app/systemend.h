// The window's answer when the system, not the user, asks the program to end: SIGINT, SIGTERM (as at
// a logout) and SIGHUP end it as a close the user confirmed does, without the question, and the
// program then dies by that signal, as `vantrel` does; a session manager about to end the session (an
// X11 one, or Windows before a logoff, where the window program has no console to hear of it) has the
// download stop with its part kept.
#pragma once

#include "commandline/platform/interruptwatcher.h"

#include <QObject>

class Form1;

class SystemEnd final : public QObject
{
    Q_OBJECT
public:
    // `window` must outlive this.
    explicit SystemEnd(Form1 &window, QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(SystemEnd)

    // What the program ends with once its event loop returned `loopStatus`: interruptedExitStatus
    // after a signal, which endAsInterrupted() then turns into a death by that signal.
    int exitStatus(int loopStatus) const;

private:
    InterruptWatcher m_interrupts;
    bool m_interrupted = false;
};
