#include "commandline.h"

namespace {

// "--name value" and "--name=value"; advances i past the value.
bool takeValue(const QStringList &arguments, qsizetype &i, const QString &name, QString *value, QString *error)
{
    const QString &argument = arguments[i];
    if (argument.startsWith(name + u'=')) {
        *value = argument.mid(name.size() + 1);
        return true;
    }
    if (argument != name)
        return false;
    if (i + 1 >= arguments.size()) {
        *error = QStringLiteral("%1 needs a value").arg(name);
        return true;
    }
    *value = arguments[++i];
    return true;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    bool onlyAddresses = false;
    for (qsizetype i = 1; i < arguments.size() && line.error.isEmpty(); ++i) {
        const QString &argument = arguments[i];
        if (onlyAddresses || !argument.startsWith(u'-') || argument == u'-') {
            line.addresses.append(argument);
        } else if (argument == u"--") {
            onlyAddresses = true;
        } else if (takeValue(arguments, i, QStringLiteral("--service"), &line.service, &line.error)
                   || takeValue(arguments, i, QStringLiteral("--output"), &line.outputFolder, &line.error)) {
        } else if (argument == u"--quiet" || argument == u"-q") {
            line.quiet = true;
        } else if (argument == u"--help" || argument == u"-h") {
            line.help = true;
        } else if (argument == u"--version" || argument == u"-v") {
            line.version = true;
        } else {
            line.error = QStringLiteral("unknown option %1 (see --help)").arg(argument);
        }
    }
    return line;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: vantrel [--service URL] [--output DIR] [--quiet] [WATCH_ADDRESS...]\n"
        "\n"
        "Without an address, opens the window. With addresses, downloads each in turn without a window\n"
        "and prints the path of every saved video on stdout.\n"
        "\n"
        "  --service URL  the video service's web address (http or https); default: $VANTREL_SERVICE,\n"
        "                 else http://www.youtube.com\n"
        "  --output DIR   where videos are saved; default: the \"download\" folder beside the program,\n"
        "                 or ~/Downloads/Vantrel when that folder cannot be written\n"
        "  --quiet        no progress on stderr\n"
        "  --help         this text\n"
        "  --version      the program's version\n"
        "\n"
        "A download that fails for a passing reason (connection refused or reset, a time-out of 60 s\n"
        "without progress, an HTTP 5xx answer) is tried again up to 3 more times, after 1, 2 and 4 s,\n"
        "starting again from the token. HTTP 4xx answers are not tried again.\n"
        "\n"
        "Exit status: 0 every video saved, 1 any download failed, 2 usage error, 130 interrupted.\n");
}
