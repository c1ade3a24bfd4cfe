/*
 * Runs a dbus-daemon of its own as a child process, found on PATH, and takes the bus address from
 * the first line it prints. The destructor ends a daemon that is still running.
 */
#include "tests/support/privatesessionbus.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString daemonPath()
{
    return QStandardPaths::findExecutable(u"dbus-daemon"_s);
}

} // namespace

PrivateSessionBus::~PrivateSessionBus()
{
    if (isRunning()) {
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }
}

bool PrivateSessionBus::available()
{
    return !daemonPath().isEmpty();
}

const char *PrivateSessionBus::unavailableReason()
{
    return "No dbus-daemon to run a private session bus on (Debian package dbus-daemon)";
}

bool PrivateSessionBus::start()
{
    // --nofork keeps the daemon this process's own child, so terminate() reaches it;
    // --print-address writes the address to stdout.
    m_daemon.start(daemonPath(), {u"--session"_s, u"--nofork"_s, u"--print-address"_s});
    if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(5000))
        return false;
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    return true;
}
