// The misbehaving server over TLS, against the headless program: the authorities it trusts come from
// its options or from the variables the curl tool reads, a certificate it cannot trust ends the run
// with the cause in words, and a body whose end only the close marks is never saved as whole: the run
// fails at once, without another try, and leaves at most a part of the video.
#include "cli/partfile.h"
#include "tests/support/gate.h"
#include "tests/support/headlessrun.h"
#include "tests/support/hostileserver.h"
#include "tests/support/serviceprocess.h"
#include "tests/support/testcertificates.h"
#include "transfer/messages.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(HostileAnswer)

namespace {

constexpr qint64 videoSize = 100'007;
const QByteArray videoId = "clip";
const QString partName = partPathFor(QString::fromLatin1(videoId) + u".flv"_s);
constexpr int tries = 2;

HostileAnswer videoAnswer(const QByteArrayList &fields, QByteArrayView body,
                          HostileAnswer::End end = HostileAnswer::End::CloseNotify)
{
    return {.bytes =
                httpMessage("HTTP/1.1 200 OK", QByteArrayList{"Content-Type: video/x-flv"} + fields, body),
            .end = end};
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
    QByteArray m_video = patternBody(videoSize);

private Q_SLOTS:
    void initTestCase()
    {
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
        HostileAnswer halfway = videoAnswer({}, m_video, HostileAnswer::End::Close);
        halfway.sendOnly = halfway.bytes.indexOf("\r\n\r\n") + 4 + videoSize / 2;
        QTest::newRow("no length, cut without close_notify") << halfway << QStringList{caCert} << cut << 1;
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
        QVERIFY2(
            QRegularExpression(QRegularExpression::anchoredPattern(cause)).match(run.causes[0]).hasMatch(),
            qPrintable(run.causes[0]));
        // Not tried again: the same answer would come.
        QCOMPARE(server.requestsFor("/get_video").size(), videoRequests);
        // Never the video's file: at most a part to go on from, holding the start of the video.
        const QStringList left = entriesIn(output.path());
        if (left.isEmpty())
            return;
        QCOMPARE(left, (QStringList{partInfoPath(partName), partName}));
        const QByteArray part = fileBytes(output.filePath(partName));
        QVERIFY(!part.isEmpty() && m_video.startsWith(part));
    }
};

QTEST_MAIN(TestHostileTls)
#include "tst_hostiletls.moc"
