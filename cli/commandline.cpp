#include "commandline.h"

#include "serviceaddress.h"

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
const QCommandLineOption helpOption(QStringList{u"h"_s, u"help"_s});
const QCommandLineOption versionOption(QStringList{u"v"_s, u"version"_s});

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
    for (const QCommandLineOption &option : {serviceOption, outputOption, timeoutOption, triesOption}) {
        const QString name = u"--"_s + option.names().constFirst();
        if (arguments.contains(name) && parser.errorText().contains(name))
            return u"%1 needs a value"_s.arg(name);
    }
    return parser.errorText();
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions({serviceOption, outputOption, timeoutOption, triesOption, quietOption, continueOption,
                       helpOption, versionOption});
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.error = usageError(parser, arguments);
        return line;
    }
    line.help = parser.isSet(helpOption);
    line.version = parser.isSet(versionOption);
    line.quiet = parser.isSet(quietOption);
    line.keepPartial = parser.isSet(continueOption);
    line.outputFolder = parser.value(outputOption);
    line.addresses = parser.positionalArguments();
    if (parser.isSet(timeoutOption))
        readTimeout(parser.value(timeoutOption), line);
    if (line.error.isEmpty() && parser.isSet(triesOption))
        readTries(parser.value(triesOption), line);
    if (!line.error.isEmpty())
        return line;
    const ServiceSetting service = serviceAddress(
        parser.isSet(serviceOption) ? std::optional(parser.value(serviceOption)) : std::nullopt, environment);
    line.service = service.address;
    line.error = service.error;
    return line;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: vantrel [--service URL] [--output DIR] [--timeout SECONDS] [--tries N] [--quiet] "
        "[--continue]\n"
        "               [WATCH_ADDRESS...]\n"
        "\n"
        "Without an address, opens the window. With addresses, downloads each in turn without a window\n"
        "and prints the path of every saved video on stdout.\n"
        "\n"
        "  --service URL      the video service's web address (http or https); default:\n"
        "                     $VANTREL_SERVICE, else http://www.youtube.com\n"
        "  --output DIR       where videos are saved; default: the \"download\" folder beside the\n"
        "                     program, or ~/Downloads/Vantrel when that folder cannot be written\n"
        "  --timeout SECONDS  how long a step may go without progress before it fails; decimals\n"
        "                     allowed; default: 60\n"
        "  --tries N          attempts of one address for passing failures, at least 1; default: 4\n"
        "  --quiet            no progress on stderr\n"
        "  -c, --continue     keep a download that fails or is interrupted as .ID.part in the output\n"
        "                     folder, and continue such a kept download\n"
        "  --help             this text\n"
        "  --version          the program's version\n"
        "\n"
        "A download that fails for a passing reason (connection refused or reset, a time-out without\n"
        "progress, an HTTP 5xx answer) is tried again until --tries attempts were made, after pauses of\n"
        "1, 2, 4 s and so on, doubling up to 1 minute, starting again from the token and asking only for\n"
        "the rest of the video (a range request). HTTP 4xx answers are not tried again.\n"
        "\n"
        "Exit status: 0 every video saved, 1 any download failed, 2 usage error, 130 interrupted.\n");
}
