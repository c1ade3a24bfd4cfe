// Every way curl can end a transfer, told as a cause that names what was tried and no password.
#include "net/private/transferfailure.h"
#include "texts/addressdisplay.h"

#include <QTest>

#include <cerrno>

Q_DECLARE_METATYPE(Net::TransferState)

using namespace Qt::StringLiterals;

class TestTransferFailure : public QObject
{
    Q_OBJECT

    static Net::TransferState state(const QString &url, const QString &proxy = {})
    {
        return {.url = QUrl(url), .proxy = QUrl(proxy)};
    }

private Q_SLOTS:
    void withoutCredentials_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << u"http://h:81/p?q=a@b#f"_s << u"http://h:81/p?q=a@b#f"_s;
        QTest::newRow("user and password") << u"http://me:secret@h/p"_s << u"http://h/p"_s;
        QTest::newRow("user alone") << u"https://me@h"_s << u"https://h"_s;
        QTest::newRow("@ in the password") << u"http://me:se@cret@h:1/"_s << u"http://h:1/"_s;
        QTest::newRow("@ in the path") << u"http://h/a@b"_s << u"http://h/a@b"_s;
        QTest::newRow("@ in the query") << u"http://h?me:secret@x"_s << u"http://h?me:secret@x"_s;
        QTest::newRow("not a valid address") << u"http://me:secret@[bad"_s << u"http://[bad"_s;
        QTest::newRow("socks proxy") << u"socks5h://me:secret@p:1080"_s << u"socks5h://p:1080"_s;
        QTest::newRow("no scheme, password") << u"me:secret@p:3128"_s << u"p:3128"_s;
        QTest::newRow("no scheme, no password") << u"name@host"_s << u"name@host"_s;
        QTest::newRow("an id") << u"abc"_s << u"abc"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void withoutCredentials()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        QCOMPARE(::withoutCredentials(address), shown);
    }

    void hostAndPort_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("hop");
        QTest::newRow("http") << u"http://h/x"_s << u"h:80"_s;
        QTest::newRow("https") << u"https://h/x"_s << u"h:443"_s;
        QTest::newRow("port given") << u"http://127.0.0.1:8767/x"_s << u"127.0.0.1:8767"_s;
        QTest::newRow("IPv6") << u"http://[::1]:81/"_s << u"[::1]:81"_s;
        QTest::newRow("user details") << u"http://me:secret@h:82/"_s << u"h:82"_s;
    }

    void hostAndPort()
    {
        QFETCH(QString, url);
        QFETCH(QString, hop);
        QCOMPARE(::hostAndPort(QUrl(url)), hop);
    }

    // Failures to reach a host name the HOST:PORT tried: the proxy's when there is one.
    void namesWhatWasTried_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Net::TransferState>("state");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("passing");
        const QString target = u"http://me:secret@127.0.0.1:8767/v/abc"_s;
        const QString proxy = u"http://me:secret@proxy.test:3128"_s;
        Net::TransferState refused = state(target);
        refused.systemError = ECONNREFUSED;
        QTest::newRow("refused") << int(CURLE_COULDNT_CONNECT) << refused
                                 << u"Connection refused (127.0.0.1:8767)"_s << true;
        Net::TransferState unreachable = state(u"https://host.test/v/abc"_s);
        unreachable.systemError = ENETUNREACH;
        QTest::newRow("network unreachable")
            << int(CURLE_COULDNT_CONNECT) << unreachable
            << u"Cannot connect (host.test:443): Network is unreachable"_s << true;
        QTest::newRow("host not found") << int(CURLE_COULDNT_RESOLVE_HOST) << state(u"http://host.test/x"_s)
                                        << u"Host not found (host.test:80)"_s << false;
        Net::TransferState proxyRefused = state(target, proxy);
        proxyRefused.systemError = ECONNREFUSED;
        QTest::newRow("proxy refused")
            << int(CURLE_COULDNT_CONNECT) << proxyRefused
            << u"Proxy not reachable (proxy.test:3128): Connection refused"_s << true;
        QTest::newRow("proxy not found") << int(CURLE_COULDNT_RESOLVE_PROXY) << state(target, proxy)
                                         << u"Proxy host not found (proxy.test:3128)"_s << false;
        Net::TransferState tunnel = state(target, proxy);
        tunnel.proxyAnswer = 407;
        QTest::newRow("proxy refuses the tunnel")
            << int(CURLE_RECV_ERROR) << tunnel
            << u"Proxy refused the connection with HTTP 407 (proxy.test:3128)"_s << false;
        // Through an HTTP proxy, an end before any answer is the proxy's, at CONNECT or not; through
        // SOCKS, whose tunnel is made by then, the server's.
        const Net::TransferState toProxy = state(u"https://127.0.0.1:8767/v/abc"_s, proxy);
        QTest::newRow("proxy closes at CONNECT")
            << int(CURLE_RECV_ERROR) << toProxy << u"The proxy closed the connection (proxy.test:3128)"_s
            << true;
        QTest::newRow("proxy closes before passing an answer on")
            << int(CURLE_GOT_NOTHING) << state(target, proxy)
            << u"The proxy closed the connection (proxy.test:3128)"_s << true;
        Net::TransferState tunnelMade = toProxy;
        tunnelMade.proxyAnswer = 200;
        QTest::newRow("server closes behind the tunnel")
            << int(CURLE_GOT_NOTHING) << tunnelMade << u"The server closed the connection"_s << true;
        QTest::newRow("server closes behind SOCKS")
            << int(CURLE_GOT_NOTHING) << state(target, u"socks5h://127.0.0.1:1080"_s)
            << u"The server closed the connection"_s << true;
        Net::TransferState socks = state(target, u"socks5h://me:secret@127.0.0.1:1080"_s);
        socks.proxyError = CURLPX_REPLY_CONNECTION_REFUSED;
        QTest::newRow("socks target refused")
            << int(CURLE_PROXY) << socks
            << u"Proxy failed (127.0.0.1:1080): Connection refused (127.0.0.1:8767)"_s << true;
        socks.proxyError = CURLPX_RESOLVE_HOST;
        QTest::newRow("socks target not found")
            << int(CURLE_PROXY) << socks
            << u"Proxy failed (127.0.0.1:1080): Host not found (127.0.0.1:8767)"_s << false;
        Net::TransferState connecting = state(target);
        connecting.curlText = u"Connection timed out after 300001 milliseconds"_s;
        QTest::newRow("curl's time-out while connecting")
            << int(CURLE_OPERATION_TIMEDOUT) << connecting
            << u"Cannot connect (127.0.0.1:8767): Connection timed out after 300001 milliseconds"_s << true;
        // What is wrong with a certificate, from OpenSSL's verdict, else from the words of curl (which
        // checks the host name itself) or of Schannel; else curl's words as they are.
        const auto certificate = [](long verdict, const QString &curlText) {
            Net::TransferState tls = state(u"https://host.test/x"_s);
            tls.certificateVerdict = verdict;
            tls.curlText = curlText;
            return tls;
        };
        const QString notTrusted = u"The server's certificate is not trusted (host.test:443): "_s;
        QTest::newRow("certificate self-signed")
            << int(CURLE_PEER_FAILED_VERIFICATION)
            << certificate(18, u"SSL certificate problem: self-signed certificate"_s)
            << notTrusted + u"it is self-signed"_s << false;
        QTest::newRow("certificate of an unknown authority")
            << int(CURLE_PEER_FAILED_VERIFICATION)
            << certificate(20, u"SSL certificate problem: unable to get local issuer certificate"_s)
            << notTrusted + u"it was issued by an unknown authority"_s << false;
        QTest::newRow("certificate expired")
            << int(CURLE_PEER_FAILED_VERIFICATION)
            << certificate(10, u"SSL certificate problem: certificate has expired"_s)
            << notTrusted + u"it has expired"_s << false;
        QTest::newRow("certificate for another host")
            << int(CURLE_PEER_FAILED_VERIFICATION)
            << certificate(1, u"SSL: no alternative certificate subject name matches target host name "
                              u"'host.test'"_s)
            << notTrusted + u"it does not match the host name"_s << false;
        QTest::newRow("certificate of an unknown authority, Schannel")
            << int(CURLE_PEER_FAILED_VERIFICATION)
            << certificate(0, u"schannel: SEC_E_UNTRUSTED_ROOT (0x80090325) - The certificate chain was "
                              u"issued by an authority that is not trusted."_s)
            << notTrusted + u"it was issued by an unknown authority"_s << false;
        QTest::newRow("certificate problem without words of ours")
            << int(CURLE_PEER_FAILED_VERIFICATION)
            << certificate(26, u"SSL certificate problem: unsupported certificate purpose"_s)
            << notTrusted + u"SSL certificate problem: unsupported certificate purpose"_s << false;
        // curl stops at its bounds on an answer's head with a receive error, or claims to be out of
        // memory for one line too long; a receive error within bounds is the body's framing.
        Net::TransferState answered = state(target);
        answered.connected = true;
        answered.answer = 200;
        answered.headBytes = 307'755;
        QTest::newRow("too many headers")
            << int(CURLE_RECV_ERROR) << answered << u"The server sent too many headers"_s << false;
        QTest::newRow("a header line too long")
            << int(CURLE_OUT_OF_MEMORY) << answered << u"The server sent a header line too long"_s << false;
        answered.headBytes = 150;
        QTest::newRow("chunked framing")
            << int(CURLE_RECV_ERROR) << answered << u"The server sent a malformed chunked body"_s << false;
        QTest::newRow("out of memory before connecting")
            << int(CURLE_OUT_OF_MEMORY) << state(target)
            << u"The network library could not start the request: "_s +
                   QString::fromLatin1(curl_easy_strerror(CURLE_OUT_OF_MEMORY))
            << false;
        QTest::newRow("anything else, in curl's words")
            << int(CURLE_RANGE_ERROR) << state(target)
            << u"Transfer failed (127.0.0.1:8767): "_s +
                   QString::fromLatin1(curl_easy_strerror(CURLE_RANGE_ERROR))
            << false;
    }

    void namesWhatWasTried()
    {
        QFETCH(int, code);
        QFETCH(Net::TransferState, state);
        QFETCH(QString, cause);
        QFETCH(bool, passing);
        const Net::TransferFailure failure = Net::describeTransferFailure(CURLcode(code), state);
        QCOMPARE(failure.cause, cause);
        QCOMPARE(failure.passing, passing);
    }

    // Running out of time while connecting is a failure to reach the host, or the proxy.
    void timeOut_data()
    {
        QTest::addColumn<Net::TransferState>("state");
        QTest::addColumn<QString>("cause");
        Net::TransferState connected = state(u"http://h:81/"_s);
        connected.connected = true;
        QTest::newRow("connected") << connected << u"Timed out after 1.5 s"_s;
        QTest::newRow("connecting") << state(u"http://h:81/"_s)
                                    << u"Cannot connect (h:81): Timed out after 1.5 s"_s;
        QTest::newRow("connecting to the proxy") << state(u"http://h:81/"_s, u"socks5://p:1080"_s)
                                                 << u"Proxy not reachable (p:1080): Timed out after 1.5 s"_s;
    }

    void timeOut()
    {
        QFETCH(Net::TransferState, state);
        QFETCH(QString, cause);
        const Net::TransferFailure failure = Net::describeTimeOut(std::chrono::milliseconds(1500), state);
        QCOMPARE(failure.cause, cause);
        QVERIFY(failure.passing);
    }

    // Whatever curl ends with, the cause says something, and never the password of the address or
    // of the proxy, even where curl's own buffer is empty.
    void everyCodeHasACause_data()
    {
        QTest::addColumn<bool>("throughProxy");
        QTest::newRow("direct") << false;
        QTest::newRow("through a proxy") << true;
    }

    void everyCodeHasACause()
    {
        QFETCH(bool, throughProxy);
        const Net::TransferState hop =
            state(u"http://me:secret@host.test/v/abc"_s,
                  throughProxy ? u"http://me:secret@proxy.test:3128"_s : QString());
        for (int code = CURLE_UNSUPPORTED_PROTOCOL; code < CURL_LAST; ++code) {
            const QString cause = Net::describeTransferFailure(CURLcode(code), hop).cause;
            QVERIFY2(!cause.isEmpty(), qPrintable(QString::number(code)));
            QVERIFY2(!cause.contains(u"secret"_s), qPrintable(cause));
        }
    }
};

QTEST_GUILESS_MAIN(TestTransferFailure)
#include "tst_transferfailure.moc"
