#include "commandline/commandline.h"

#include "commandline/batchfile.h"
#include "commandline/byterate.h"
#include "commandline/messages_commandline.h"
#include "commandline/optiontable.h"
#include "commandline/platform/display.h"
#include "commandline/platform/standardstreams.h"
#include "net/requestheaders.h"
#include "resolve/serviceaddress.h"
#include "texts/messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Every option of the table, as QCommandLineParser knows it.
QList<QCommandLineOption> parserOptions()
{
    QList<QCommandLineOption> options;
    for (const OptionDeclaration &option : optionTable())
        options << QCommandLineOption(option.names, QString(), QString::fromLatin1(option.valueName));
    return options;
}

// "-o" or "--output", as the user writes an option's name.
QString dashed(const QString &name)
{
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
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
    else if (parser.isSet(u"output-dir"_s))
        line.error = messages::standardOutputWithout(u"--output-dir"_s);
    else if (parser.isSet(u"force-overwrites"_s))
        line.error = messages::standardOutputWithout(u"--force-overwrites"_s);
}

// A name without a field that tells videos apart would be taken by the first video, and every other
// one skipped as saved before.
void checkNameForEachVideo(const QCommandLineParser &parser, CommandLine &line)
{
    if (parser.isSet(u"output"_s) && !line.download.toStandardOutput &&
        !line.download.outputName.namesEachVideo() &&
        (parser.positionalArguments().size() > 1 || line.batchFileGiven))
        line.error = messages::outputTemplateNamesOneFile(parser.value(u"output"_s));
}

// A name taken by the time the video is whole: --force-overwrites replaces the file; a name made of
// the clock was free when the download began, so another is found; a name made of the video's id is
// this video saved meanwhile, which is kept.
Disk::SavePolicy::WhenTaken whenNameTaken(const DownloadOptions &options)
{
    if (options.forceOverwrites)
        return Disk::SavePolicy::WhenTaken::Replace;
    return options.outputName.namesTime() ? Disk::SavePolicy::WhenTaken::NextFreeName
                                          : Disk::SavePolicy::WhenTaken::Keep;
}

// The first argument, before any "--", for which `match` gives a name; empty for none.
template <typename Match>
QString firstArgumentNaming(const QStringList &arguments, Match match)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"--"_s)
            break;
        for (const OptionDeclaration &option : optionTable()) {
            for (const QString &optionName : option.names) {
                if (QString named = match(argument, option, optionName); !named.isEmpty())
                    return named;
            }
        }
    }
    return {};
}

// A flag written with a value, "--json=1" or "-q=yes", as the first argument that is one; empty for none.
QString flagGivenValue(const QStringList &arguments)
{
    return firstArgumentNaming(
        arguments, [](const QString &argument, const OptionDeclaration &option, const QString &name) {
            const bool flagWithValue = !option.takesValue() && argument.startsWith(dashed(name) + u'=');
            return flagWithValue ? dashed(name) : QString();
        });
}

// A long option written with one dash, "-json", which reads as the short options -j, -s, -o and -n:
// the first such argument as written, without any value; empty for none.
QString longOptionWithOneDash(const QStringList &arguments)
{
    return firstArgumentNaming(
        arguments, [](const QString &argument, const OptionDeclaration &, const QString &name) {
            const QString given = argument.section(u'=', 0, 0);
            const bool oneDash = given.startsWith(u'-') && !given.startsWith(u"--"_s);
            return oneDash && name.size() > 1 && given.sliced(1) == name ? given : QString();
        });
}

// QCommandLineParser's own texts name no remedy; ours point at --help, as before.
QString usageError(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (const QString flag = flagGivenValue(arguments); !flag.isEmpty())
        return messages::flagTakesNoValue(flag);
    if (const QString given = longOptionWithOneDash(arguments); !given.isEmpty())
        return messages::unknownOption(given, u'-' + given);
    if (!parser.unknownOptionNames().isEmpty())
        return messages::unknownOption(dashed(parser.unknownOptionNames().constFirst()));
    for (const OptionDeclaration &option : optionTable()) {
        for (const QString &optionName : option.names) {
            const QString name = dashed(optionName);
            if (option.takesValue() && arguments.contains(name) && parser.errorText().contains(name))
                return messages::needsValue(name);
        }
    }
    return parser.errorText();
}

// Every option as both programs read it, by the table; what is left open is whether the line opens a
// window.
CommandLine readOptions(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(parserOptions());
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.error = usageError(parser, arguments);
        return line;
    }
    for (const OptionDeclaration &option : optionTable()) {
        if (option.set && parser.isSet(option.names.constFirst()))
            option.set(line);
    }
    if (line.help || line.version)
        return line;
    line.addresses = parser.positionalArguments();
    for (const OptionDeclaration &option : optionTable()) {
        if (option.read)
            option.read(GivenOption(parser, option.names.constFirst(), environment), line);
        if (!line.error.isEmpty())
            return line;
    }
    line.download.video.whenTaken = whenNameTaken(line.download);
    checkNameForEachVideo(parser, line);
    if (line.error.isEmpty() && line.batchFiles.contains(u"-"_s) && standardInputIsClosed())
        line.error = messages::batchFileNotRead(u"-"_s, messages::standardInputClosed());
    if (line.error.isEmpty() && parser.isSet(u"output"_s) && line.opensWindow())
        line.error = messages::outputWithoutAddress();
    if (line.error.isEmpty())
        checkStandardOutput(parser, line);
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
