// What a command line means, parsed in this process: options, their values, the environment they
// are read with, and the usage error that refuses a line.
#include "commandline/commandline.h"
#include "net/private/noproxy.h"
#include "net/proxysettings.h"
#include "net/requestheaders.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files; // batch files for the command-line table

    // What a command line says, beyond the defaults, in a few words: "verbose", "rate=512000",
    // "addresses=a,b", "http->user:password@host:port" (where an http address is sent; "https->" alike).
    static QStringList describe(const CommandLine &line)
    {
        QStringList words;
        const auto flag = [&words](bool set, const QString &word) {
            if (set)
                words << word;
        };
        flag(line.version, u"version"_s);
        flag(line.help, u"help"_s);
        flag(line.download.quiet, u"quiet"_s);
        flag(line.verbose, u"verbose"_s);
        flag(line.json, u"json"_s);
        flag(line.newline, u"newline"_s);
        flag(!line.progress, u"no-progress"_s);
        flag(line.download.abortOnError, u"abort-on-error"_s);
        flag(!line.archiveFile.isEmpty(), u"archive="_s + line.archiveFile);
        flag(!line.download.outputFolder.isEmpty(), u"folder="_s + line.download.outputFolder);
        flag(line.download.toStandardOutput, u"stdout"_s);
        flag(line.download.forceOverwrites, u"force"_s);
        flag(!line.download.video.continueKept, u"no-continue"_s);
        // --no-continue keeps no part either: the two go together.
        flag(line.download.video.keepPart != line.download.video.continueKept, u"keep-part-alone"_s);
        flag(line.download.video.bytesPerSecond != 0,
             u"rate="_s + QString::number(line.download.video.bytesPerSecond));
        flag(line.download.video.minimumRate != Download::defaultMinimumRate,
             u"min-rate="_s + QString::number(line.download.video.minimumRate));
        flag(!line.batchFiles.isEmpty(), u"batch="_s + line.batchFiles.join(u','));
        flag(!line.addresses.isEmpty(), u"addresses="_s + line.addresses.join(u','));
        flag(!line.help && !line.version && line.opensWindow(), u"window"_s);
        flag(line.requestHeaders.userAgent != Net::defaultUserAgent(),
             u"agent="_s + QString::fromUtf8(line.requestHeaders.userAgent));
        flag(!line.requestHeaders.added.isEmpty(),
             u"headers="_s + QString::fromUtf8(line.requestHeaders.added.join('|')));
        flag(!line.download.serviceGivenBy.isEmpty(),
             u"service=%1 by %2"_s.arg(line.download.service, line.download.serviceGivenBy));
        for (const QString &scheme : {u"http"_s, u"https"_s}) {
            const QUrl proxy = Net::proxyFor(line.proxy, QUrl(scheme + u"://video.example/v/1"_s));
            if (proxy.isEmpty())
                continue;
            QString where = proxy.scheme() == u"http"_s ? u"%1:%2"_s.arg(proxy.host()).arg(proxy.port())
                                                        : Net::proxyDisplayAddress(proxy);
            if (!proxy.userName().isEmpty())
                where = u"%1:%2@"_s.arg(proxy.userName(), proxy.password()) + where;
            words << scheme + u"->"_s + where;
        }
        return words;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QByteArray list = "# saved for later\n\n  http://one/watch?v=1 \t\n#http://no/watch?v=0\nx\n";
        QFile file(m_files.filePath(u"list"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(list) == list.size());
    }

    // What the command line means, option by option; see describe() for the notation of `meaning`.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // NAME=value; DISPLAY=:0 unless given otherwise
        QTest::addColumn<QStringList>("meaning");
        QTest::addColumn<QString>("error"); // part of it; empty when the line is accepted
        const QString list = m_files.filePath(u"list"_s);
        const QStringList none;
        const QString accepted;
        const QStringList window{u"window"_s};
        const QStringList oneAddress{u"addresses=a"_s};
        const QStringList justA{u"a"_s};

        QTest::newRow("-V is the version")
            << QStringList{u"-V"_s} << none << QStringList{u"version"_s} << accepted;
        QTest::newRow("-v is verbose") << QStringList{u"-v"_s, u"a"_s} << none
                                       << QStringList{u"verbose"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--json") << QStringList{u"--json"_s, u"a"_s} << none
                                << QStringList{u"json"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--newline, --abort-on-error")
            << QStringList{u"--newline"_s, u"--abort-on-error"_s, u"a"_s} << none
            << QStringList{u"newline"_s, u"abort-on-error"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--no-progress") << QStringList{u"--no-progress"_s, u"a"_s} << none
                                       << QStringList{u"no-progress"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("archive") << QStringList{u"--download-archive=saved.txt"_s, u"a"_s} << none
                                 << QStringList{u"archive=saved.txt"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("compacted short options")
            << QStringList{u"-qv"_s, u"a"_s} << none
            << QStringList{u"quiet"_s, u"verbose"_s, u"addresses=a"_s} << accepted;

        // Rates, as curl and wget take them.
        // The floor a connection must keep up: half of a limit below the default, never above the limit.
        QTest::newRow("rate in bytes")
            << QStringList{u"--limit-rate"_s, u"1000"_s, u"a"_s} << none
            << QStringList{u"rate=1000"_s, u"min-rate=500"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--min-rate 2K") << QStringList{u"--min-rate"_s, u"2K"_s, u"a"_s} << none
                                       << QStringList{u"min-rate=2048"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--min-rate 0 with a limit")
            << QStringList{u"--min-rate=0"_s, u"--limit-rate=100"_s, u"a"_s} << none
            << QStringList{u"rate=100"_s, u"min-rate=0"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("--min-rate above --limit-rate")
            << QStringList{u"--min-rate"_s, u"2M"_s, u"--limit-rate"_s, u"1M"_s, u"a"_s} << none << none
            << u"--min-rate cannot be above --limit-rate"_s;
        QTest::newRow("--min-rate fast") << QStringList{u"--min-rate"_s, u"fast"_s, u"a"_s} << none << none
                                         << u"--min-rate needs bytes a second"_s;
        QTest::newRow("rate 500K") << QStringList{u"--limit-rate=500K"_s, u"a"_s} << none
                                   << QStringList{u"rate=512000"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("rate 1.5M") << QStringList{u"--limit-rate"_s, u"1.5M"_s, u"a"_s} << none
                                   << QStringList{u"rate=1572864"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("rate 2g") << QStringList{u"--limit-rate=2g"_s, u"a"_s} << none
                                 << QStringList{u"rate=2147483648"_s, u"addresses=a"_s} << accepted;
        // 0 is no limit, as in curl and wget.
        for (const QString &zero : {u"0"_s, u"0K"_s, u"0.0M"_s})
            QTest::addRow("rate '%s' is no limit", qPrintable(zero))
                << QStringList{u"--limit-rate"_s, zero, u"a"_s} << none << oneAddress << accepted;
        for (const QString &bad : {u"-1K"_s, u"0.4"_s, u"5X"_s, u"M"_s, u"1.5MB"_s, u"nan"_s, u"1e30"_s})
            QTest::addRow("rate '%s'", qPrintable(bad)) << QStringList{u"--limit-rate"_s, bad, u"a"_s} << none
                                                        << none << u"--limit-rate needs bytes a second"_s;
        QTest::newRow("rate without value")
            << QStringList{u"--limit-rate"_s} << none << none << u"--limit-rate needs a value"_s;
        QTest::newRow("batch file without value")
            << QStringList{u"-a"_s} << none << none << u"-a needs a value"_s;

        // Where videos go and under what name. A template is checked as it is read, and -o never takes a
        // watch address for a name; -o - takes exactly one address and leaves no file to choose.
        QTest::newRow("-P and --force-overwrites")
            << QStringList{u"-P"_s, u"d"_s, u"--force-overwrites"_s, u"a"_s} << none
            << QStringList{u"folder=d"_s, u"force"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("-c is accepted and changes nothing")
            << QStringList{u"-c"_s, u"a"_s} << none << oneAddress << accepted;
        QTest::newRow("--no-continue") << QStringList{u"--no-continue"_s, u"a"_s} << none
                                       << QStringList{u"no-continue"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("-o -") << QStringList{u"-o"_s, u"-"_s, u"a"_s} << none
                              << QStringList{u"stdout"_s, u"addresses=a"_s} << accepted;
        QTest::newRow("an id with a leading dash after --")
            << QStringList{u"-o"_s, u"%(id)s"_s, u"--"_s, u"-a"_s} << none << QStringList{u"addresses=-a"_s}
            << accepted;
        QTest::newRow("a template with ..")
            << QStringList{u"-o"_s, u"x/../../y"_s, u"a"_s} << none << oneAddress << accepted;
        QTest::newRow("absolute template")
            << QStringList{u"--output=/tmp/%(id)s"_s, u"a"_s} << none << oneAddress << accepted;
        // A name without a field that tells videos apart is for one video only.
        const QString oneName = u"--output \"x.flv\" gives every video the same name: with several "
                                "addresses or a batch file, put %(id)s, %(date)s or %(timestamp)s in it"_s;
        QTest::newRow("one name, two addresses")
            << QStringList{u"-o"_s, u"x.flv"_s, u"a"_s, u"b"_s} << none << none << oneName;
        QTest::newRow("one name, a batch file")
            << QStringList{u"-o"_s, u"x.flv"_s, u"-a"_s, list} << none << none << oneName;
        QTest::newRow("one name, one address")
            << QStringList{u"-o"_s, u"x.flv"_s, u"a"_s} << none << oneAddress << accepted;
        QTest::newRow("a date for two addresses") << QStringList{u"-o"_s, u"%(date)s.flv"_s, u"a"_s, u"b"_s}
                                                  << none << QStringList{u"addresses=a,b"_s} << accepted;
        QTest::newRow("unknown field") << QStringList{u"-o"_s, u"%(title)s"_s, u"a"_s} << none << none
                                       << u"has an unknown field %(title)s"_s;
        QTest::newRow("-o with its value forgotten")
            << QStringList{u"a"_s, u"-o"_s} << none << none << u"-o needs a value"_s;
        QTest::newRow("--output with an address for its value")
            << QStringList{u"--output"_s, u"http://v.example/watch?v=a"_s, u"b"_s} << none << none
            << u"--output takes a file name template, not the watch address 'http://v.example/watch?v=a'"_s;
        QTest::newRow("-o swallowing the only address")
            << QStringList{u"-o"_s, u"dQw4w9WgXcQ"_s} << none << none
            << u"--output names the files of downloads: give the watch addresses to download too"_s;
        QTest::newRow("-o - with two addresses")
            << QStringList{u"-o"_s, u"-"_s, u"a"_s, u"b"_s} << none << none
            << u"--output - writes one video to standard output: give exactly one watch address, not 2"_s;
        QTest::newRow("-o - with a batch file of two") << QStringList{u"-o"_s, u"-"_s, u"-a"_s, list} << none
                                                       << none << u"exactly one watch address, not 2"_s;
        QTest::newRow("-o - without an address")
            << QStringList{u"-o"_s, u"-"_s} << none << none << u"--output names the files of downloads"_s;
        QTest::newRow("-o - with -P") << QStringList{u"-o-"_s, u"-P"_s, u"d"_s, u"a"_s} << none << none
                                      << u"--output-dir cannot go with it"_s;
        QTest::newRow("-o - with --force-overwrites")
            << QStringList{u"--output=-"_s, u"--force-overwrites"_s, u"a"_s} << none << none
            << u"--force-overwrites cannot go with it"_s;

        // What the requests say of themselves.
        QTest::newRow("--user-agent")
            << QStringList{u"--user-agent"_s, u"Mozilla/5.0 (X11)"_s, u"a"_s} << none
            << QStringList{u"addresses=a"_s, u"agent=Mozilla/5.0 (X11)"_s} << accepted;
        QTest::newRow("--add-header, twice")
            << QStringList{u"--add-header"_s, u"X-A: 1"_s, u"--add-header=x-b:  two words "_s, u"a"_s} << none
            << QStringList{u"addresses=a"_s, u"headers=X-A: 1|x-b: two words"_s} << accepted;
        QTest::newRow("--add-header with an empty value")
            << QStringList{u"--add-header"_s, u"X-E:"_s, u"a"_s} << none
            << QStringList{u"addresses=a"_s, u"headers=X-E;"_s} << accepted;
        for (const QString &bad : {u"a\rb"_s, u"a\nb"_s, QString(u"a\0b"_s)})
            QTest::addRow("--user-agent %s",
                          qPrintable(QString::fromLatin1(bad.toUtf8().toPercentEncoding())))
                << QStringList{u"--user-agent"_s, bad, u"a"_s} << none << none
                << u"--user-agent may hold no line break, NUL or other control character"_s;
        QTest::newRow("--add-header adding a second")
            << QStringList{u"--add-header"_s, u"X-A: 1\r\nHost: evil"_s, u"a"_s} << none << none
            << u"--add-header may hold no line break, NUL or other control character"_s;
        for (const QString &bad : {u"X-A 1"_s, u": v"_s, u"X A: v"_s, u"X-\u00e9: v"_s})
            QTest::addRow("--add-header '%s'", qPrintable(bad))
                << QStringList{u"--add-header"_s, bad, u"a"_s} << none << none
                << u"--add-header needs a header line, as in 'X-Name: value', not '%1'"_s.arg(bad);
        for (const auto &[given, name] :
             {std::pair{u"Range: bytes=0-"_s, u"Range"_s}, std::pair{u"if-range: x"_s, u"If-Range"_s},
              std::pair{u"ACCEPT-ENCODING: gzip"_s, u"Accept-Encoding"_s},
              std::pair{u"Host:evil"_s, u"Host"_s}})
            QTest::addRow("--add-header %s", qPrintable(given))
                << QStringList{u"--add-header"_s, given, u"a"_s} << none << none
                << u"--add-header cannot set %1, which the program sends itself"_s.arg(name);

        // A flag takes no value; what follows -- is an address, whatever it looks like.
        for (const auto &[given, name] :
             {std::pair{u"--json=1"_s, u"--json"_s}, std::pair{u"--quiet="_s, u"--quiet"_s},
              std::pair{u"-q=1"_s, u"-q"_s}, std::pair{u"--no-continue=yes"_s, u"--no-continue"_s}})
            QTest::addRow("%s", qPrintable(given)) << QStringList{given, u"a"_s} << none << none
                                                   << u"%1 takes no value (see --help)"_s.arg(name);
        for (const auto &[given, meant] :
             {std::pair{u"-json"_s, u"--json"_s}, std::pair{u"-quiet"_s, u"--quiet"_s},
              std::pair{u"-limit-rate=1M"_s, u"--limit-rate"_s}})
            QTest::addRow("%s", qPrintable(given))
                << QStringList{given, u"a"_s} << none << none
                << u"Unknown option %1; a long option takes two dashes, as in %2 (see --help)"_s.arg(
                       given.section(u'=', 0, 0), meant);
        QTest::newRow("--json=1 after --") << QStringList{u"--"_s, u"--json=1"_s} << none
                                           << QStringList{u"addresses=--json=1"_s} << accepted;

        // The service: HOST:PORT is http, as for --proxy.
        QTest::newRow("--service HOST:PORT")
            << QStringList{u"--service"_s, u"127.0.0.1:8080"_s, u"a"_s} << none
            << QStringList{u"addresses=a"_s, u"service=http://127.0.0.1:8080 by --service"_s} << accepted;
        QTest::newRow("VANTREL_SERVICE")
            << justA << QStringList{u"VANTREL_SERVICE=h:1"_s}
            << QStringList{u"addresses=a"_s, u"service=http://h:1 by VANTREL_SERVICE"_s} << accepted;
        QTest::newRow("--service not http")
            << QStringList{u"--service"_s, u"ftp://x"_s, u"a"_s} << none << none << u"ftp://x"_s;
        QTest::newRow("VANTREL_SERVICE not http")
            << justA << QStringList{u"VANTREL_SERVICE=ftp://x"_s} << none << u"ftp://x"_s;
        QTest::newRow("unknown option")
            << QStringList{u"--bogus"_s, u"a"_s} << none << none << u"Unknown option --bogus"_s;

        // Batch files: their addresses first, then the arguments. The run reads them as its downloads go,
        // and tells one that cannot be read (exitStatus(), batchFileUnreadable()).
        QTest::newRow("batch file") << QStringList{u"b"_s, u"-a"_s, list} << none
                                    << QStringList{u"batch="_s + list, u"addresses=b"_s} << accepted;
        QTest::newRow("two batch files") << QStringList{u"--batch-file"_s, list, u"--batch-file="_s + list}
                                         << none << QStringList{u"batch="_s + list + u',' + list} << accepted;
        QTest::newRow("batch file missing")
            << QStringList{u"-a"_s, m_files.filePath(u"none"_s)} << none
            << QStringList{u"batch="_s + m_files.filePath(u"none"_s)} << accepted;

        // The window, and where there is none to show.
        QTest::newRow("window") << none << none << window << accepted;
#ifndef Q_OS_WIN
        QTest::newRow("no display") << none << QStringList{u"DISPLAY="_s} << none
                                    << u"No display to open the window"_s;
#endif
        QTest::newRow("Wayland") << none << QStringList{u"DISPLAY="_s, u"WAYLAND_DISPLAY=wayland-0"_s}
                                 << window << accepted;
        QTest::newRow("platform chosen")
            << none << QStringList{u"DISPLAY="_s, u"QT_QPA_PLATFORM=offscreen"_s} << window << accepted;
        QTest::newRow("no display, but addresses")
            << QStringList{u"a"_s} << QStringList{u"DISPLAY="_s} << oneAddress << accepted;
        QTest::newRow("no display, batch file") << QStringList{u"-a"_s, list} << QStringList{u"DISPLAY="_s}
                                                << QStringList{u"batch="_s + list} << accepted;
        QTest::newRow("no display, help")
            << QStringList{u"-h"_s} << QStringList{u"DISPLAY="_s} << QStringList{u"help"_s} << accepted;

        // Proxies, as curl reads them; "http->" and "https->" say where such an address goes.
        QTest::newRow("http_proxy") << justA << QStringList{u"http_proxy=http://p:3128"_s}
                                    << QStringList{u"addresses=a"_s, u"http->p:3128"_s} << accepted;
        QTest::newRow("port 1080 when none, credentials decoded")
            << justA << QStringList{u"http_proxy=u%40x:p%3Aw@p"_s}
            << QStringList{u"addresses=a"_s, u"http->u@x:p:w@p:1080"_s} << accepted;
        // Windows does not tell HTTP_PROXY from http_proxy: its variables ignore case.
#ifndef Q_OS_WIN
        QTest::newRow("HTTP_PROXY never")
            << justA << QStringList{u"HTTP_PROXY=http://p:1"_s} << oneAddress << accepted;
#endif
        QTest::newRow("HTTPS_PROXY") << justA << QStringList{u"HTTPS_PROXY=p:2"_s}
                                     << QStringList{u"addresses=a"_s, u"https->p:2"_s} << accepted;
        // Windows does not tell HTTP_PROXY from http_proxy: its variables ignore case.
#ifndef Q_OS_WIN
        QTest::newRow("lower case first")
            << justA << QStringList{u"https_proxy=lower:1"_s, u"HTTPS_PROXY=upper:2"_s}
            << QStringList{u"addresses=a"_s, u"https->lower:1"_s} << accepted;
#endif
        QTest::newRow("all_proxy where the scheme has none")
            << justA << QStringList{u"all_proxy=socks5h://s:9"_s, u"http_proxy=p:1"_s}
            << QStringList{u"addresses=a"_s, u"http->p:1"_s, u"https->socks5h://s:9"_s} << accepted;
        QTest::newRow("empty counts as unset")
            << justA << QStringList{u"https_proxy="_s, u"HTTPS_PROXY=p:2"_s}
            << QStringList{u"addresses=a"_s, u"https->p:2"_s} << accepted;
        QTest::newRow("no_proxy") << justA << QStringList{u"http_proxy=p:1"_s, u"no_proxy=.example"_s}
                                  << oneAddress << accepted;
        QTest::newRow("--proxy over all")
            << QStringList{u"--proxy"_s, u"socks5://s:5"_s, u"a"_s}
            << QStringList{u"http_proxy=p:1"_s, u"no_proxy=*"_s}
            << QStringList{u"addresses=a"_s, u"http->socks5://s:5"_s, u"https->socks5://s:5"_s} << accepted;
        QTest::newRow("https proxy, port 443 when none")
            << justA << QStringList{u"https_proxy=https://p"_s}
            << QStringList{u"addresses=a"_s, u"https->https://p:443"_s} << accepted;
        QTest::newRow("unsupported proxy scheme") << justA << QStringList{u"https_proxy=ftp://p:1"_s} << none
                                                  << u"https_proxy: Unsupported proxy scheme 'ftp'"_s;
        QTest::newRow("--proxy not an address")
            << QStringList{u"--proxy"_s, u"http://us:secret@[bad"_s, u"a"_s} << none << none
            << u"--proxy: Not a proxy address"_s;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QStringList, meaning);
        QFETCH(QString, error);
        QProcessEnvironment variables;
        variables.insert(u"DISPLAY"_s, u":0"_s);
        for (const QString &variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        const CommandLine line = parseCommandLine(QStringList{u"vantrel"_s} + arguments, variables);
        if (!error.isEmpty()) {
            QVERIFY2(line.error.contains(error), qPrintable(line.error));
            QVERIFY(!line.error.contains(u"secret"_s));
            return;
        }
        QCOMPARE(line.error, QString());
        QCOMPARE(describe(line), meaning);
    }

    // The limits a test or a script sets; a bad value is a usage error, not a silent default.
    void timeoutAndTries_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<qint64>("timeoutMs");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("error"); // part of it; empty when the line is accepted
        const QString accepted;
        QTest::newRow("defaults") << QStringList() << qint64(60'000) << 4 << accepted;
        QTest::newRow("whole seconds")
            << QStringList{u"--timeout"_s, u"5"_s} << qint64(5000) << 4 << accepted;
        QTest::newRow("decimals") << QStringList{u"--timeout=1.5"_s} << qint64(1500) << 4 << accepted;
        QTest::newRow("one millisecond")
            << QStringList{u"--timeout"_s, u"0.001"_s} << qint64(1) << 4 << accepted;
        QTest::newRow("tries") << QStringList{u"--tries"_s, u"1"_s} << qint64(60'000) << 1 << accepted;
        QTest::newRow("tries with =") << QStringList{u"--tries=10"_s} << qint64(60'000) << 10 << accepted;
        QTest::newRow("zero time-out")
            << QStringList{u"--timeout"_s, u"0"_s} << qint64(0) << 0 << u"--timeout"_s;
        QTest::newRow("negative time-out")
            << QStringList{u"--timeout=-1"_s} << qint64(0) << 0 << u"--timeout needs seconds above 0"_s;
        QTest::newRow("time-out too small to count")
            << QStringList{u"--timeout"_s, u"0.0001"_s} << qint64(0) << 0 << u"--timeout"_s;
        QTest::newRow("time-out beyond any wait")
            << QStringList{u"--timeout"_s, u"1e9"_s} << qint64(0) << 0 << u"--timeout"_s;
        QTest::newRow("time-out not a number")
            << QStringList{u"--timeout"_s, u"soon"_s} << qint64(0) << 0 << u"'soon'"_s;
        QTest::newRow("time-out not finite")
            << QStringList{u"--timeout=nan"_s} << qint64(0) << 0 << u"--timeout"_s;
        QTest::newRow("time-out without value")
            << QStringList{u"--timeout"_s} << qint64(0) << 0 << u"--timeout needs a value"_s;
        QTest::newRow("no tries") << QStringList{u"--tries"_s, u"0"_s} << qint64(0) << 0
                                  << u"--tries needs a whole number of 1 or more"_s;
        QTest::newRow("tries not whole") << QStringList{u"--tries=2.5"_s} << qint64(0) << 0 << u"--tries"_s;
        QTest::newRow("tries beyond int")
            << QStringList{u"--tries"_s, u"99999999999"_s} << qint64(0) << 0 << u"--tries"_s;
    }

    void timeoutAndTries()
    {
        QFETCH(QStringList, arguments);
        QFETCH(qint64, timeoutMs);
        QFETCH(int, tries);
        QFETCH(QString, error);
        const CommandLine line = parseCommandLine(QStringList{u"vantrel"_s, u"a"_s} + arguments);
        if (!error.isEmpty()) {
            QVERIFY2(line.error.contains(error), qPrintable(line.error));
            return;
        }
        QCOMPARE(line.error, QString());
        QCOMPARE(line.download.video.timeout.count(), timeoutMs);
        QCOMPARE(line.download.video.tries, tries);
        QCOMPARE(line.addresses, QStringList{u"a"_s});
    }

    // no_proxy, matched as curl matches it.
    void bypassesProxy_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("noProxy");
        QTest::addColumn<bool>("bypassed");
        QTest::newRow("empty list") << u"example.com"_s << QString() << false;
        QTest::newRow("* alone") << u"example.com"_s << u" * "_s << true;
        QTest::newRow("* among others is no wildcard") << u"example.com"_s << u"other.org,*"_s << false;
        QTest::newRow("the name") << u"example.com"_s << u"EXAMPLE.com"_s << true;
        QTest::newRow("a name in the domain") << u"www.example.com"_s << u"example.com"_s << true;
        QTest::newRow("a name that only ends alike") << u"badexample.com"_s << u"example.com"_s << false;
        QTest::newRow("leading dot") << u"example.com"_s << u".example.com"_s << true;
        QTest::newRow("trailing dots") << u"www.example.com."_s << u"example.com."_s << true;
        QTest::newRow("a parent is not covered") << u"example.com"_s << u"www.example.com"_s << false;
        QTest::newRow("commas and spaces") << u"b.org"_s << u"a.org, \tb.org"_s << true;
        QTest::newRow("loopback not exempt") << u"127.0.0.1"_s << u"localhost"_s << false;
        QTest::newRow("the address") << u"127.0.0.1"_s << u"127.0.0.1"_s << true;
        QTest::newRow("another address") << u"127.0.0.1"_s << u"127.0.0.2"_s << false;
        QTest::newRow("in the network") << u"127.0.0.1"_s << u"127.0.0.0/8"_s << true;
        QTest::newRow("outside the network") << u"127.0.0.1"_s << u"10.0.0.0/8"_s << false;
        QTest::newRow("IPv6") << u"::1"_s << u"[::1]"_s << true;
        QTest::newRow("IPv6 network") << u"fe80::1"_s << u"fe80::/10"_s << true;
        QTest::newRow("an address is no name") << u"10.1.2.3"_s << u"2.3"_s << false;
    }

    void bypassesProxy()
    {
        QFETCH(QString, host);
        QFETCH(QString, noProxy);
        QFETCH(bool, bypassed);
        QCOMPARE(Net::bypassesProxy(host, noProxy), bypassed);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
