// One window a session: a later start hands its address to the open window over a local socket,
// learns whether the window keeps other options, takes over a socket that a crashed window left,
// and never waits without end, whatever else talks to the socket.
#include "app/singlewindow.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QByteArray openOptions = windowOptionsDigest(u"http://127.0.0.1:9"_s, {});

// A later start, in a thread of its own as in a process of its own: the open window's thread
// answers it meanwhile.
std::future<SingleWindow::Start> laterStart(const QString &name, const QByteArray &options,
                                            const QString &address)
{
    return std::async(std::launch::async, [=] { return SingleWindow(name, options).start(address); });
}

bool ready(const std::future<SingleWindow::Start> &start)
{
    return start.wait_for(0s) == std::future_status::ready;
}

} // namespace

class TestSingleWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder; // stands in for the user's runtime folder
    int m_names = 0;

    QString freshName()
    {
#ifdef Q_OS_WIN
        return u"vantrel-test-%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(++m_names);
#else
        return m_folder.filePath(u"window%1"_s.arg(++m_names));
#endif
    }

private Q_SLOTS:
    // The address reaches the open window, which says whether it keeps options other than the
    // later start's; without an address the window only comes forward.
    void handsTheAddressOver_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("start");
        const QString address = u"http://127.0.0.1:9/watch?v=vantrelDemo"_s;
        QTest::newRow("address, same options")
            << address << u"http://127.0.0.1:9"_s << int(SingleWindow::Start::HandedOver);
        QTest::newRow("no address") << QString() << u"http://127.0.0.1:9"_s
                                    << int(SingleWindow::Start::HandedOver);
        QTest::newRow("other service")
            << address << u"http://127.0.0.1:8"_s << int(SingleWindow::Start::HandedOverOtherOptions);
        QTest::newRow("not ASCII, long") << u"http://v.example/watch?v=ビデオ"_s + QString(4000, u'é')
                                         << u"http://127.0.0.1:9"_s << int(SingleWindow::Start::HandedOver);
    }

    void handsTheAddressOver()
    {
        QFETCH(QString, address);
        QFETCH(QString, service);
        QFETCH(int, start);
        const QString name = freshName();
        SingleWindow open(name, openOptions);
        QSignalSpy handedOver(&open, &SingleWindow::handedOver);
        QCOMPARE(int(open.start(u"ignored"_s)), int(SingleWindow::Start::OpenWindow));
        std::future<SingleWindow::Start> later = laterStart(name, windowOptionsDigest(service, {}), address);
        QTRY_VERIFY_WITH_TIMEOUT(ready(later), 15000);
        QCOMPARE(int(later.get()), start);
        QCOMPARE(handedOver.size(), 1);
        QCOMPARE(handedOver.at(0).at(0).toString(), address);
    }

    // The proxies count among the options, their secrets not as text.
    void optionsDigest()
    {
        Net::ProxySettings proxy;
        proxy.forced = QUrl(u"socks5h://user:secret@proxy.example:1080"_s);
        const QByteArray withProxy = windowOptionsDigest(u"http://127.0.0.1:9"_s, proxy);
        QVERIFY(withProxy != openOptions);
        QVERIFY(!withProxy.contains("secret"));
        QCOMPARE(windowOptionsDigest(u"http://127.0.0.1:9"_s, proxy), withProxy);
    }

    // A window that crashed left its socket behind: the next start removes it, opens the window
    // and is the one that later starts find.
    void takesOverALeftSocket()
    {
#ifdef Q_OS_WIN
        QSKIP("A pipe goes with the process that made it");
#else
        const QString name = freshName();
        const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(left >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = name.toLocal8Bit();
        QVERIFY(size_t(path.size()) < sizeof(address.sun_path));
        std::copy(path.cbegin(), path.cend(), address.sun_path);
        QCOMPARE(::bind(left, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
        ::close(left); // bound, never listened: as a crashed window leaves it
        QVERIFY(QFileInfo::exists(name));

        SingleWindow open(name, openOptions);
        QSignalSpy handedOver(&open, &SingleWindow::handedOver);
        QCOMPARE(int(open.start(QString())), int(SingleWindow::Start::OpenWindow));
        std::future<SingleWindow::Start> later =
            laterStart(name, openOptions, u"http://v.example/watch?v=a"_s);
        QTRY_VERIFY_WITH_TIMEOUT(ready(later), 15000);
        QCOMPARE(int(later.get()), int(SingleWindow::Start::HandedOver));
        QCOMPARE(handedOver.size(), 1);
#endif
    }

    // A window that takes the connection and never answers is left alone: the later start opens a
    // window of its own, after a bounded wait.
    void leavesAWindowThatDoesNotAnswer()
    {
        const QString name = freshName();
        QLocalServer silent;
        QVERIFY(silent.listen(name));
        std::future<SingleWindow::Start> later = laterStart(name, openOptions, QString());
        QTRY_VERIFY_WITH_TIMEOUT(ready(later), 30000);
        QCOMPARE(int(later.get()), int(SingleWindow::Start::NotAnswering));
        QVERIFY(silent.isListening());
    }

    // Whatever else connects, silent, babbling or flooding, is dropped, and the open window goes on
    // taking addresses.
    void dropsWhatIsNoRequest_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("silent") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("hello\n");
        QTest::newRow("no address") << QByteArray("{\"options\":\"x\"}\n");
        QTest::newRow("address not text") << QByteArray("{\"address\":[1,2]}\n");
        QTest::newRow("endless line") << QByteArray(SingleWindow::longestMessage + 100, 'a');
    }

    void dropsWhatIsNoRequest()
    {
        QFETCH(QByteArray, sent);
        const QString name = freshName();
        SingleWindow open(name, openOptions);
        QSignalSpy handedOver(&open, &SingleWindow::handedOver);
        QCOMPARE(int(open.start(QString())), int(SingleWindow::Start::OpenWindow));
        QLocalSocket stranger;
        stranger.connectToServer(name);
        QVERIFY(stranger.waitForConnected(5000));
        stranger.write(sent);
        std::future<SingleWindow::Start> later =
            laterStart(name, openOptions, u"http://v.example/watch?v=a"_s);
        QTRY_VERIFY_WITH_TIMEOUT(ready(later), 15000);
        QCOMPARE(int(later.get()), int(SingleWindow::Start::HandedOver));
        QTRY_COMPARE_WITH_TIMEOUT(stranger.state(), QLocalSocket::UnconnectedState,
                                  int(SingleWindow::answerWait.count()) + 5000);
        QVERIFY(!stranger.readAll().contains("options"));
        QCOMPARE(handedOver.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSingleWindow)
#include "tst_singlewindow.moc"
