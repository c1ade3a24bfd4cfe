// The network engine over TLS, against certificates made for the test: which authorities are trusted
// and from where, a refused certificate told in words, a body whose end only the close marks never
// taken for whole, and a kept part continued over HTTP/2 by nginx.
#include "net/fetch.h"
#include "net/network.h"
#include "net/trustsettings.h"
#include "tests/support/foreignserver.h"
#include "tests/support/gate.h" // patternBody
#include "tests/support/hostileserver.h"
#include "tests/support/spoolsink.h"
#include "tests/support/testcertificates.h"
#include "texts/messages.h"

#include "disk/spoolfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

using Server = TestCertificates::Server;
using End = HostileAnswer::End;
// Declared as metatypes so QTest columns and QFETCH can carry these enums.
Q_DECLARE_METATYPE(Server)
Q_DECLARE_METATYPE(End)

namespace {

// Not a whole number of any block size along the way.
constexpr qint64 videoSize = 300'007;

// Where a test takes its trusted authorities from.
enum class Trust { Bundle, Folder, SystemOnly };

// Builds a 200 answer through httpMessage from the given fields and body; the fields decide
// whether a length, chunks or only the close marks the body's end.
QByteArray videoAnswer(const QByteArrayList &fields, QByteArrayView body)
{
    return httpMessage("HTTP/1.1 200 OK", QByteArrayList{"Content-Type: video/x-flv"} + fields, body);
}

// Runs one request to its end on `network` and returns its result.
Net::FetchResult fetch(Net::Network &network, Net::FetchRequest request)
{
    // The job lives on this frame, and the connection's context is the job itself, so the lambda
    // that writes into `result` is disconnected before `result` goes out of scope.
    Net::Fetch job(network, std::move(request));
    std::optional<Net::FetchResult> result;
    QObject::connect(&job, &Net::Fetch::finished, &job,
                     [&result](const Net::FetchResult &end) { result = end; });
    job.start();
    // qWaitFor runs the event loop that drives the job; if it gives up, the result carries only a
    // cause, which the callers' QVERIFY2 messages print.
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, 20'000))
        return {.cause = u"no end within 20 s"_s};
    return *result;
}

// `-` in a table for an option or variable not given; any other text, the empty one included, is given.
std::optional<QString> given(const QString &text)
{
    // Only "-" means absent; an empty text is passed on as given, which the "--cacert given empty"
    // row relies on.
    return text == u"-"_s ? std::nullopt : std::optional(text);
}

} // namespace

class TestTls final : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestCertificates> m_certificates;
    // All sinks spool into this folder, so spoolFiles can tell whether a refused download left a
    // file behind.
    QTemporaryDir m_spool;
    // One body, shared by every test, against which the saved bytes are checked.
    QByteArray m_video = patternBody(videoSize);

    // Bundle sets only the file, Folder only the folder, and SystemOnly leaves both empty, so the
    // test authority is then known from nowhere the test sets.
    Net::TrustSettings trust(Trust from) const
    {
        switch (from) {
        case Trust::Bundle:
            return {.authorityFile = m_certificates->authorityFile()};
        case Trust::Folder:
            return {.authorityFolder = m_certificates->authorityFolder()};
        case Trust::SystemOnly:
            break;
        }
        return {};
    }

    // Hidden files are listed too, so a hidden spool file left over still counts.
    QStringList spoolFiles() const { return QDir(m_spool.path()).entryList(QDir::Files | QDir::Hidden); }

private Q_SLOTS:
    void initTestCase()
    {
        // The certificates may fail to be made; the exception is turned into a failed case
        // carrying its message.
        try {
            m_certificates = std::make_unique<TestCertificates>();
        } catch (const std::exception &error) {
            QFAIL(error.what());
        }
    }

    // The options win over every variable; CURL_CA_BUNDLE over the other two; an option that cannot be
    // used is refused with its name, a variable that cannot be used is passed over.
    void settings_data()
    {
        QTest::addColumn<QString>("cacert"); // "-": not given
        QTest::addColumn<QString>("capath");
        QTest::addColumn<QStringList>("environment");
        // The expected trusted file; read only when no error is expected.
        QTest::addColumn<QString>("file"); // as trusted, or the start of the error
        QTest::addColumn<QString>("folder");
        // The start of the expected refusal; empty means none may be given.
        QTest::addColumn<QString>("error");

        const QString bundle = m_certificates->authorityFile();
        const QString folder = m_certificates->authorityFolder();
        // A readable file that is not the bundle, so a variable that wrongly won would show up as
        // the wrong file.
        const QString other = m_certificates->server(Server::Trusted).certificate;
        // Never created, so it stands for a path that cannot be read.
        const QString missing = m_spool.filePath(u"missing.pem"_s);
        QTest::newRow("nothing: the system's")
            << u"-"_s << u"-"_s << QStringList() << QString() << QString() << QString();
        QTest::newRow("--cacert") << bundle << u"-"_s << QStringList() << bundle << QString() << QString();
        QTest::newRow("--capath") << u"-"_s << folder << QStringList() << QString() << folder << QString();
        QTest::newRow("--cacert over every variable")
            << bundle << u"-"_s
            << QStringList{u"CURL_CA_BUNDLE="_s + other, u"SSL_CERT_FILE="_s + other,
                           u"SSL_CERT_DIR="_s + folder}
            << bundle << QString() << QString();
        // A variable naming a missing file brings no refusal here and no file, so with --capath
        // given it is not read.
        QTest::newRow("--capath leaves SSL_CERT_FILE unread")
            << u"-"_s << folder << QStringList{u"SSL_CERT_FILE="_s + missing} << QString() << folder
            << QString();
        QTest::newRow("CURL_CA_BUNDLE over SSL_CERT_FILE and SSL_CERT_DIR")
            << u"-"_s << u"-"_s
            << QStringList{u"CURL_CA_BUNDLE="_s + bundle, u"SSL_CERT_FILE="_s + missing,
                           u"SSL_CERT_DIR="_s + missing}
            << bundle << QString() << QString();
        QTest::newRow("SSL_CERT_FILE and SSL_CERT_DIR together")
            << u"-"_s << u"-"_s << QStringList{u"SSL_CERT_FILE="_s + bundle, u"SSL_CERT_DIR="_s + folder}
            << bundle << folder << QString();
        QTest::newRow("an empty variable is unset")
            << u"-"_s << u"-"_s << QStringList{u"CURL_CA_BUNDLE="_s, u"SSL_CERT_FILE="_s + bundle} << bundle
            << QString() << QString();
        QTest::newRow("--cacert of a missing file") << missing << u"-"_s << QStringList() << QString()
                                                    << QString() << u"--cacert: Cannot read the file"_s;
        QTest::newRow("--cacert of a folder") << folder << u"-"_s << QStringList() << QString() << QString()
                                              << u"--cacert: Cannot use the file"_s;
        QTest::newRow("--cacert given empty")
            << QString() << u"-"_s << QStringList() << QString() << QString() << u"--cacert: Cannot read"_s;
        QTest::newRow("--capath of a file") << u"-"_s << bundle << QStringList() << QString() << QString()
                                            << u"--capath: Cannot use the folder"_s;
        // A variable left over, or a path of another system, stops no download: the system's own.
        QTest::newRow("SSL_CERT_FILE missing, SSL_CERT_DIR usable")
            << u"-"_s << u"-"_s << QStringList{u"SSL_CERT_FILE="_s + missing, u"SSL_CERT_DIR="_s + folder}
            << QString() << folder << QString();
        QTest::newRow("CURL_CA_BUNDLE missing")
            << u"-"_s << u"-"_s << QStringList{u"CURL_CA_BUNDLE="_s + missing} << QString() << QString()
            << QString();
        QTest::newRow("SSL_CERT_DIR missing") << u"-"_s << u"-"_s << QStringList{u"SSL_CERT_DIR="_s + missing}
                                              << QString() << QString() << QString();
    }

    void settings()
    {
        QFETCH(QString, cacert);
        QFETCH(QString, capath);
        QFETCH(QStringList, environment);
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QFETCH(QString, error);
        // Built only from the row, so the variables of the machine running the test never reach
        // readTrustSettings.
        QProcessEnvironment variables;
        for (const QString &variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QString refusal;
        const Net::TrustSettings trust =
            Net::readTrustSettings(given(cacert), given(capath), variables, &refusal);
        // An expected refusal is matched by its start only, and the paths are then not checked.
        QVERIFY2(error.isEmpty() ? refusal.isEmpty() : refusal.startsWith(error), qPrintable(refusal));
        if (!error.isEmpty())
            return;
        QCOMPARE(trust.authorityFile, file);
        QCOMPARE(trust.authorityFolder, folder);
    }

    // A certificate is taken only when a trusted authority vouches for it and for the host; a refusal
    // says what is wrong in words, leaves nothing behind and is not tried again.
    void certificates_data()
    {
        QTest::addColumn<Server>("server");
        QTest::addColumn<Trust>("trust");
        QTest::addColumn<QString>("cause"); // empty: saved

        // The port is not known until the server runs, so "PORT" is kept as a placeholder and
        // replaced with the real port before comparing.
        const auto refused = [](const QString &problem) {
            return messages::certificateNotTrusted(u"127.0.0.1:PORT"_s, problem);
        };
        QTest::newRow("authority from a bundle") << Server::Trusted << Trust::Bundle << QString();
        QTest::newRow("authority from a folder") << Server::Trusted << Trust::Folder << QString();
        QTest::newRow("authority not trusted")
            << Server::Trusted << Trust::SystemOnly << refused(messages::certificateUnknownIssuer());
        QTest::newRow("self-signed") << Server::SelfSigned << Trust::Bundle
                                     << refused(messages::certificateSelfSigned());
        QTest::newRow("for another host")
            << Server::OtherName << Trust::Bundle << refused(messages::certificateForAnotherHost());
        QTest::newRow("expired") << Server::Expired << Trust::Bundle
                                 << refused(messages::certificateExpired());
    }

    void certificates()
    {
        QFETCH(Server, server);
        QFETCH(Trust, trust);
        QFETCH(QString, cause);
        // The server shows the chosen certificate, so each row varies only what the client is
        // offered.
        HostileServer hostile(m_certificates->server(server));
        hostile.answer("/video",
                       {.bytes = videoAnswer({"Content-Length: " + QByteArray::number(videoSize)}, m_video)});
        Net::Network network({}, this->trust(trust));
        const QUrl url(hostile.baseAddress() + u"/video"_s);
        SpoolSink sink(m_spool.path());
        // The 10 s timeout lies within fetch's own 20 s wait, so a hang ends as the job's failure
        // rather than as "no end within 20 s".
        const Net::FetchResult result = fetch(network, {.url = url, .timeout = 10s, .sink = &sink});
        if (cause.isEmpty()) {
            QVERIFY2(result.succeeded(), qPrintable(result.cause));
            QVERIFY(spooled(*sink.spool()) == m_video);
            return;
        }
        // A refusal must leave the body empty, make no spool, and have no request reach the
        // server, since the handshake ends before any HTTP is sent.
        QCOMPARE(result.cause, QString(cause).replace(u"PORT"_s, QString::number(url.port())));
        QVERIFY(!result.passing);
        QCOMPARE(result.bodyEnd, 0);
        QCOMPARE(sink.spool()->size(), 0);
        QCOMPARE(hostile.requests().size(), 0);
        // Dropping the sink's spool lets the folder be checked: once released, a refused download
        // must leave no file there.
        sink.spool().reset();
        QCOMPARE(spoolFiles(), QStringList());
    }

    // Over TLS a body without a length or chunks fails, however the connection ends, and hands over
    // what arrived, to be continued; one with either is saved as it is.
    void lengthlessBodies_data()
    {
        QTest::addColumn<QByteArrayList>("fields");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("sent"); // bytes of the body that go out; -1 for all
        QTest::addColumn<End>("end");
        QTest::addColumn<bool>("saved");

        const QByteArray &video = m_video;
        const QByteArray length = "Content-Length: " + QByteArray::number(videoSize);
        // Half the body, 150003 bytes, goes out before the connection drops.
        QTest::newRow("no length, cut without close_notify")
            << QByteArrayList() << video << videoSize / 2 << End::Close << false;
        QTest::newRow("no length, whole, without close_notify")
            << QByteArrayList() << video << qint64(-1) << End::Close << false;
        QTest::newRow("no length, whole, with close_notify")
            << QByteArrayList() << video << qint64(-1) << End::CloseNotify << false;
        QTest::newRow("Content-Length")
            << QByteArrayList{length} << video << qint64(-1) << End::CloseNotify << true;
        // Here the last chunk marks the end, so a plain close without close_notify still gives a
        // whole, saved body.
        QTest::newRow("chunked") << QByteArrayList{"Transfer-Encoding: chunked"}
                                 << chunks(video, 4096) + lastChunk << qint64(-1) << End::Close << true;
    }

    void lengthlessBodies()
    {
        QFETCH(QByteArrayList, fields);
        QFETCH(QByteArray, body);
        QFETCH(qint64, sent);
        QFETCH(End, end);
        QFETCH(bool, saved);
        HostileServer hostile(m_certificates->server(Server::Trusted));
        HostileAnswer answer{.bytes = videoAnswer(fields, body), .end = end};
        // The end of the head is the blank line; 4 skips its CRLF CRLF, so exactly `sent` bytes of
        // the body go out before the chosen end.
        if (sent >= 0)
            answer.sendOnly = answer.bytes.indexOf("\r\n\r\n") + 4 + sent;
        hostile.answer("/video", answer);
        Net::Network network({}, trust(Trust::Bundle));
        SpoolSink sink(m_spool.path());
        const Net::FetchResult result =
            fetch(network, {.url = QUrl(hostile.baseAddress() + u"/video"_s), .timeout = 10s, .sink = &sink});
        if (saved) {
            QVERIFY2(result.succeeded(), qPrintable(result.cause));
            QVERIFY(spooled(*sink.spool()) == m_video);
            return;
        }
        // Even a whole body sent with close_notify fails, because nothing but the close marked its
        // end.
        QCOMPARE(result.outcome, Net::FetchResult::Outcome::Failed);
        QCOMPARE(result.cause, messages::lengthlessBodyMayBeCut());
        QVERIFY(!result.passing);
        QVERIFY(sink.spool());
        const QByteArray kept = spooled(*sink.spool());
        // What arrived is kept and bodyEnd points at its end, so a later resume can start there;
        // it must be a prefix of the real body.
        QCOMPARE(result.bodyEnd, kept.size());
        QCOMPARE(kept.size(), sent < 0 ? videoSize : sent);
        QVERIFY(m_video.startsWith(kept));
    }

    // A kept part is continued by nginx over HTTP/2: the rest is asked for and joined to it.
    void partContinuedOverHttp2()
    {
        QTemporaryDir videos;
        QFile file(videos.filePath(u"clip.flv"_s));
        // The whole body must be written for nginx to serve a file of videoSize bytes.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(m_video) == videoSize);
        file.close();
        std::unique_ptr<ForeignServer> nginx;
        try {
            // Starting nginx may throw; the exception becomes a failed test with its message.
            nginx = std::make_unique<ForeignServer>(ForeignServer::Kind::Nginx, videos.path(),
                                                    m_certificates->server(Server::Trusted));
        } catch (const std::exception &error) {
            QFAIL(error.what());
        }
        constexpr qint64 keptSize = 123'457;
        // The sink starts with the first 123457 bytes already spooled, standing as the kept part.
        SpoolSink part(m_spool.path(), m_video.first(keptSize));
        QVERIFY2(part.spool(), qPrintable(part.error()));

        Net::Network network({}, trust(Trust::Bundle));
        // Asks for the rest from byte 123457 of 300007, so the answer must be a 206 that continues
        // the part.
        const Net::FetchResult result =
            fetch(network, {.url = QUrl(nginx->baseAddress() + u"/videos/clip.flv"_s),
                            .timeout = 10s,
                            .sink = &part,
                            .resume = {.from = keptSize, .total = videoSize}});
        QVERIFY2(result.succeeded(), qPrintable(result.cause));
        QCOMPARE(result.status, 206);
        QCOMPARE(result.range, Net::RangeAnswer::Continued);
        QVERIFY(spooled(*part.spool()) == m_video);
        // nginx's log must show exactly one GET, answered 206 with an open range from the kept
        // size, so nothing was fetched twice.
        QCOMPARE(nginx->requests(), QStringList{u"GET /videos/clip.flv 206 bytes=%1-"_s.arg(keptSize)});
        QCOMPARE(nginx->protocols(), QStringList{u"HTTP/2.0"_s});
    }
};

// No GUI is needed; the event loop that drives qWaitFor comes from a core application.
QTEST_GUILESS_MAIN(TestTls)
#include "tst_tls.moc"
