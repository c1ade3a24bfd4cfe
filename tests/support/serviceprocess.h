// The real vantrel-service (from VANTREL_SERVICE_BINARY) run for one test, and its fixture videos.
// Under wine, which cannot start the Linux program, the launcher on the host that
// VANTREL_SERVICE_LAUNCHER names by its loopback port starts it (tests/support/native_launcher.py).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpSocket>

class ServiceProcess final
{
public:
    // Starts the service on a free loopback port for the videos in videoDirectory and waits for its
    // address. Throws std::runtime_error with the cause when it cannot start.
    explicit ServiceProcess(const QString &videoDirectory, const QStringList &extraArguments = {});
    ~ServiceProcess();
    Q_DISABLE_COPY_MOVE(ServiceProcess)

    QString baseAddress() const { return m_baseAddress; } // "http://127.0.0.1:PORT"

    // Sends SIGTERM and waits; true when the service exited by itself with status 0 in time.
    bool stop(int timeoutMs = 3000);

private:
    void launchOnHost(quint16 launcherPort, const QStringList &arguments);
    bool stopOnHost(int timeoutMs);

    QProcess m_process;
    QTcpSocket m_launcher; // connected while the launcher runs the service
    bool m_stoppedOnHost = false;
    QString m_baseAddress;
};

// Writes directory/id.flv of size bytes in a fixed pseudo-random pattern (no period that a block size
// could hide) and returns those bytes. Throws std::runtime_error when the file cannot be written.
QByteArray writeVideo(const QString &directory, const QString &id, qint64 size);

// Writes directory/markup.flv: a video whose data happens to hold "<html" after its start, which is no
// web page and must be saved. Returns its bytes; throws std::runtime_error when it cannot be written.
QByteArray writeVideoWithMarkupInside(const QString &directory);

// A file's bytes, or "(unreadable)"; the files of a folder, hidden ones included, by name.
QByteArray fileBytes(const QString &path);
QStringList filesInFolder(const QString &folder);
