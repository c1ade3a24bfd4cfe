/*
 * Turns the program's arguments into a CommandLine. The first argument, the program's own name, is
 * skipped; words not starting with '-', and a lone '-', become addresses, and so does every word
 * after '--'. Options that take a value go through takeValue, which consumes the following
 * argument when needed, and the timeout and tries values are checked afterwards. Parsing stops at
 * the first error, so line.error holds only that one.
 */
#include "commandline.h"

#include <cmath>

namespace {

// "--name value" and "--name=value"; advances i past the value.
bool takeValue(const QStringList &arguments, qsizetype &i, const QString &name, QString *value, QString *error)
{
    const QString &argument = arguments[i];
    // The '=' form takes everything after the sign, even nothing: '--tries=' gives an empty value,
    // which readTries then refuses.
    if (argument.startsWith(name + u'=')) {
        *value = argument.mid(name.size() + 1);
        return true;
    }
    // Some other option: false lets the caller try the next name.
    if (argument != name)
        return false;
    // A value-taking option as the last word returns true with the error set, so the caller stops
    // rather than calling it an unknown option.
    if (i + 1 >= arguments.size()) {
        *error = QStringLiteral("%1 needs a value").arg(name);
        return true;
    }
    *value = arguments[++i];
    return true;
}

// Time-outs go to Qt as whole milliseconds in an int, where 0 means none; a million seconds is far
// beyond any sensible wait and well within that.
constexpr double longestTimeoutSeconds = 1'000'000;

void readTimeout(const QString &text, CommandLine &line)
{
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    // Rounded to the nearest millisecond: 1.5 gives 1500. 0.0004 gives 0, so it is refused below
    // although it is above 0.
    const auto milliseconds = std::chrono::milliseconds(std::llround(seconds * 1000));
    if (!ok || !(seconds > 0 && seconds <= longestTimeoutSeconds) || milliseconds.count() < 1) {
        line.error = QStringLiteral("--timeout needs seconds above 0, as in 60 or 1.5, not '%1'").arg(text);
        return;
    }
    line.timeout = milliseconds;
}

void readTries(const QString &text, CommandLine &line)
{
    bool ok = false;
    const int tries = text.toInt(&ok);
    // toInt fails on decimals and on values beyond int, so '1.5' is refused, as is '0'.
    if (!ok || tries < 1) {
        line.error = QStringLiteral("--tries needs a whole number of 1 or more, not '%1'").arg(text);
        return;
    }
    line.tries = tries;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    bool onlyAddresses = false;
    // The loop ends as soon as an error is set, so no argument after the faulty one is read.
    for (qsizetype i = 1; i < arguments.size() && line.error.isEmpty(); ++i) {
        const QString &argument = arguments[i];
        QString value;
        if (onlyAddresses || !argument.startsWith(u'-') || argument == u'-') {
            line.addresses.append(argument);
        } else if (argument == u"--") {
            onlyAddresses = true;
        } else if (takeValue(arguments, i, QStringLiteral("--service"), &line.service, &line.error) ||
                   takeValue(arguments, i, QStringLiteral("--output"), &line.outputFolder, &line.error)) {
        } else if (takeValue(arguments, i, QStringLiteral("--timeout"), &value, &line.error)) {
            // takeValue signals a missing value by returning true with the error set; the empty
            // value is then not checked.
            if (line.error.isEmpty())
                readTimeout(value, line);
        } else if (takeValue(arguments, i, QStringLiteral("--tries"), &value, &line.error)) {
            if (line.error.isEmpty())
                readTries(value, line);
        } else if (argument == u"--quiet" || argument == u"-q") {
            line.quiet = true;
        } else if (argument == u"--help" || argument == u"-h") {
            line.help = true;
        } else if (argument == u"--version" || argument == u"-v") {
            line.version = true;
        } else {
            // Any other word starting with '-' ends parsing, including a misspelt long option.
            line.error = QStringLiteral("unknown option %1 (see --help)").arg(argument);
        }
    }
    // Help, version and addresses can all be set together; nothing here makes one exclude another.
    return line;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: vantrel [--service URL] [--output DIR] [--timeout SECONDS] [--tries N] [--quiet]\n"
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
        "  --help             this text\n"
        "  --version          the program's version\n"
        "\n"
        "A download that fails for a passing reason (connection refused or reset, a time-out without\n"
        "progress, an HTTP 5xx answer) is tried again until --tries attempts were made, after pauses of\n"
        "1, 2, 4 s and so on, doubling up to 1 minute, starting again from the token. HTTP 4xx answers\n"
        "are not tried again.\n"
        "\n"
        "Exit status: 0 every video saved, 1 any download failed, 2 usage error, 130 interrupted.\n");
}
