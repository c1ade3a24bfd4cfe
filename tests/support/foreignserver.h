// A server none of us wrote, run for one test on a free loopback port: nginx (with a generated
// configuration) or Python's http.server (tests/support/python_service.py). Both answer the service's
// token step and "/get_video" for the videos of a folder, and log every request.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ForeignServer final
{
public:
    enum class Kind { Nginx, Python };

    // Throws std::runtime_error with the cause when it cannot start.
    ForeignServer(Kind kind, const QString &videoDirectory);
    ~ForeignServer();
    Q_DISABLE_COPY_MOVE(ForeignServer)

    QString baseAddress() const { return m_baseAddress; }
    // One "METHOD PATH STATUS" line per request answered, the query left out, in order; nginx's lines
    // end with the Range header asked for ("-" without one).
    QStringList requests() const;

private:
    void startNginx(const QString &videoDirectory);
    void startPython(const QString &videoDirectory);
    void waitUntilAnswering();

    QTemporaryDir m_root;
    QProcess m_process;
    QString m_baseAddress;
};
