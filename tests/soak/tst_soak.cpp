// Two hundred downloads in a row, in one window and in one headless process: every file is the one
// served, and open descriptors, temporary files and resident memory stay where the warm-up left them.
#include "app/form1.h"
#include "net/network.h"
#include "tests/app/testhooks.h"
#include "tests/support/rununtil.h"
#include "tests/support/serviceprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int downloadCount = 200;
// Compared: the state after the warm-up and at the end; the middle one shows a trend in the figures.
const QList<int> sampledDownloads = {20, 110, 200};

// Small videos of sizes that end a 1024-byte chunk in different places.
struct Video
{
    QString id;
    qint64 size;
};
const QList<Video> videos = {{u"clip32k"_s, 32 * 1024},
                             {u"clip40k"_s, 40 * 1024 + 513},
                             {u"clip48k"_s, 48 * 1024 + 1},
                             {u"clip64k"_s, 64 * 1024}};

// A service fault id: the body at 64 KiB/s, so these videos take over half a second, time enough to
// find the process in the middle of one even on a loaded machine.
const QString slowBodyPrefix = u"x_throttle-65536__"_s;

// Qt opens at most six connections to one host for each access manager, and the window and the
// headless process have two each (browser and transfer control). How many are open at a moment
// depends on when the service closes kept-alive ones; a leaked connection per download passes this
// bound within a few downloads.
constexpr int maximumSockets = 2 * 6;

// Resident memory grew by 24 to 92 KiB between the warm-up and the end in runs with and without a
// loaded machine (heap fragmentation, caches of Qt filled on first use). 256 KiB over 180 downloads is
// under 1.5 KiB per download: keeping a body, a read buffer or a reply of each would exceed it.
constexpr qint64 rssGrowthToleranceKiB = 256;
// The address sanitizer keeps freed memory in quarantine, so resident memory grows by design; its leak
// check at exit stands in for the memory comparison there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentMemoryComparable = false;
#else
constexpr bool residentMemoryComparable = true;
#endif

const Video &videoOf(int download)
{
    return videos.at((download - 1) % videos.size());
}

// What a process holds at one moment.
struct ResourceSample
{
    int download = 0;
    QStringList files; // descriptors of named files
    int sockets = 0;
    int others = 0; // pipes, event descriptors and the like
    qint64 rssKiB = -1;
    QStringList temporaryFiles;
};

QString describe(const ResourceSample &sample)
{
    return u"at download %1: %2 descriptors (%3 files, %4 sockets, %5 others), VmRSS %6 KiB, %7 temporary files"_s
        .arg(sample.download)
        .arg(sample.files.size() + sample.sockets + sample.others)
        .arg(sample.files.size())
        .arg(sample.sockets)
        .arg(sample.others)
        .arg(sample.rssKiB)
        .arg(sample.temporaryFiles.size());
}

qint64 residentKiB(const QString &process)
{
    QFile status(u"/proc/%1/status"_s.arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Every file in a folder of temporary files.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The spool files in a folder that also takes the videos: those are hidden.
QStringList hiddenFilesIn(const QString &folder)
{
    return QDir(folder).entryList({u".*"_s}, QDir::Files | QDir::Hidden | QDir::System);
}

// `process` is a process id or "self".
ResourceSample sampleProcess(const QString &process, int download, const QStringList &temporaryFiles)
{
    ResourceSample sample;
    sample.download = download;
    const QString fdFolder = u"/proc/%1/fd"_s.arg(process);
    // Every kind of entry: one that links to a regular file counts as a file, not as a system entry.
    const auto everyEntry = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString &fd : QDir(fdFolder).entryList(everyEntry)) {
        char target[4096];
        const ssize_t length =
            ::readlink(QFile::encodeName(fdFolder + u'/' + fd).constData(), target, sizeof target - 1);
        if (length < 0)
            continue; // closed since the listing
        const QString link = QString::fromLocal8Bit(target, length);
        if (link.startsWith(u'/'))
            sample.files.append(link);
        else if (link.startsWith("socket:"_L1))
            ++sample.sockets;
        else
            ++sample.others;
    }
    sample.rssKiB = residentKiB(process);
    sample.temporaryFiles = temporaryFiles;
    return sample;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QTemporaryDir m_spool;
    QTemporaryDir m_home;
    QHash<QString, QByteArray> m_served;
    std::unique_ptr<ServiceProcess> m_service;

    QString watch(const QString &id) const { return m_service->baseAddress() + u"/watch?v="_s + id; }

    void reportSamples(const char *what, const QList<ResourceSample> &samples)
    {
        for (const ResourceSample &sample : samples)
            qInfo("%s %s", what, qPrintable(describe(sample)));
    }

    // A leaked descriptor of any kind, a temporary file left behind, or memory kept per download.
    void verifyNoGrowth(const QList<ResourceSample> &samples)
    {
        QVERIFY2(
            samples.size() == sampledDownloads.size(),
            qPrintable(u"only %1 of the downloads to sample were caught in the act"_s.arg(samples.size())));
        const ResourceSample &first = samples.first();
        const ResourceSample &last = samples.last();
        const QString both = describe(first) + u"; "_s + describe(last);
        QVERIFY2(last.files.size() == first.files.size(),
                 qPrintable(both + u"\nfiles first: "_s + first.files.join(u", "_s) + u"\nfiles last: "_s +
                            last.files.join(u", "_s)));
        QVERIFY2(last.others == first.others, qPrintable(both));
        QVERIFY2(last.sockets <= maximumSockets, qPrintable(both));
        QVERIFY2(last.temporaryFiles.size() == first.temporaryFiles.size(),
                 qPrintable(both + u"\n"_s + last.temporaryFiles.join(u", "_s)));
        QVERIFY2(first.rssKiB > 0, qPrintable(both));
        if (residentMemoryComparable)
            QVERIFY2(last.rssKiB - first.rssKiB < rssGrowthToleranceKiB, qPrintable(both));
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TMPDIR", m_spool.path().toLocal8Bit());
        qputenv("HOME", m_home.path().toLocal8Bit());
        for (const Video &video : videos)
            m_served.insert(video.id, writeVideo(m_videos.path(), video.id, video.size));
        m_service = std::make_unique<ServiceProcess>(m_videos.path());
    }

    void windowDownloadsKeepNothing()
    {
        QTemporaryDir program;
        TestHooks hooks;
        // A count, not the list of TestHooks: two hundred recorded paths would show as memory growth.
        int foldersOpened = 0;
        Hooks countingHooks = hooks.hooks();
        countingHooks.openFolder = [&](const QString &) {
            ++foldersOpened;
            return true;
        };
        Net::Network network;
        Form1 form({.network = &network,
                    .service = m_service->baseAddress(),
                    .programFolder = program.path(),
                    .hooks = countingHooks,
                    .timeout = std::chrono::seconds(10)});
        form.show();
        QList<ResourceSample> samples;
        QElapsedTimer clock;
        clock.start();
        for (int download = 1; download <= downloadCount; ++download) {
            form.txtURL->setText(watch(videoOf(download).id));
            QTest::mouseClick(form.imgDownload, Qt::LeftButton);
            QVERIFY2(runUntil([&] { return form.Downloading == Form1::False && !form.Inet1.isBusy(); },
                              std::chrono::seconds(30)),
                     qPrintable(u"download %1 never ended"_s.arg(download)));
            QVERIFY2(hooks.messages.isEmpty(),
                     qPrintable(u"download %1: %2"_s.arg(download).arg(hooks.messages.value(0).prompt)));
            QCOMPARE(foldersOpened, download);
            if (sampledDownloads.contains(download))
                samples.append(sampleProcess(u"self"_s, download, filesIn(m_spool.path())));
        }
        qInfo("window: %d downloads in %lld ms", downloadCount, clock.elapsed());
        reportSamples("window", samples);

        // The clock stands still, so every download after the first takes the next free name.
        const QString folder = form.downloadFolder();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), downloadCount);
        for (int download = 1; download <= downloadCount; ++download) {
            const QString name = download == 1 ? u"3_7_9_5_3.flv"_s : u"3_7_9_5_3-%1.flv"_s.arg(download);
            QVERIFY2(contents(folder + u'/' + name) == m_served.value(videoOf(download).id),
                     qPrintable(u"%1 is not the video of download %2"_s.arg(name).arg(download)));
        }
        verifyNoGrowth(samples);
    }

    void headlessDownloadsKeepNothing()
    {
        QTemporaryDir output;
        QTemporaryDir temporary;
        // Where a sample is taken, the body arrives slowly: the process is then mid-transfer, with its
        // part open, the same state each time.
        QStringList addresses;
        for (int download = 1; download <= downloadCount; ++download) {
            const QString id = videoOf(download).id;
            addresses << watch(sampledDownloads.contains(download) ? slowBodyPrefix + id : id);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"VANTREL_SERVICE"_s);
        environment.insert(u"TMPDIR"_s, temporary.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        QStringList saved;
        connect(&process, &QProcess::readyReadStandardOutput, this, [&] {
            while (process.canReadLine())
                saved.append(QString::fromLocal8Bit(process.readLine().chopped(1)));
        });
        QList<ResourceSample> samples;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this, [&] {
            const int download = int(saved.size()) + 1;
            if (samples.size() == sampledDownloads.size() || download != sampledDownloads.at(samples.size()))
                return;
            // The part is there and holds some of the body.
            const QFileInfoList spool = QDir(output.path()).entryInfoList({u"*.part"_s}, QDir::Files);
            if (spool.size() == 1 && spool.first().size() > 0 &&
                spool.first().size() < videoOf(download).size)
                samples.append(sampleProcess(QString::number(process.processId()), download,
                                             filesIn(temporary.path()) + hiddenFilesIn(output.path())));
        });
        QElapsedTimer clock;
        clock.start();
        // Names from the clock, as the window's: the videos come round again, and each is saved anew.
        process.start(qEnvironmentVariable("VANTREL_BINARY"),
                      QStringList{u"--service"_s, m_service->baseAddress(), u"--output-dir"_s, output.path(),
                                  u"--quiet"_s, u"-o"_s, u"%(timestamp)s.%(ext)s"_s} +
                          addresses);
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        sampler.start(5);
        const bool ended =
            runUntil([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(120));
        sampler.stop();
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        qInfo("headless: %lld downloads in %lld ms", qlonglong(saved.size()), clock.elapsed());
        reportSamples("headless", samples);
        QVERIFY2(ended, "the headless run did not end");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        saved.append(
            QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts));

        QCOMPARE(saved.size(), downloadCount);
        for (int download = 1; download <= downloadCount; ++download) {
            QVERIFY2(contents(saved.at(download - 1)) == m_served.value(videoOf(download).id),
                     qPrintable(
                         u"%1 is not the video of download %2"_s.arg(saved.at(download - 1)).arg(download)));
        }
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden).size(), downloadCount);
        QCOMPARE(QDir(temporary.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        verifyNoGrowth(samples);
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
