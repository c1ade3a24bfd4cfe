// What `vantrel` says when it cannot reach a host: the HOST:PORT it tried, and never a password,
// wherever an address is shown.
#include "tests/support/headlessrun.h"
#include "tests/support/loopbackserver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A loopback port that was free a moment ago and that nothing listens on now.
int closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    const int port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

class TestCauses : public QObject
{
    Q_OBJECT

    QTemporaryDir m_output;

    // `vantrel --output-dir DIR --tries 1 ARGUMENTS`, without the proxies of the caller's environment.
    HeadlessRun run(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"http_proxy"_s, u"https_proxy"_s, u"all_proxy"_s, u"no_proxy"_s,
                                    u"HTTPS_PROXY"_s, u"ALL_PROXY"_s, u"NO_PROXY"_s})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        return runHeadlessProgram(
            process, QStringList{u"--output-dir"_s, m_output.path(), u"--tries"_s, u"1"_s} + arguments,
            u"vantrel: "_s, 30000);
    }

private Q_SLOTS:
    // The hop that failed is named, the proxy's when there is one, and not the address behind it.
    void namesTheHopTried_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %1: a closed port
        QTest::addColumn<QString>("cause");         // %1: that port
        QTest::addColumn<QString>("notNamed");
        QTest::newRow("service refuses")
            << QStringList{u"--service"_s, u"http://127.0.0.1:%1"_s, u"abc"_s}
            << u"vantrel: abc: Can not get the video file from this URL (Connection refused (127.0.0.1:%1))\n"_s
            << u"Proxy"_s;
        QTest::newRow("http proxy refuses")
            << QStringList{u"--proxy"_s, u"http://127.0.0.1:%1"_s, u"--service"_s,
                           u"http://vantrel-test.invalid:8767"_s, u"abc"_s}
            << u"vantrel: abc: Can not get the video file from this URL (Proxy not reachable "
               "(127.0.0.1:%1): Connection refused)\n"_s
            << u"vantrel-test.invalid"_s;
        QTest::newRow("socks proxy refuses")
            << QStringList{u"--proxy"_s, u"socks5h://127.0.0.1:%1"_s, u"--service"_s,
                           u"https://vantrel-test.invalid"_s, u"abc"_s}
            << u"(Proxy not reachable (127.0.0.1:%1): Connection refused)\n"_s << u"vantrel-test.invalid"_s;
    }

    void namesTheHopTried()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, cause);
        QFETCH(QString, notNamed);
        const int port = closedPort();
        QVERIFY(port > 0);
        for (QString &argument : arguments)
            argument.replace(u"%1"_s, QString::number(port));
        const HeadlessRun result = run(arguments);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.stderrText.contains(cause.arg(port)), qPrintable(result.stderrText));
        QVERIFY2(!result.stderrText.contains(notNamed), qPrintable(result.stderrText));
    }

    // Every place an address is shown: the refusal of --service, a proxy's failure, the -v lines of a
    // redirection that carries user details, the failure lines and the JSON of an address given with them.
    void noPasswordAnywhere_data()
    {
        // %1: a closed port; %2: the loopback server's address, %3 its port.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown"); // what stands where the address was
        QTest::newRow("--service refused")
            << QStringList{u"--service"_s, u"http://me:secret@127.0.0.1:1"_s, u"abc"_s}
            << u"Unsupported service address \"http://127.0.0.1:1\""_s;
        QTest::newRow("--service without scheme refused")
            << QStringList{u"--service"_s, u"me:secret@127.0.0.1:1"_s, u"abc"_s}
            << u"Unsupported service address \"127.0.0.1:1\""_s;
        QTest::newRow("proxy not reachable") << QStringList{u"--proxy"_s, u"http://me:secret@127.0.0.1:%1"_s,
                                                            u"--service"_s, u"%2"_s, u"abc"_s}
                                             << u"Proxy not reachable (127.0.0.1:%1)"_s;
        QTest::newRow("-v, redirection with user details")
            << QStringList{u"-v"_s, u"--service"_s, u"%2"_s, u"abc"_s}
            << u"vantrel: GET %2/player?video_id=abc&t=tok -> 404"_s;
        QTest::newRow("failure line and JSON of the address")
            << QStringList{u"--json"_s, u"--service"_s, u"%2"_s,
                           u"http://me:secret@127.0.0.1:%3/watch?v=abc"_s}
            << u"\"address\":\"%2/watch?v=abc\""_s;
        QTest::newRow("refused address")
            << QStringList{u"--service"_s, u"%2"_s, u"http://me:secret@h/watch?feature=share"_s}
            << u"vantrel: http://h/watch?feature=share: not a watch address"_s;
    }

    void noPasswordAnywhere()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        LoopbackServer server;
        // The token step leads to an address with user details; the player then fails the request.
        server.server().Get("/v/abc", [&server](const httplib::Request &, httplib::Response &response) {
            response.set_redirect(
                u"http://me:secret@127.0.0.1:%1/player?video_id=abc&t=tok"_s.arg(server.port()).toStdString(),
                303);
        });
        server.start();
        const int port = closedPort();
        const auto filledIn = [&server, port](QString text) {
            return text.replace(u"%1"_s, QString::number(port))
                .replace(u"%2"_s, server.baseAddress())
                .replace(u"%3"_s, QString::number(server.port()));
        };
        for (QString &argument : arguments)
            argument = filledIn(argument);
        const HeadlessRun result = run(arguments);
        QVERIFY(result.exitCode != 0);
        const QString expected = filledIn(shown);
        const QString everything = result.stdoutLines.join(u'\n') + u'\n' + result.stderrText;
        QVERIFY2(everything.contains(expected), qPrintable(everything));
        QVERIFY2(!everything.contains(u"secret"_s), qPrintable(everything));
    }
};

QTEST_GUILESS_MAIN(TestCauses)
#include "tst_causes.moc"
