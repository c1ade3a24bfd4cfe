// A run stopped from outside in the middle of a download: one killed outright (SIGKILL) leaves a part
// whose details hold, and the next run asks for the bytes they lack and no other, whatever -N it has;
// one interrupted on several connections is continued on one, nginx sending each missing byte once.
#include "disk/partfile.h"
#include "tests/support/foreignserver.h"
#include "tests/support/hostileserver.h"
#include "tests/support/keptpart.h"
#include "tests/support/rangeanswers.h"
#include "tests/support/serviceprocess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Of each answer, before the server holds it: less than a piece, more than a write buffer.
constexpr qint64 heldBytes = 300 * 1024;
constexpr auto keptWait = 20s;

} // namespace

class TestKilled final : public QObject
{
    Q_OBJECT

    const QByteArray m_video = makeRangedVideo();

    // vantrel saving `id` into `folder`; no -N among `options` means one connection, whatever the
    // environment says. A held answer must not end the first run before it is stopped: a long --timeout.
    static void startVantrel(QProcess &process, const QString &service, const QString &folder,
                             const QStringList &options, const QString &id)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"VANTREL_CONNECTIONS"_s);
        environment.remove(u"VANTREL_SERVICE"_s);
        process.setProcessEnvironment(environment);
        process.start(
            qEnvironmentVariable("VANTREL_BINARY"),
            QStringList{u"--service"_s, service, u"--timeout"_s, u"60"_s, u"--quiet"_s, u"-P"_s, folder} +
                options + QStringList{id});
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    }

    static void verifySaved(QProcess &process, const QString &folder, const QString &id,
                            const QByteArray &video)
    {
        QVERIFY2(process.waitForFinished(60'000), "the continuing run did not end within 60 s");
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 process.readAllStandardError().constData());
        QCOMPARE(filesInFolder(folder), QStringList{id + u".flv"_s});
        QVERIFY(fileBytes(folder + u'/' + id + u".flv"_s) == video);
    }

private Q_SLOTS:
    // The server sends part of each answer, then holds it; once the details name what every
    // connection brought, the run is stopped, and the next one, the server now answering in full,
    // asks for the missing ranges alone, each from its first byte.
    void stoppedRunIsContinued_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("firstConnections");
        QTest::addColumn<int>("nextConnections");
        QTest::newRow("SIGKILL, one connection") << int(SIGKILL) << 1 << 1;
        QTest::newRow("SIGKILL on four connections, continued on four") << int(SIGKILL) << 4 << 4;
        QTest::newRow("SIGKILL on four connections, continued on one") << int(SIGKILL) << 4 << 1;
    }

    void stoppedRunIsContinued()
    {
        QFETCH(int, signal);
        QFETCH(int, firstConnections);
        QFETCH(int, nextConnections);
        const QString id = u"killed"_s;
        std::atomic<bool> holding = true; // declared before the server, whose connections read it
        HostileServer server;
        server.serveToken(id.toLatin1(), "tok");
        server.answer("/get_video", [&holding, video = m_video](const HostileRequest &request, int) {
            return holding ? heldAnswer(request, video, heldBytes) : honestAnswer(request, video);
        });
        QTemporaryDir folder;
        QProcess first;
        startVantrel(first, server.baseAddress(), folder.path(), {u"-N"_s, QString::number(firstConnections)},
                     id);
        QString error;
        const std::optional<Disk::PartInfo> details = interruptOnceKept(
            first, signal, folder.filePath(id + u".flv.part"_s), firstConnections, m_video, keptWait, &error);
        QVERIFY2(details, qPrintable(error));
        QCOMPARE(details->total, rangedVideoSize);

        holding = false;
        const qsizetype before = server.requestsFor("/get_video").size();
        QProcess next;
        startVantrel(next, server.baseAddress(), folder.path(), {u"-N"_s, QString::number(nextConnections)},
                     id);
        verifySaved(next, folder.path(), id, m_video);
        const QString fault = continuationFault(rangeFields(server.requestsFor("/get_video").mid(before)),
                                                details->done, rangedVideoSize);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Interrupted on four connections with several ranges kept, then run again without -N: nginx's
    // log shows the bodies of the second run carried exactly the bytes the part lacked.
    void severalRangesContinuedOnOneFromNginx()
    {
        QTemporaryDir videos;
        // nginx sends videos whose names start with "slow" at 100 KiB/s a connection. Three pieces of
        // the smallest size and a few bytes over: the second run, on one connection, is done in 30 s.
        const QString id = u"slowranges"_s;
        constexpr qint64 size = 3 * 1024 * 1024 + 7;
        const QByteArray video = writeVideo(videos.path(), id, size);
        ForeignServer nginx(ForeignServer::Kind::Nginx, videos.path());
        QTemporaryDir folder;
        QProcess first;
        startVantrel(first, nginx.baseAddress(), folder.path(), {u"-N"_s, u"4"_s}, id);
        if (QTest::currentTestFailed())
            return;
        QString error;
        const std::optional<Disk::PartInfo> details = interruptOnceKept(
            first, SIGINT, folder.filePath(id + u".flv.part"_s), 2, video, keptWait, &error);
        QVERIFY2(details, qPrintable(error));
        qint64 kept = 0;
        for (const auto &[begin, end] : details->done)
            kept += end - begin;
        QVERIFY2(kept > 0 && kept < size, qPrintable(QString::number(kept)));

        const qsizetype before = nginx.sentBodies().size();
        QProcess next;
        startVantrel(next, nginx.baseAddress(), folder.path(), {}, id);
        verifySaved(next, folder.path(), id, video);
        QByteArrayList ranges;
        qint64 sent = 0;
        for (const ForeignServer::SentBody &body : nginx.sentBodies().mid(before)) {
            if (body.path != u"/videos/"_s + id + u".flv"_s)
                continue;
            QCOMPARE(body.status, 206);
            ranges.append(body.range);
            sent += body.bytes;
        }
        const QString fault = continuationFault(ranges, details->done, size);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(kept + sent, size);
    }
};

QTEST_GUILESS_MAIN(TestKilled)
#include "tst_killed.moc"
