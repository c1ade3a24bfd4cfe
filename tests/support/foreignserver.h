// A server none of us wrote, run for one test on a free loopback port: nginx (with a generated
// configuration) or Python's http.server (tests/support/python_service.py). Both answer the service's
// token step and "/get_video" for the videos of a folder, and log every request. nginx can speak TLS
// with HTTP/2 offered.
#pragma once

#include "tests/support/testcertificates.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

class ForeignServer final
{
public:
    enum class Kind { Nginx, Python };

    // Throws std::runtime_error with the cause when it cannot start. With `tls` (nginx only), it listens
    // for https alone, offering HTTP/2 and HTTP/1.1.
    ForeignServer(Kind kind, const QString &videoDirectory,
                  const std::optional<ServerIdentity> &tls = std::nullopt);
    ~ForeignServer();
    Q_DISABLE_COPY_MOVE(ForeignServer)

    QString baseAddress() const { return m_baseAddress; }
    // One "METHOD PATH STATUS" line per request answered, the query left out, in order; nginx's lines
    // end with the Range header asked for ("-" without one).
    QStringList requests() const;
    // nginx: the protocol of every request answered, in order: "HTTP/1.1", "HTTP/2.0".
    QStringList protocols() const;

    // nginx: what each answer's body carried, in order of the requests' ends.
    struct SentBody
    {
        QString path; // the query left out
        int status = 0;
        qint64 bytes = 0;   // of the body alone, as nginx counts them sent
        QByteArray range{}; // the Range asked for; empty without one
    };
    QList<SentBody> sentBodies() const;

private:
    void startNginx(const QString &videoDirectory, const std::optional<ServerIdentity> &tls);
    void startPython(const QString &videoDirectory);
    void waitUntilAnswering();

    QTemporaryDir m_root;
    QProcess m_process;
    QString m_baseAddress;
};
