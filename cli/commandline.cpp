#include "cli/commandline.h"

#include "cli/batchfile.h"
#include "cli/byterate.h"
#include "cli/platform/display.h"
#include "cli/platform/standardstreams.h"
#include "resolve/serviceaddress.h"
#include "transfer/messages.h"
#include "transfer/pieceplan.h"
#include "transfer/requestheaders.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The value -o takes for the video's bytes on standard output.
const QString standardOutputName = u"-"_s;
const QString connectionsVariable = u"VANTREL_CONNECTIONS"_s;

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
const QCommandLineOption minRateOption(u"min-rate"_s, QString(), u"RATE"_s);
const QCommandLineOption connectionsOption(QStringList{u"N"_s, u"connections"_s}, QString(), u"N"_s);
const QCommandLineOption proxyOption(u"proxy"_s, QString(), u"URL"_s);
const QCommandLineOption caCertOption(u"cacert"_s, QString(), u"FILE"_s);
const QCommandLineOption caPathOption(u"capath"_s, QString(), u"DIR"_s);
const QCommandLineOption userAgentOption(u"user-agent"_s, QString(), u"TEXT"_s);
const QCommandLineOption addHeaderOption(u"add-header"_s, QString(), u"LINE"_s);
const QCommandLineOption verboseOption(QStringList{u"v"_s, u"verbose"_s});
const QCommandLineOption jsonOption(u"json"_s);
const QCommandLineOption newlineOption(u"newline"_s);
const QCommandLineOption noProgressOption(u"no-progress"_s);
const QCommandLineOption abortOnErrorOption(u"abort-on-error"_s);
const QCommandLineOption showDownloadFolderOption(u"show-download-folder"_s);
const QCommandLineOption newWindowOption(u"new-window"_s);
const QCommandLineOption helpOption(QStringList{u"h"_s, u"help"_s});
const QCommandLineOption versionOption(QStringList{u"V"_s, u"version"_s});

const QList<QCommandLineOption> valueOptions{
    serviceOption,   outputOption,    outputDirOption,  timeoutOption, triesOption,
    batchFileOption, archiveOption,   limitRateOption,  minRateOption, proxyOption,
    userAgentOption, addHeaderOption, connectionsOption};
// The certificate authorities trusted: for the window as well.
const QList<QCommandLineOption> trustOptions{caCertOption, caPathOption};
const QList<QCommandLineOption> flagOptions{
    quietOption,     continueOption, noContinueOption, forceOverwritesOption, verboseOption,
    jsonOption,      newlineOption,  noProgressOption, abortOnErrorOption,    showDownloadFolderOption,
    newWindowOption, helpOption,     versionOption};

// "-o" or "--output", as the user writes an option's name.
QString dashed(const QString &name)
{
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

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

// --min-rate: a rate as --limit-rate takes it, or 0 for no floor. Without it the floor is the default,
// or half of a lower --limit-rate, which a limited body keeps up however its bursts fall.
void readMinimumRate(const QCommandLineParser &parser, CommandLine &line)
{
    const qint64 limit = line.download.bytesPerSecond;
    if (!parser.isSet(minRateOption)) {
        if (limit > 0)
            line.download.minimumRate = std::min(defaultMinimumRate, limit / 2);
        return;
    }
    const QString text = parser.value(minRateOption);
    const std::optional<qint64> rate = text == u"0"_s ? std::optional<qint64>(0) : parseByteRate(text);
    if (!rate)
        line.error = messages::badMinimumRate(text);
    else if (limit > 0 && *rate > limit)
        line.error = messages::minimumRateAboveLimit();
    else
        line.download.minimumRate = *rate;
}

// -N, else VANTREL_CONNECTIONS: the connections one video is fetched on. An empty variable is unset.
void readConnections(const QCommandLineParser &parser, const QProcessEnvironment &environment,
                     CommandLine &line)
{
    const bool given = parser.isSet(connectionsOption);
    const QString text = given ? parser.value(connectionsOption) : environment.value(connectionsVariable);
    if (text.isEmpty() && !given)
        return;
    bool ok = false;
    const int connections = text.toInt(&ok);
    if (!ok || connections < 1 || connections > mostConnections) {
        line.error = messages::badConnections(given ? u"--connections"_s : connectionsVariable, text);
        return;
    }
    line.download.connections = connections;
}

void readRequestHeaders(const QCommandLineParser &parser, CommandLine &line)
{
    if (parser.isSet(userAgentOption)) {
        const std::optional<QByteArray> userAgent = readUserAgent(parser.value(userAgentOption), &line.error);
        if (!userAgent)
            return;
        line.requestHeaders.userAgent = *userAgent;
    }
    for (const QString &given : parser.values(addHeaderOption)) {
        const std::optional<QByteArray> header = readAddedHeader(given, &line.error);
        if (!header)
            return;
        line.requestHeaders.added << *header;
    }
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

// With -o -, where one address is all there may be, the batch files are read here, up to a second
// address; otherwise the run reads them as its downloads go.
void readBatchFilesForStandardOutput(CommandLine &line)
{
    QStringList addresses;
    for (const QString &path : std::exchange(line.batchFiles, {})) {
        BatchFile batch(path);
        if (!batch.open(&line.error))
            return;
        batch.readWaiting(2 - addresses.size());
        while (!batch.entries().empty()) {
            const BatchEntry entry = batch.take();
            if (entry.tooLong) {
                line.error = messages::aboutAddress(messages::batchLine(path, entry.line),
                                                    messages::batchLineTooLong(longestBatchLine));
                return;
            }
            addresses << entry.address;
        }
        if (!batch.failure().isEmpty()) {
            line.error = messages::batchFileNotRead(path, batch.failure());
            return;
        }
        if (addresses.size() > 1)
            break;
    }
    line.addresses = addresses + line.addresses;
}

// What -o - cannot go with: one video's bytes on stdout leave no room for a second, and nothing of it
// lies in a folder or can be overwritten.
void checkStandardOutput(const QCommandLineParser &parser, CommandLine &line)
{
    if (!line.download.toStandardOutput)
        return;
    readBatchFilesForStandardOutput(line);
    if (!line.error.isEmpty())
        return;
    if (line.addresses.size() != 1)
        line.error = messages::standardOutputTakesOneAddress(line.addresses.size());
    else if (parser.isSet(outputDirOption))
        line.error = messages::standardOutputWithout(u"--output-dir"_s);
    else if (parser.isSet(forceOverwritesOption))
        line.error = messages::standardOutputWithout(u"--force-overwrites"_s);
}

// A name without a field that tells videos apart would be taken by the first video, and every other
// one skipped as saved before.
void checkNameForEachVideo(const QCommandLineParser &parser, CommandLine &line)
{
    if (parser.isSet(outputOption) && !line.download.toStandardOutput &&
        !line.download.outputName.namesEachVideo() &&
        (parser.positionalArguments().size() > 1 || parser.isSet(batchFileOption)))
        line.error = messages::outputTemplateNamesOneFile(parser.value(outputOption));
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

// A flag written with a value, "--json=1" or "-q=yes", as the first argument that is one; empty for none.
QString flagGivenValue(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"--"_s)
            break;
        for (const QCommandLineOption &option : flagOptions) {
            for (const QString &optionName : option.names()) {
                if (argument.startsWith(dashed(optionName) + u'='))
                    return dashed(optionName);
            }
        }
    }
    return {};
}

// A long option written with one dash, "-json", which reads as the short options -j, -s, -o and -n:
// the first such argument as written, and its name with two dashes; empty for none.
std::pair<QString, QString> longOptionWithOneDash(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"--"_s)
            break;
        if (!argument.startsWith(u'-') || argument.startsWith(u"--"_s))
            continue;
        const QString name = argument.sliced(1).section(u'=', 0, 0);
        for (const QCommandLineOption &option : valueOptions + flagOptions) {
            if (name.size() > 1 && option.names().contains(name))
                return {argument.section(u'=', 0, 0), dashed(name)};
        }
    }
    return {};
}

// QCommandLineParser's own texts name no remedy; ours point at --help, as before.
QString usageError(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (const QString flag = flagGivenValue(arguments); !flag.isEmpty())
        return messages::flagTakesNoValue(flag);
    if (const auto [given, meant] = longOptionWithOneDash(arguments); !given.isEmpty())
        return messages::unknownOption(given, meant);
    if (!parser.unknownOptionNames().isEmpty())
        return messages::unknownOption(dashed(parser.unknownOptionNames().constFirst()));
    for (const QCommandLineOption &option : valueOptions + trustOptions) {
        for (const QString &optionName : option.names()) {
            const QString name = dashed(optionName);
            if (arguments.contains(name) && parser.errorText().contains(name))
                return messages::needsValue(name);
        }
    }
    return parser.errorText();
}

std::optional<QString> optionValue(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
}

// Every option as both programs read it; what is left open is whether the line opens a window.
CommandLine readOptions(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(valueOptions);
    parser.addOptions(trustOptions);
    parser.addOptions(flagOptions);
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
        readMinimumRate(parser, line);
    if (line.error.isEmpty())
        readConnections(parser, environment, line);
    if (line.error.isEmpty())
        line.proxy = readProxySettings(parser.isSet(proxyOption) ? std::optional(parser.value(proxyOption))
                                                                 : std::nullopt,
                                       environment, &line.error);
    if (line.error.isEmpty())
        line.trust = readTrustSettings(optionValue(parser, caCertOption), optionValue(parser, caPathOption),
                                       environment, &line.error);
    if (line.error.isEmpty())
        readRequestHeaders(parser, line);
    if (line.error.isEmpty())
        checkNameForEachVideo(parser, line);
    line.batchFiles = parser.values(batchFileOption);
    line.batchFileGiven = !line.batchFiles.isEmpty();
    if (line.error.isEmpty() && line.batchFiles.contains(u"-"_s) && standardInputIsClosed())
        line.error = messages::batchFileNotRead(u"-"_s, messages::standardInputClosed());
    if (line.error.isEmpty() && parser.isSet(outputOption) && line.opensWindow())
        line.error = messages::outputWithoutAddress();
    if (line.error.isEmpty())
        checkStandardOutput(parser, line);
    if (!line.error.isEmpty())
        return line;
    const ServiceSetting service = serviceAddress(
        parser.isSet(serviceOption) ? std::optional(parser.value(serviceOption)) : std::nullopt, environment);
    line.download.service = service.address;
    line.download.serviceGivenBy = service.givenBy;
    line.error = service.error;
    return line;
}

} // namespace

QStringList startProgram(int argc, char *argv[])
{
    writeStandardStreamsAsIs();
    reportClosedPipesAsErrors();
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
