// Downloads through proxies: HTTP and SOCKS, chosen by option or environment, named in the verbose
// lines without their passwords. The runs are in this process (runhere.h).
#include "tests/cli/runhere.h"
#include "tests/support/forwardingproxy.h"
#include "tests/support/headlesstest.h"
#ifndef Q_OS_WIN
#include "tests/support/socksproxy.h"
#endif

#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

class TestProxies : public HeadlessTest
{
    Q_OBJECT

    // Downloads "other" with -v through a proxy on `proxyPort`, which stands for every "%1" in
    // `arguments` and `environment`: the video is saved, and no password shows. The run goes to `run`.
    void downloadOtherVerbosely(QStringList arguments, QStringList environment, int proxyPort, Run &run)
    {
        for (QStringList *texts : {&arguments, &environment}) {
            for (QString &text : *texts)
                text.replace(u"%1"_s, QString::number(proxyPort));
        }
        QTemporaryDir output;
        run = runHere(toService(output.path()) + arguments + QStringList{u"-v"_s, watch(u"other"_s)},
                      environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(contents(run.stdoutLines.value(0)), m_other);
        QVERIFY(!run.stderrText.contains(u"secret"_s));
    }

private Q_SLOTS:
    void initTestCase() { startService(); }

    // The proxy sees every request, in absolute form; the verbose lines name it without its password.
    void proxies_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // %1: the proxy's port
        QTest::addColumn<bool>("throughProxy");
        const QStringList none;
        QTest::newRow("http_proxy") << none << QStringList{u"http_proxy=http://127.0.0.1:%1"_s} << true;
        QTest::newRow("no scheme, credentials")
            << none << QStringList{u"http_proxy=me:secret@127.0.0.1:%1"_s} << true;
        QTest::newRow("all_proxy") << none << QStringList{u"ALL_PROXY=http://127.0.0.1:%1"_s} << true;
        // As in curl: the capital form may come from a web server's "Proxy:" request header.
        // Windows does not tell HTTP_PROXY from http_proxy: its variables ignore case.
#ifndef Q_OS_WIN
        QTest::newRow("HTTP_PROXY ignored")
            << none << QStringList{u"HTTP_PROXY=http://127.0.0.1:%1"_s} << false;
#endif
        QTest::newRow("https_proxy only for https")
            << none << QStringList{u"https_proxy=http://127.0.0.1:%1"_s} << false;
        QTest::newRow("no_proxy names the host")
            << none
            << QStringList{u"http_proxy=http://127.0.0.1:%1"_s, u"no_proxy=example.com, 127.0.0.0/8"_s}
            << false;
        QTest::newRow("NO_PROXY names the host")
            << none << QStringList{u"http_proxy=http://127.0.0.1:%1"_s, u"NO_PROXY=127.0.0.1"_s} << false;
        QTest::newRow("--proxy") << QStringList{u"--proxy"_s, u"http://me:secret@127.0.0.1:%1"_s} << none
                                 << true;
        QTest::newRow("--proxy over no_proxy")
            << QStringList{u"--proxy=127.0.0.1:%1"_s} << QStringList{u"no_proxy=*"_s} << true;
    }

    void proxies()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, throughProxy);
        ForwardingProxy proxy;
        Run run;
        downloadOtherVerbosely(arguments, environment, proxy.port(), run);
        if (QTest::currentTestFailed())
            return;
        const QString service = m_service->baseAddress();
        if (!throughProxy) {
            QCOMPARE(proxy.targets(), QStringList());
            QVERIFY2(!run.stderrText.contains(u"proxy"_s), qPrintable(run.stderrText));
            return;
        }
        QCOMPARE(proxy.targets().size(), 3);
        QCOMPARE(proxy.targets()[0], service + u"/v/other"_s);
        QVERIFY(proxy.targets()[2].startsWith(service + u"/get_video?video_id=other&t="_s));
        QVERIFY2(
            run.stderrText.contains(
                u"vantrel: GET %1/v/other -> 303 (through the proxy http://127.0.0.1:%2)\n"_s.arg(service)
                    .arg(proxy.port())),
            qPrintable(run.stderrText));
    }

    // A SOCKS5 proxy carries every request's connection, one each; the verbose lines name it.
    void socksProxies_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // %1: the proxy's port
        QTest::addColumn<QString>("named");           // as the verbose lines name it
        QTest::newRow("--proxy socks5")
            << QStringList{u"--proxy=socks5://127.0.0.1:%1"_s} << QStringList() << u"socks5://127.0.0.1:%1"_s;
        QTest::newRow("all_proxy socks5h")
            << QStringList() << QStringList{u"all_proxy=socks5h://me:secret@127.0.0.1:%1"_s}
            << u"socks5h://127.0.0.1:%1"_s;
    }

    void socksProxies()
    {
#ifdef Q_OS_WIN
        QSKIP("its SOCKS proxy is written on POSIX sockets (docs/windows.md)");
#else
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, named);
        SocksProxy proxy;
        QVERIFY(proxy.port() > 0);
        Run run;
        downloadOtherVerbosely(arguments, environment, proxy.port(), run);
        if (QTest::currentTestFailed())
            return;
        const QString service = QUrl(m_service->baseAddress()).authority();
        QCOMPARE(proxy.targets(), QStringList({service, service, service}));
        QVERIFY2(run.stderrText.contains(u"vantrel: GET %1/v/other -> 303 (through the proxy %2)\n"_s.arg(
                     m_service->baseAddress(), named.arg(proxy.port()))),
                 qPrintable(run.stderrText));
#endif
    }

    // A proxy that cannot be reached fails the download with a line that names it.
    void unreachableProxyIsNamed()
    {
        QTemporaryDir output;
        const Run run = runHere(toService(output.path()) + QStringList{u"--proxy=http://127.0.0.1:9"_s,
                                                                       u"--tries=1"_s, watch(u"other"_s)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.stderrText.contains(u"Proxy not reachable (127.0.0.1:9): Connection refused"_s),
                 qPrintable(run.stderrText));
    }
};

QTEST_GUILESS_MAIN(TestProxies)
#include "tst_proxies.moc"
