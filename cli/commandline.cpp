#include "cli/commandline.h"

#include "cli/batchfile.h"
#include "cli/byterate.h"
#include "cli/platform/standardstreams.h"
#include "resolve/serviceaddress.h"
#include "transfer/messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The value -o takes for the video's bytes on standard output.
const QString standardOutputName = u"-"_s;

// Time-outs go to Qt as whole milliseconds in an int, where 0 means none; a million seconds is far
// beyond any sensible wait and well within that.
constexpr double longestTimeoutSeconds = 1'000'000;

const QCommandLineOption serviceOption(u"service"_s, QString(), u"URL"_s);
const QCommandLineOption outputOption(QStringList{u"o"_s, u"output"_s}, QString(), u"TEMPLATE"_s);
const QCommandLineOption outputDirOption(QStringList{u"P"_s, u"output-dir"_s}, QString(), u"DIR"_s);
const QCommandLineOption forceOverwritesOption(u"force-overwrites"_s);
const QCommandLineOption noContinueOption(u"no-continue"_s);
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
const QCommandLineOption newlineOption(u"newline"_s);
const QCommandLineOption noProgressOption(u"no-progress"_s);
const QCommandLineOption abortOnErrorOption(u"abort-on-error"_s);
const QCommandLineOption showDownloadFolderOption(u"show-download-folder"_s);
const QCommandLineOption newWindowOption(u"new-window"_s);
const QCommandLineOption helpOption(QStringList{u"h"_s, u"help"_s});
const QCommandLineOption versionOption(QStringList{u"V"_s, u"version"_s});

const QList<QCommandLineOption> valueOptions{serviceOption, outputOption,    outputDirOption,
                                             timeoutOption, triesOption,     batchFileOption,
                                             archiveOption, limitRateOption, proxyOption};

void readTimeout(const QString &text, CommandLine &line)
{
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    const auto milliseconds = std::chrono::milliseconds(std::llround(seconds * 1000));
    if (!ok || !(seconds > 0 && seconds <= longestTimeoutSeconds) || milliseconds.count() < 1) {
        line.error = messages::badTimeout(text);
        return;
    }
    line.download.timeout = milliseconds;
}

void readRate(const QString &text, CommandLine &line)
{
    const std::optional<qint64> rate = parseByteRate(text);
    if (!rate) {
        line.error = messages::badRate(text);
        return;
    }
    line.download.bytesPerSecond = *rate;
}

// -o: a name template, checked now so that a mistake costs no download; or "-" for standard output.
// A watch address given as its value would otherwise be taken for a name and never downloaded.
void readOutputName(const QString &text, CommandLine &line)
{
    if (text == standardOutputName) {
        line.download.toStandardOutput = true;
        return;
    }
    if (text.contains(u"://"_s)) {
        line.error = messages::outputTemplateIsAddress(text);
        return;
    }
    QString refusal;
    const std::optional<OutputTemplate> name = OutputTemplate::parse(text, &refusal);
    if (!name) {
        line.error = messages::badOutputTemplate(refusal);
        return;
    }
    line.download.outputName = *name;
}

// What -o - cannot go with: one video's bytes on stdout leave no room for a second, and nothing of it
// lies in a folder or can be overwritten.
void checkStandardOutput(const QCommandLineParser &parser, CommandLine &line)
{
    if (!line.download.toStandardOutput)
        return;
    if (line.addresses.size() != 1)
        line.error = messages::standardOutputTakesOneAddress(line.addresses.size());
    else if (parser.isSet(outputDirOption))
        line.error = messages::standardOutputWithout(u"--output-dir"_s);
    else if (parser.isSet(forceOverwritesOption))
        line.error = messages::standardOutputWithout(u"--force-overwrites"_s);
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
#else
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!environment.value(QLatin1StringView(name)).isEmpty())
            return true;
    }
    return false;
#endif
}

void readTries(const QString &text, CommandLine &line)
{
    bool ok = false;
    const int tries = text.toInt(&ok);
    if (!ok || tries < 1) {
        line.error = messages::badTries(text);
        return;
    }
    line.download.tries = tries;
}

// QCommandLineParser's own texts name no remedy; ours point at --help, as before.
QString usageError(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        return messages::unknownOption((name.size() == 1 ? u"-"_s : u"--"_s) + name);
    }
    for (const QCommandLineOption &option : valueOptions) {
        for (const QString &optionName : option.names()) {
            const QString name = (optionName.size() == 1 ? u"-"_s : u"--"_s) + optionName;
            if (arguments.contains(name) && parser.errorText().contains(name))
                return messages::needsValue(name);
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
    parser.addOptions({quietOption, continueOption, noContinueOption, forceOverwritesOption, verboseOption,
                       jsonOption, newlineOption, abortOnErrorOption, showDownloadFolderOption,
                       newWindowOption, helpOption, versionOption});
    parser.addOption(noProgressOption);
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.error = usageError(parser, arguments);
        return line;
    }
    line.help = parser.isSet(helpOption);
    line.version = parser.isSet(versionOption);
    if (line.help || line.version)
        return line;
    line.showDownloadFolder = parser.isSet(showDownloadFolderOption);
    line.newWindow = parser.isSet(newWindowOption);
    line.download.quiet = parser.isSet(quietOption);
    // -c is what resuming took before it was the default; scripts that give it keep working.
    line.download.keepPartial = !parser.isSet(noContinueOption);
    line.download.forceOverwrites = parser.isSet(forceOverwritesOption);
    line.verbose = parser.isSet(verboseOption);
    line.json = parser.isSet(jsonOption);
    line.newline = parser.isSet(newlineOption);
    line.progress = !parser.isSet(noProgressOption);
    line.download.abortOnError = parser.isSet(abortOnErrorOption);
    line.download.outputFolder = parser.value(outputDirOption);
    line.archiveFile = parser.value(archiveOption);
    line.addresses = parser.positionalArguments();
    if (parser.isSet(outputOption))
        readOutputName(parser.value(outputOption), line);
    if (line.error.isEmpty() && parser.isSet(timeoutOption))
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
    if (line.error.isEmpty() && parser.isSet(outputOption) && line.opensWindow())
        line.error = messages::outputWithoutAddress();
    if (line.error.isEmpty())
        checkStandardOutput(parser, line);
    if (!line.error.isEmpty())
        return line;
    const ServiceSetting service = serviceAddress(
        parser.isSet(serviceOption) ? std::optional(parser.value(serviceOption)) : std::nullopt, environment);
    line.download.service = service.address;
    line.error = service.error;
    return line;
}

} // namespace

QStringList startProgram(int argc, char *argv[])
{
    writeStandardStreamsAsIs();
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLine parseCommandLine(const QStringList &arguments, const QProcessEnvironment &environment)
{
    CommandLine line = readOptions(arguments, environment);
    if (line.error.isEmpty() && !line.help && !line.version && !line.showDownloadFolder &&
        line.opensWindow() && !hasDisplay(environment))
        line.error = messages::noDisplay();
    return line;
}

CommandLine parseWindowCommandLine(const QStringList &arguments, const QProcessEnvironment &environment)
{
    CommandLine line = readOptions(arguments, environment);
    if (!line.error.isEmpty() || line.help || line.version)
        return line;
    // One address, which the window shows in its box; vantrel itself downloads several.
    if (line.batchFileGiven || line.addresses.size() > 1)
        line.error = messages::windowTakesOneAddress();
    else if (!line.showDownloadFolder && !hasDisplay(environment))
        line.error = messages::noDisplayForWindow();
    return line;
}
