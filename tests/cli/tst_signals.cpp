// `vantrel` ended by a signal: what it leaves behind, what it tells of each address, and that it dies
// by that same signal.
#include "tests/support/headlesstest.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

class TestSignals : public HeadlessTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startService(); }

    // Ctrl-C, SIGTERM or SIGHUP in the middle of a transfer with --no-continue: neither spool nor
    // partial file left, and then a death by that same signal, so that the caller (a shell, make, a
    // supervisor) sees what ended the program: the shell's 130, 143 or 129.
    void interruptLeavesNothing_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
#ifndef Q_OS_WIN
        QTest::newRow("SIGHUP") << int(SIGHUP);
#endif
    }

    void interruptLeavesNothing()
    {
#ifdef Q_OS_WIN
        QSKIP("interrupts vantrel with a POSIX signal, which Windows has not (docs/windows.md)");
#else
        QFETCH(int, signalNumber);
        QTemporaryDir output;
        QProcess process;
        process.start(qEnvironmentVariable("VANTREL_BINARY"),
                      {u"--output-dir"_s, output.path(), u"--service"_s, m_service->baseAddress(),
                       u"--no-continue"_s, watch(u"x_throttle-20000__clip"_s)});
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(output.path()).entryList(QDir::Files | QDir::Hidden).isEmpty(), 10000);
        ::kill(pid_t(process.processId()), signalNumber);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), signalNumber); // the signal, where the process ended by one
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
#endif
    }

    // An interrupt while a batch is still being written: the address under way and those read but not
    // reached are told as interrupted.
    void interruptedBatch()
    {
#ifdef Q_OS_WIN
        QSKIP("interrupts vantrel with a POSIX signal, which Windows has not (docs/windows.md)");
#else
        QTemporaryDir output;
        const QString fifo = output.filePath(u"list"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString videos = output.filePath(u"videos"_s);
        QProcess process;
        process.start(qEnvironmentVariable("VANTREL_BINARY"),
                      {u"--output-dir"_s, videos, u"--service"_s, m_service->baseAddress(), u"--json"_s,
                       u"--no-continue"_s, u"-a"_s, fifo});
        // Without a reader the FIFO takes no writer: the wait for one is bounded.
        int writer = -1;
        QVERIFY(QTest::qWaitFor(
            [&] {
                return (writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK)) >= 0;
            },
            10000));
        const QByteArray lines =
            watch(u"x_throttle-20000__clip"_s).toUtf8() + '\n' + watch(u"other"_s).toUtf8() + '\n';
        QCOMPARE(::write(writer, lines.constData(), size_t(lines.size())), ssize_t(lines.size()));
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(videos).entryList(QDir::Files | QDir::Hidden).isEmpty(), 10000);
        ::kill(pid_t(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(10000));
        ::close(writer);
        QCOMPARE(process.exitStatus(), QProcess::CrashExit); // by that same signal, once cleaned up
        QCOMPARE(process.exitCode(), SIGINT);
        const QList<QByteArray> out = process.readAllStandardOutput().split('\n');
        QCOMPARE(out.size(), 3); // two lines and what follows the last line end
        QCOMPARE(QJsonDocument::fromJson(out[0]).object().value(u"status"_s).toString(), u"interrupted"_s);
        const QJsonObject notReached = QJsonDocument::fromJson(out[1]).object();
        QCOMPARE(notReached.value(u"address"_s).toString(), watch(u"other"_s));
        QCOMPARE(notReached.value(u"status"_s).toString(), u"interrupted"_s);
#endif
    }

    // Every address gets one JSON line, in order, with its status and the HTTP status of its last
    // answer: the one under way at Ctrl-C and those not reached too.
    void jsonStatuses()
    {
#ifdef Q_OS_WIN
        QSKIP("interrupts vantrel with a POSIX signal, which Windows has not (docs/windows.md)");
#else
        struct Row
        {
            QString address;
            QString status;
            int httpStatus; // 0: null; -1: either, as the interrupt found it
            bool saved;
        };
        const QList<Row> rows{
            {watch(u"clip"_s), u"saved"_s, 200, true},
            {watch(u"other"_s), u"skipped"_s, 0, false},
            {watch(u"missing"_s), u"failed"_s, 404, false},
            {watch(u"x_cut-100__clip"_s), u"failed"_s, 200, false},
            {u"ftp://nowhere/watch?v=x"_s, u"failed"_s, 0, false},
            {watch(u"x_throttle-20000__clip"_s), u"interrupted"_s, -1, false},
            {watch(u"clip"_s), u"interrupted"_s, 0, false},
        };
        const qsizetype beforeInterrupt = 5;
        QTemporaryDir output;
        const QString archive = output.filePath(u"archive.txt"_s);
        writeFile(archive, "other\n");
        QStringList arguments{u"--output-dir"_s,
                              output.filePath(u"videos"_s),
                              u"--service"_s,
                              m_service->baseAddress(),
                              u"--json"_s,
                              u"--tries=1"_s,
                              u"--no-continue"_s, // no part kept of the cut and the interrupted video
                              u"--download-archive"_s,
                              archive};
        for (const Row &row : rows)
            arguments << row.address;
        QProcess process;
        process.start(qEnvironmentVariable("VANTREL_BINARY"), arguments);
        QByteArray out;
        QVERIFY(QTest::qWaitFor(
            [&] {
                out += process.readAllStandardOutput();
                return out.count('\n') >= beforeInterrupt;
            },
            20000));
        ::kill(pid_t(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), SIGINT);
        out += process.readAllStandardOutput();
        const QList<QByteArray> lines = out.split('\n').mid(0, out.count('\n'));
        QCOMPARE(lines.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject line = QJsonDocument::fromJson(lines[i]).object();
            const Row &row = rows[i];
            const QString where = u"line %1: "_s.arg(i + 1) + QString::fromUtf8(lines[i]);
            QVERIFY2(line.value(u"address"_s).toString() == row.address, qPrintable(where));
            QVERIFY2(line.value(u"status"_s).toString() == row.status, qPrintable(where));
            if (row.httpStatus >= 0) {
                QVERIFY2(row.httpStatus == 0 ? line.value(u"http_status"_s).isNull()
                                             : line.value(u"http_status"_s).toInt() == row.httpStatus,
                         qPrintable(where));
            }
            QVERIFY2(line.value(u"path"_s).isNull() != row.saved, qPrintable(where));
            QVERIFY2(line.value(u"error"_s).isNull() == (row.status != u"failed"_s), qPrintable(where));
        }
        QCOMPARE(QJsonDocument::fromJson(lines.last()).object().value(u"id"_s).toString(), u"clip"_s);
        QCOMPARE(QDir(output.filePath(u"videos"_s)).entryList(QDir::Files | QDir::Hidden).size(), 1);
#endif
    }
};

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
