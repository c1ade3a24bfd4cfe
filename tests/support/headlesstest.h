// What the tests that start the headless program share: the stand-in service with the videos "clip"
// (200 KiB and 3 bytes), "other" (1000 bytes) and "big" (2 MiB), and vantrel run to its end against it.
#pragma once

#include "tests/support/serviceprocess.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class HeadlessTest : public QObject
{
public:
    // How a run ended: its exit status (-1 when it crashed or had to be killed), and what it wrote.
    struct Run
    {
        int exitCode = -1;
        QStringList stdoutLines;
        QString stderrText;
    };

    // The environment a run reads: the test's own without a service or proxies of the caller's, with
    // `changes`: variables to set ("NAME=value") or to remove ("NAME").
    static QProcessEnvironment environmentWith(const QStringList &changes);

protected:
    // Writes the videos and starts the service; for a test's initTestCase().
    void startService();

    QString watch(const QString &id) const
    {
        return m_service->baseAddress() + QStringLiteral("/watch?v=") + id;
    }

    // The arguments that send a run to the stand-in service and its videos to `outputFolder`.
    QStringList toService(const QString &outputFolder) const;

    // `environment` holds variables to set ("NAME=value") or to remove ("NAME"); `program` may wrap
    // the program, as in {"bash", "-c", "umask 077; exec \"$0\" \"$@\""}.
    Run runVantrel(const QStringList &arguments, const QString &outputFolder,
                   const QStringList &environment = {}, const QByteArray &standardInput = {},
                   const QStringList &program = {}) const;

    // vantrel with `arguments` alone: no service given, unless they or `environment` give one.
    static Run runAsGiven(const QStringList &arguments, const QStringList &environment = {},
                          const QByteArray &standardInput = {}, const QStringList &program = {});

    static QByteArray contents(const QString &path);

    // Each line of stdout read back as a JSON object; an empty object for a line that is none.
    static QList<QJsonObject> jsonLines(const Run &run);

    static void writeFile(const QString &path, const QByteArray &contents);

    QTemporaryDir m_videos;
    QByteArray m_clip;
    QByteArray m_other;
    std::unique_ptr<ServiceProcess> m_service;
};
