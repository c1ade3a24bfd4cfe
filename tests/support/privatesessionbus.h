// A session bus of the test's own, so that what the window says on D-Bus reaches the test's stand-ins
// and nothing of the desktop the tests run on. The tests connect to it by its address.
#pragma once

#include <QProcess>
#include <QString>

class PrivateSessionBus final
{
public:
    PrivateSessionBus() = default;
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;
    // The bus ends with the object, so that no daemon outlives the test.
    ~PrivateSessionBus();

    // Whether dbus-daemon is installed to run the bus (Debian package dbus-daemon); the tests that need
    // a bus skip without it.
    static bool available();
    // Why available() is false, for the skip.
    static const char *unavailableReason();

    // Starts the daemon and reads its address; false, with the cause in errorString(), when it does not
    // start or print one in time.
    bool start();
    bool isRunning() const { return m_daemon.state() != QProcess::NotRunning; }
    QString address() const { return m_address; }
    QString errorString() const { return m_daemon.errorString(); }

private:
    QProcess m_daemon;
    QString m_address;
};
