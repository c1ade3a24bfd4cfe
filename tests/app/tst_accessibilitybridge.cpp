// What a screen reader on a Linux desktop finds of the window, through the real AT-SPI bridge: the
// window under an X server, on a private session bus, read back by pyatspi as Orca reads it.
#include "app/form1.h"
#include "net/network.h"
#include "tests/app/testhooks.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Element
{
    QString role;
    QString name;
    bool showing = false;
};

// The window as the program shows it, for the reader in the other process to find.
int showWindow(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TestHooks hooks;
    Net::Network network;
    // A service that takes the connection and never answers: a started download stays analysing.
    QTcpServer silentService;
    if (!silentService.listen(QHostAddress::LocalHost))
        return 2;
    Form1 form({.network = &network,
                .service = u"http://127.0.0.1:%1"_s.arg(silentService.serverPort()),
                .programFolder = QDir::tempPath(),
                .hooks = hooks.hooks()});
    form.show();
    return QApplication::exec();
}

const QString python = u"/usr/bin/python3"_s; // Debian's pyatspi is installed for it alone

} // namespace

class TestAccessibilityBridge : public QObject
{
    Q_OBJECT

    // Empty when everything the reader needs is here; otherwise what is missing and its package.
    static QString missingTool()
    {
        if (QStandardPaths::findExecutable(u"xvfb-run"_s).isEmpty())
            return u"no xvfb-run (Debian packages xvfb, xauth): the offscreen platform has no accessibility "
                   "bridge, so the window needs an X server"_s;
        if (QStandardPaths::findExecutable(u"dbus-run-session"_s).isEmpty())
            return u"no dbus-run-session for a private session bus (Debian package dbus)"_s;
        if (!QFileInfo::exists(u"/usr/libexec/at-spi-bus-launcher"_s))
            return u"no AT-SPI bus launcher (Debian package at-spi2-core)"_s;
        if (QProcess::execute(python, {u"-c"_s, u"import pyatspi"_s}) != 0)
            return u"no pyatspi for %1 (Debian package python3-pyatspi)"_s.arg(python);
        return {};
    }

    static QList<Element> parse(const QByteArray &output)
    {
        QList<Element> elements;
        for (const QString &line : QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() == 3)
                elements.append({fields[0], fields[1], fields[2] == u"showing"});
        }
        return elements;
    }

    static QStringList named(const QList<Element> &elements, const QString &role, bool showingOnly)
    {
        QStringList names;
        for (const Element &element : elements) {
            if (element.role == role && (element.showing || !showingOnly))
                names.append(element.name);
        }
        names.sort();
        return names;
    }

    // What the reader finds, after pressing the largest button named `press` when given.
    void readTree(const QString &press, QList<Element> *elements)
    {
        const QString reader = QFINDTESTDATA("atspi_tree.py");
        QVERIFY(!reader.isEmpty());
        QStringList readerArguments{reader};
        if (!press.isEmpty())
            readerArguments << u"--press"_s << press;
        readerArguments << QCoreApplication::applicationFilePath() << u"--show-window"_s;

        // Two X servers started at once by xvfb-run may pick the same display: a few tries.
        QProcess probe;
        QByteArray errors;
        for (int attempt = 0; attempt < 3; ++attempt) {
            probe.start(QStandardPaths::findExecutable(u"xvfb-run"_s),
                        QStringList{u"--auto-servernum"_s, u"--server-args=-screen 0 800x600x24"_s,
                                    QStandardPaths::findExecutable(u"dbus-run-session"_s), u"--"_s, python} +
                            readerArguments);
            QVERIFY2(probe.waitForFinished(90'000), "the reader did not finish within 90 s");
            errors = probe.readAllStandardError();
            if (probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
                break;
            qInfo("Try %d failed: %s", attempt + 1, errors.constData());
        }
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, errors.constData());
        *elements = parse(probe.readAllStandardOutput());
    }

private Q_SLOTS:
    void screenReaderFindsNamesAndRoles()
    {
        const QString missing = missingTool();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QList<Element> elements;
        readTree({}, &elements);
        if (QTest::currentTestFailed())
            return;

        const QStringList windows = named(elements, u"frame"_s, true) + named(elements, u"window"_s, true);
        QCOMPARE(windows, QStringList{u"Vantrel"_s});
        // The hover look is hidden until the pointer comes: two Download buttons show at first.
        QCOMPARE(named(elements, u"push button"_s, true),
                 (QStringList{u"Close"_s, u"Close"_s, u"Download"_s, u"Download"_s, u"Minimise"_s}));
        QCOMPARE(named(elements, u"push button"_s, false),
                 (QStringList{u"Close"_s, u"Close"_s, u"Download"_s, u"Download"_s, u"Download"_s,
                              u"Minimise"_s}));
        QCOMPARE(named(elements, u"text"_s, true), QStringList{u"Video address"_s});
        QCOMPARE(named(elements, u"status bar"_s, false), QStringList{u"Analysing URL..."_s});
        QCOMPARE(named(elements, u"status bar"_s, true), QStringList());
        // No bare, nameless element where the window shows something.
        for (const Element &element : elements)
            QVERIFY2(!element.showing || !element.name.isEmpty() || element.role == u"application",
                     qPrintable(u"a nameless %1"_s.arg(element.role)));
    }

    // The painted Download button, the largest, is pressed as a screen reader presses it: the window
    // starts analysing the address in its box.
    void screenReaderPressesTheDownloadButton()
    {
        const QString missing = missingTool();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QList<Element> elements;
        readTree(u"Download"_s, &elements);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(named(elements, u"status bar"_s, true), QStringList{u"Analysing URL..."_s});
    }
};

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--show-window") == 0)
        return showWindow(argc, argv);
    QApplication application(argc, argv);
    TestAccessibilityBridge test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibilitybridge.moc"
