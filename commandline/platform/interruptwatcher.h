// Turns Ctrl-C (SIGINT), SIGTERM and SIGHUP into a Qt signal on the main thread, so that either program
// can stop its download cleanly, keeping or removing its files, instead of dying with them half
// written. On Windows the same is done for the console's Ctrl-C, Ctrl-Break and its closing
// (commandline/platform/interruptwatcher_windows.cpp); the window program, which has no console of its
// own there, hears of a logoff through its session manager instead.
#pragma once

#include <QObject>

#include <memory>

// What an interrupted run ends with where the system has no death by a signal to tell (Windows),
// and before the signal is raised again: 128 + SIGINT, as a shell shows Ctrl-C.
inline constexpr int interruptedExitStatus = 130;

// Once the program has cleaned up after an interrupt, with `exitStatus` being interruptedExitStatus:
// ends it as the signal would have, with the signal's default action, so that the caller sees how
// it ended (the shell's 130, 143 or 129 for SIGINT, SIGTERM or SIGHUP). Returns `exitStatus` when no
// signal came, and on Windows, where the status stays as it is.
int endAsInterrupted(int exitStatus);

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
