#include "cli/commandline.h"

#include "cli/batchfile.h"
#include "cli/byterate.h"
#include "resolve/serviceaddress.h"

#include <QCommandLineParser>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Time-outs go to Qt as whole milliseconds in an int, where 0 means none; a million seconds is far
// beyond any sensible wait and well within that.
constexpr double longestTimeoutSeconds = 1'000'000;

const QCommandLineOption serviceOption(u"service"_s, QString(), u"URL"_s);
const QCommandLineOption outputOption(u"output"_s, QString(), u"DIR"_s);
const QCommandLineOption timeoutOption(u"timeout"_s, QString(), u"SECONDS"_s);
const QCommandLineOption triesOption(u"tries"_s, QString(), u"N"_s);
const QCommandLineOption quietOption(QStringList{u"q"_s, u"quiet"_s});
const QCommandLineOption continueOption(QStringList{u"c"_s, u"continue"_s});
const QCommandLineOption batchFileOption(QStringList{u"a"_s, u"batch-file"_s}, QString(), u"FILE"_s);
const QCommandLineOption archiveOption(u"download-archive"_s, QString(), u"FILE"_s);
const QCommandLineOption limitRateOption(u"limit-rate"_s, QString(), u"RATE"_s);
const QCommandLineOption proxyOption(u"proxy"_s, QString(), u"URL"_s);
const QCommandLineOption verboseOption(QStringList{u"v"_s, u"verbose"_s});
const QCommandLineOption jsonOption(u"json"_s);
const QCommandLineOption helpOption(QStringList{u"h"_s, u"help"_s});
const QCommandLineOption versionOption(QStringList{u"V"_s, u"version"_s});

const QList<QCommandLineOption> valueOptions{serviceOption,   outputOption,  timeoutOption,   triesOption,
                                             batchFileOption, archiveOption, limitRateOption, proxyOption};

void readTimeout(const QString &text, CommandLine &line)
{
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    const auto milliseconds = std::chrono::milliseconds(std::llround(seconds * 1000));
    if (!ok || !(seconds > 0 && seconds <= longestTimeoutSeconds) || milliseconds.count() < 1) {
        line.error = u"--timeout needs seconds above 0, as in 60 or 1.5, not '%1'"_s.arg(text);
        return;
    }
    line.timeout = milliseconds;
}

void readRate(const QString &text, CommandLine &line)
{
    const std::optional<qint64> rate = parseByteRate(text);
    if (!rate) {
        line.error = u"--limit-rate needs bytes a second, as in 500K, 1.5M or 2G, not '%1'"_s.arg(text);
        return;
    }
    line.bytesPerSecond = *rate;
}

void readBatchFiles(const QStringList &paths, CommandLine &line)
{
    QStringList addresses;
    for (const QString &path : paths) {
        const std::optional<QStringList> listed = readBatchFile(path, &line.error);
        if (!listed)
            return;
        addresses += *listed;
    }
    line.addresses = addresses + line.addresses;
    line.batchFileGiven = true;
}

// Qt picks its platform from QT_QPA_PLATFORM before it looks for a display; without either, making
// the window would end the program with Qt's own, less helpful, message.
bool hasDisplay(const QProcessEnvironment &environment)
{
#ifdef Q_OS_WIN
    // A Windows session always has its desktop to show the window on.
    Q_UNUSED(environment)
    return true;
#endif
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!environment.value(QLatin1StringView(name)).isEmpty())
            return true;
    }
    return false;
}

void readTries(const QString &text, CommandLine &line)
{
    bool ok = false;
    const int tries = text.toInt(&ok);
    if (!ok || tries < 1) {
        line.error = u"--tries needs a whole number of 1 or more, not '%1'"_s.arg(text);
        return;
    }
    line.tries = tries;
}

// QCommandLineParser's own texts name no remedy; ours point at --help, as before.
QString usageError(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        return u"unknown option %1%2 (see --help)"_s.arg(name.size() == 1 ? u"-"_s : u"--"_s, name);
    }
    for (const QCommandLineOption &option : valueOptions) {
        for (const QString &optionName : option.names()) {
            const QString name = (optionName.size() == 1 ? u"-"_s : u"--"_s) + optionName;
            if (arguments.contains(name) && parser.errorText().contains(name))
                return u"%1 needs a value"_s.arg(name);
        }
    }
    return parser.errorText();
}

// Every option as both programs read it; what is left open is whether the line opens a window.
CommandLine readOptions(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(valueOptions);
    parser.addOptions({quietOption, continueOption, verboseOption, jsonOption, helpOption, versionOption});
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.error = usageError(parser, arguments);
        return line;
    }
    line.help = parser.isSet(helpOption);
    line.version = parser.isSet(versionOption);
    if (line.help || line.version)
        return line;
    line.quiet = parser.isSet(quietOption);
    line.keepPartial = parser.isSet(continueOption);
    line.verbose = parser.isSet(verboseOption);
    line.json = parser.isSet(jsonOption);
    line.outputFolder = parser.value(outputOption);
    line.archiveFile = parser.value(archiveOption);
    line.addresses = parser.positionalArguments();
    if (parser.isSet(timeoutOption))
        readTimeout(parser.value(timeoutOption), line);
    if (line.error.isEmpty() && parser.isSet(triesOption))
        readTries(parser.value(triesOption), line);
    if (line.error.isEmpty() && parser.isSet(limitRateOption))
        readRate(parser.value(limitRateOption), line);
    if (line.error.isEmpty())
        line.proxy = readProxySettings(parser.isSet(proxyOption) ? std::optional(parser.value(proxyOption))
                                                                 : std::nullopt,
                                       environment, &line.error);
    if (line.error.isEmpty() && parser.isSet(batchFileOption))
        readBatchFiles(parser.values(batchFileOption), line);
    if (!line.error.isEmpty())
        return line;
    const ServiceSetting service = serviceAddress(
        parser.isSet(serviceOption) ? std::optional(parser.value(serviceOption)) : std::nullopt, environment);
    line.service = service.address;
    line.error = service.error;
    return line;
}

} // namespace

QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLine parseCommandLine(const QStringList &arguments, const QProcessEnvironment &environment)
{
    CommandLine line = readOptions(arguments, environment);
    if (line.error.isEmpty() && !line.help && !line.version && line.opensWindow() && !hasDisplay(environment))
        line.error = u"no display to open the window on; give a watch address to download without one "
                     "(see --help)"_s;
    return line;
}

CommandLine parseWindowCommandLine(const QStringList &arguments, const QProcessEnvironment &environment)
{
    CommandLine line = readOptions(arguments, environment);
    if (!line.error.isEmpty() || line.help || line.version)
        return line;
    if (!line.opensWindow())
        line.error = u"the window takes no watch address; vantrel downloads them without one "
                     "(see vantrel --help)"_s;
    else if (!hasDisplay(environment))
        line.error =
            u"no display to open the window on; vantrel downloads without one (see vantrel --help)"_s;
    return line;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: vantrel [OPTION...] [WATCH_ADDRESS...]\n"
        "\n"
        "With addresses, given as arguments or in batch files, downloads each in turn without a window\n"
        "and prints the path of every saved video on stdout. Without an address, starts the window\n"
        "program vantrel-gui (from this program's folder, else from the PATH) with the same options.\n"
        "\n"
        "      --service URL      the video service's web address (http or https); default:\n"
        "                         $VANTREL_SERVICE, else http://www.youtube.com\n"
        "      --output DIR       where videos are saved; default: the \"download\" folder beside the\n"
        "                         program, or ~/Downloads/Vantrel when that folder cannot be written\n"
        "  -a, --batch-file FILE  read watch addresses from FILE, one a line, before those given as\n"
        "                         arguments; blank lines and lines starting with # are skipped; - reads\n"
        "                         standard input; may be given more than once\n"
        "      --download-archive FILE\n"
        "                         skip a video whose id is listed in FILE, and add the id of every\n"
        "                         video saved; FILE is created when missing\n"
        "      --limit-rate RATE  the highest download rate in bytes a second; K, M and G multiply by\n"
        "                         1024, 1024^2 and 1024^3; decimals allowed, as in 1.5M\n"
        "      --timeout SECONDS  how long a step may go without progress before it fails; decimals\n"
        "                         allowed; default: 60\n"
        "      --tries N          attempts of one address for passing failures, at least 1; default: 4\n"
        "      --proxy URL        send every request through this proxy (http://, socks5:// or\n"
        "                         socks5h://; port 1080 when none is given), whatever no_proxy says\n"
        "  -q, --quiet            no progress on stderr\n"
        "  -c, --continue         keep a download that fails or is interrupted as .ID.part in the\n"
        "                         output folder, and continue such a kept download\n"
        "  -v, --verbose          each request and redirection on stderr: method, address, status\n"
        "      --json             one JSON object a line on stdout for every address, instead of\n"
        "                         the saved file's path: address, id, path, bytes, seconds, error\n"
        "  -h, --help             this text\n"
        "  -V, --version          the program's version\n"
        "\n"
        "A download that fails for a passing reason (connection refused or reset, a time-out without\n"
        "progress, an HTTP 408, 429, 500, 502, 503 or 504 answer) is tried again until --tries attempts\n"
        "were made, after pauses of 1, 2, 4 s and so on, doubling up to 1 minute (or as long as the\n"
        "answer's Retry-After asks, at most 1 minute), starting again from the token and asking only\n"
        "for the rest of the video (a range request). Other HTTP 4xx and 5xx answers are not tried\n"
        "again. Every failure is told on stderr as\n"
        "\"vantrel: ADDRESS: cause\".\n"
        "\n"
        "Proxies come from http_proxy, https_proxy (or HTTPS_PROXY), all_proxy (or ALL_PROXY) and\n"
        "no_proxy (or NO_PROXY), read as curl reads them: HTTP_PROXY in capitals is ignored, and\n"
        "loopback addresses go through the proxy too unless no_proxy names them.\n"
        "\n"
        "Exit status: 0 every video saved (or already in the download archive), 1 any download\n"
        "failed, 2 usage error or no window program to start, 130 interrupted.\n");
}

QString windowUsageText()
{
    return QStringLiteral(
        "Usage: vantrel-gui [--service URL] [--proxy URL]\n"
        "\n"
        "Opens Vantrel's window: paste a watch address into it and press Download. To download\n"
        "without a window, from a terminal or a script, give the addresses to vantrel instead.\n"
        "\n"
        "      --service URL      the video service's web address (http or https); default:\n"
        "                         $VANTREL_SERVICE, else http://www.youtube.com\n"
        "      --proxy URL        send every request through this proxy (http://, socks5:// or\n"
        "                         socks5h://; port 1080 when none is given), whatever no_proxy says\n"
        "  -h, --help             this text\n"
        "  -V, --version          the program's version\n"
        "\n"
        "The other options of vantrel are accepted and do nothing here, so that vantrel can hand\n"
        "its command line on. Proxies also come from http_proxy, https_proxy, all_proxy and\n"
        "no_proxy, as vantrel reads them.\n");
}
