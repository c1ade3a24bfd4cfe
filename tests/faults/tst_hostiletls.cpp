// The misbehaving server over TLS, against the headless program and the window: the authorities the
// program trusts come from its options or from the variables the curl tool reads, a certificate it
// cannot trust ends the run with the cause in words, and a body whose end only the close marks is never
// saved as whole: the run fails at once, without another try, and leaves at most a part of the video.
#include "app/form1.h"
#include "commandline/messages_commandline.h"
#include "disk/partfile.h"
#include "net/network.h"
#include "tests/app/idlestate.h"
#include "tests/app/testhooks.h"
#include "tests/support/gate.h"
#include "tests/support/headlessrun.h"
#include "tests/support/hostileserver.h"
#include "tests/support/serviceprocess.h"
#include "tests/support/testcertificates.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 videoSize = 100'007;
const QByteArray videoId = "clip";
const QString partName = Disk::partPathFor(QString::fromLatin1(videoId) + u".flv"_s);
constexpr int tries = 2;

HostileAnswer videoAnswer(const QByteArrayList &fields, QByteArrayView body,
                          HostileAnswer::End end = HostileAnswer::End::CloseNotify)
{
    return {.bytes =
                httpMessage("HTTP/1.1 200 OK", QByteArrayList{"Content-Type: video/x-flv"} + fields, body),
            .end = end};
}

// The answer's head and the first half of its body, then a close without close_notify.
HostileAnswer cutHalfway(const QByteArray &video)
{
    HostileAnswer answer = videoAnswer({}, video, HostileAnswer::End::Close);
    answer.sendOnly = answer.bytes.indexOf("\r\n\r\n") + 4 + video.size() / 2;
    return answer;
}

bool matchesWhole(const QString &pattern, const QString &text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

QStringList entriesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestHostileTls final : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestCertificates> m_certificates;
    QTemporaryDir m_home;
    QByteArray m_video = patternBody(videoSize);

private Q_SLOTS:
    void initTestCase()
    {
        // Whatever the window would keep of its own goes nowhere near the user's.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        try {
            m_certificates = std::make_unique<TestCertificates>();
        } catch (const std::exception &error) {
            QFAIL(error.what());
        }
    }

    void headless_data()
    {
        QTest::addColumn<HostileAnswer>("answer"); // to "/get_video"
        QTest::addColumn<QStringList>("trust");    // "--cacert" or a variable, with the authority's bundle
        QTest::addColumn<QString>("cause");        // of the failure, a pattern; empty: saved
        QTest::addColumn<int>("videoRequests");    // of a failure

        const QString caCert = u"--cacert"_s;
        const HostileAnswer withLength =
            videoAnswer({"Content-Length: " + QByteArray::number(videoSize)}, m_video);
        QTest::newRow("--cacert") << withLength << QStringList{caCert} << QString() << 1;
        QTest::newRow("SSL_CERT_FILE") << withLength << QStringList{u"SSL_CERT_FILE"_s} << QString() << 1;
        QTest::newRow("CURL_CA_BUNDLE") << withLength << QStringList{u"CURL_CA_BUNDLE"_s} << QString() << 1;
        // The token step is the first to meet the server.
        QTest::newRow("authority not trusted")
            << withLength << QStringList()
            << u".*certificate is not trusted.*"_s +
                   QRegularExpression::escape(messages::certificateUnknownIssuer()) + u"\\)"_s
            << 0;

        const QString cut =
            QRegularExpression::escape(messages::downloadFailed(messages::lengthlessBodyMayBeCut()));
        QTest::newRow("no length, cut without close_notify")
            << cutHalfway(m_video) << QStringList{caCert} << cut << 1;
        QTest::newRow("no length, whole, with close_notify")
            << videoAnswer({}, m_video) << QStringList{caCert} << cut << 1;
    }

    void headless()
    {
        QFETCH(HostileAnswer, answer);
        QFETCH(QStringList, trust);
        QFETCH(QString, cause);
        QFETCH(int, videoRequests);
        HostileServer server(m_certificates->server(TestCertificates::Server::Trusted));
        server.serveToken(videoId, "tok123");
        server.answer("/get_video", answer);
        QTemporaryDir output;
        const QString address = server.baseAddress() + u"/watch?v="_s + QString::fromLatin1(videoId);

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"CURL_CA_BUNDLE"_s, u"SSL_CERT_FILE"_s, u"SSL_CERT_DIR"_s})
            environment.remove(name);
        QStringList arguments{u"--service"_s, server.baseAddress(),  u"--output-dir"_s,
                              output.path(),  u"--timeout"_s,        u"5"_s,
                              u"--tries"_s,   QString::number(tries)};
        if (trust.value(0).startsWith(u"--"_s))
            arguments << trust[0] << m_certificates->authorityFile();
        else if (!trust.isEmpty())
            environment.insert(trust[0], m_certificates->authorityFile());
        process.setProcessEnvironment(environment);
        const HeadlessRun run = runHeadlessProgram(
            process, arguments + QStringList{address},
            messages::fromProgram("vantrel", messages::aboutAddress(address, QString())), 30'000);
        const QString described = u"exit %1; stderr: %2"_s.arg(run.exitCode).arg(run.stderrText);

        if (cause.isEmpty()) {
            QVERIFY2(run.exitCode == 0, qPrintable(described));
            QCOMPARE(run.stdoutLines.size(), 1);
            QVERIFY(fileBytes(run.stdoutLines[0]) == m_video);
            return;
        }
        QVERIFY2(run.exitCode == 1, qPrintable(described));
        QCOMPARE(run.causes.size(), 1);
        QVERIFY2(matchesWhole(cause, run.causes[0]), qPrintable(run.causes[0]));
        // Not tried again: the same answer would come.
        QCOMPARE(server.requestsFor("/get_video").size(), videoRequests);
        // Never the video's file: at most a part to go on from, holding the start of the video.
        const QStringList left = entriesIn(output.path());
        if (left.isEmpty())
            return;
        QCOMPARE(left, (QStringList{Disk::partInfoPath(partName), partName}));
        const QByteArray part = fileBytes(output.filePath(partName));
        QVERIFY(!part.isEmpty() && m_video.startsWith(part));
    }

    // The window shares the engine and its trust: the same refusals, and no file for a cut body.
    void window_data()
    {
        QTest::addColumn<HostileAnswer>("answer");
        QTest::addColumn<bool>("trusted");    // the authority, as --cacert gives it
        QTest::addColumn<QString>("warning"); // a pattern; empty: saved

        QTest::newRow("whole, with Content-Length")
            << videoAnswer({"Content-Length: " + QByteArray::number(videoSize)}, m_video) << true
            << QString();
        QTest::newRow("authority not trusted")
            << videoAnswer({"Content-Length: " + QByteArray::number(videoSize)}, m_video) << false
            << u".*certificate is not trusted.*"_s +
                   QRegularExpression::escape(messages::certificateUnknownIssuer()) + u".*"_s;
        QTest::newRow("no length, cut without close_notify")
            << cutHalfway(m_video) << true
            << QRegularExpression::escape(messages::downloadFailed(messages::lengthlessBodyMayBeCut()));
    }

    void window()
    {
        QFETCH(HostileAnswer, answer);
        QFETCH(bool, trusted);
        QFETCH(QString, warning);
        HostileServer server(m_certificates->server(TestCertificates::Server::Trusted));
        server.serveToken(videoId, "tok123");
        server.answer("/get_video", answer);
        QTemporaryDir program;
        const QString downloads = program.filePath(u"download"_s);
        TestHooks hooks;
        Net::Network network({}, {.authorityFile = trusted ? m_certificates->authorityFile() : QString()});
        Form1 form({.network = &network,
                    .service = server.baseAddress(),
                    .programFolder = program.path(),
                    .hooks = hooks.hooks(),
                    .timeout = 5s});
        form.show();
        form.txtURL->setText(server.baseAddress() + u"/watch?v="_s + QString::fromLatin1(videoId));
        QTest::mouseClick(form.imgDownload, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&form] { return form.Downloading == Form1::False; }, 20'000));

        if (warning.isEmpty()) {
            QCOMPARE(hooks.messages.size(), 0);
            const QStringList saved = filesInFolder(downloads);
            QCOMPARE(saved.size(), 1);
            QVERIFY(fileBytes(downloads + u'/' + saved[0]) == m_video);
        } else {
            QCOMPARE(hooks.messages.size(), 1);
            QVERIFY2(matchesWhole(warning, hooks.messages[0].prompt), qPrintable(hooks.messages[0].prompt));
            QCOMPARE(filesInFolder(downloads), QStringList());
        }
        const QString fault = idleStateFault(form);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestHostileTls)
#include "tst_hostiletls.moc"
