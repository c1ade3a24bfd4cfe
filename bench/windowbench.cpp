// Drives the real window for bench/run.sh: one download through the Download action, or the time
// to the window's first paint next to that of a bare window of the same size.
//
//   vantrel-windowbench --download SERVICE WATCH_ADDRESS OUTDIR
//       Form1 with OUTDIR as the program folder (files go to OUTDIR/download); exit 0 once the
//       folder would be opened, 1 on any message box (printed on stderr).
//   vantrel-windowbench --first-paint form|bare
//       prints "MAIN_MS PROCESS_MS": milliseconds from entering main(), and from the process start
//       (10 ms steps, from /proc), to the end of the first paint of the window, then exits.
#include "app/fonts.h"
#include "app/form1.h"
#include "net/network.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

QElapsedTimer sinceMain;

// Milliseconds since the process started, from its start time in /proc (clock ticks since boot).
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces; the fields after its closing parenthesis do not.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int startTimeField = 22 - 3; // field 22 of the whole line, counted after pid and comm
    if (fields.size() <= startTimeField)
        return -1;
    const double startSeconds = fields[startTimeField].toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - startSeconds) * 1000.0;
}

// Reports once the first paint event of the watched window has been handled: the check runs at
// the next turn of the event loop, after the window and its children were painted and flushed.
class FirstPaintWatch final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                const double mainMs = double(sinceMain.nsecsElapsed()) / 1e6;
                std::printf("%.1f %.0f\n", mainMs, msSinceProcessStart());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int firstPaint(const QString &kind)
{
    FirstPaintWatch watch;
    if (kind == u"form") {
        loadTahoma();
        Net::Network network;
        Form1 window({.network = &network,
                      .service = QStringLiteral("http://127.0.0.1:9"),
                      .programFolder = QCoreApplication::applicationDirPath(),
                      .hooks = desktopHooks()});
        window.installEventFilter(&watch);
        window.show();
        return QApplication::exec();
    }
    if (kind == u"bare") {
        QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window.setFixedSize(464, 352); // Form1's size: 6960 × 5280 twips
        window.installEventFilter(&watch);
        window.show();
        return QApplication::exec();
    }
    std::fprintf(stderr, "vantrel-windowbench: --first-paint takes form or bare\n");
    return 2;
}

int download(const QString &service, const QString &address, const QString &outputFolder)
{
    Hooks hooks = desktopHooks();
    hooks.messageBox = [](const QString &prompt, MessageBoxStyle, const QString &title) {
        std::fprintf(stderr, "vantrel-windowbench: message box \"%s\": %s\n", qPrintable(title),
                     qPrintable(prompt));
        QCoreApplication::exit(1);
        return MessageBoxAnswer::Ok;
    };
    hooks.openFolder = [](const QString &) {
        QCoreApplication::exit(0);
        return true;
    };
    loadTahoma();
    Net::Network network;
    Form1 form({.network = &network, .service = service, .programFolder = outputFolder, .hooks = hooks});
    form.show();
    form.txtURL->setText(address);
    // From inside the event loop, so that a refusal's exit() is not lost.
    QTimer::singleShot(0, &form, [&form] { Q_EMIT form.imgDownload->Click(); });
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    sinceMain.start();
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments[1] == u"--download")
        return download(arguments[2], arguments[3], arguments[4]);
    if (arguments.size() == 3 && arguments[1] == u"--first-paint")
        return firstPaint(arguments[2]);
    std::fprintf(stderr, "usage: vantrel-windowbench --download SERVICE WATCH_ADDRESS OUTDIR\n"
                         "       vantrel-windowbench --first-paint form|bare\n");
    return 2;
}
