/*
 * Declares every option of both programs once, in one table, and makes the option part of --help
 * from it. declareOptions() pairs each option's names, value name and untranslated help text with
 * either a flag setter or a reader. optionTable() builds that table on its first call and hands
 * out the same one after. Each reader takes a GivenOption, which looks into the parser and the
 * environment, and writes into a CommandLine, leaving any refusal in line.error. The table's order
 * matters twice: it is the order --help lists, and the order readers run, so readMinimumRateOption
 * can rely on --limit-rate having been read before it.
 */
#include "commandline/optiontable.h"

#include "commandline/byterate.h"
#include "commandline/messages_commandline.h"
#include "download/downloaddefaults.h"
#include "net/requestheaders.h"
#include "resolve/serviceaddress.h"
#include "texts/translation.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The value -o takes for the video's bytes on standard output.
const QString standardOutputName = u"-"_s;

// Time-outs go to Qt as whole milliseconds in an int, where 0 means none; a million seconds is far
// beyond any sensible wait and well within that.
constexpr double longestTimeoutSeconds = 1'000'000;

// The name column of --help: a description starts here, or on the next line under a longer name.
constexpr qsizetype helpColumn = 25;

// duration_cast truncates, so a default of 1500 ms would be shown as "1".
QString helpSeconds(std::chrono::milliseconds duration)
{
    return QString::number(std::chrono::duration_cast<std::chrono::seconds>(duration).count());
}

// As --limit-rate takes it: "1K", "1.5M", "700".
QString helpByteRate(qint64 bytesPerSecond)
{
    // Steps up one unit while the value is still at least 1024, stopping at G: 1536 gives "1.5K",
    // 700 stays "700", and 2^40 stays at G as "1024G".
    static const char *const units[] = {"", "K", "M", "G"};
    double value = double(bytesPerSecond);
    int unit = 0;
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    return QString::number(value) + QLatin1StringView(units[unit]);
}

// Runs whether or not --service is given, so the environment and the built-in default are
// consulted when it is absent.
void readServiceOption(const GivenOption &given, CommandLine &line)
{
    const Resolve::ServiceSetting service = Resolve::serviceAddress(given.valueIfSet(), given.environment());
    line.download.service = service.address;
    line.download.serviceGivenBy = service.givenBy;
    // Whatever error the setting carries becomes line.error.
    line.error = service.error;
}

// -o: a name template, checked now so that a mistake costs no download; or "-" for standard output.
// A watch address given as its value would otherwise be taken for a name and never downloaded.
void readOutputOption(const GivenOption &given, CommandLine &line)
{
    // Without -o the standard template set in DownloadOptions stays.
    if (!given.isSet())
        return;
    const QString text = given.value();
    // Checked before parsing, so "-" is never taken as a file name; the template then stays the
    // standard one.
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
    // Only a template that parsed replaces the default.
    line.download.outputName = *name;
}

void readTimeoutOption(const GivenOption &given, CommandLine &line)
{
    if (!given.isSet())
        return;
    const QString text = given.value();
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    // Rounded to the nearest millisecond before the check: 0.0004 s gives 0 ms, which is refused
    // because 0 would mean no time-out, while 0.0005 s rounds to 1 ms and is accepted.
    const auto milliseconds = std::chrono::milliseconds(std::llround(seconds * 1000));
    // The negated range test also refuses NaN, since every comparison with NaN is false.
    if (!ok || !(seconds > 0 && seconds <= longestTimeoutSeconds) || milliseconds.count() < 1) {
        line.error = messages::badTimeout(text);
        return;
    }
    line.download.video.timeout = milliseconds;
}

void readTriesOption(const GivenOption &given, CommandLine &line)
{
    if (!given.isSet())
        return;
    bool ok = false;
    // "3" is accepted; "0" and "-1" are below one try, and "2.5" fails toInt, so all three are
    // refused.
    const int tries = given.value().toInt(&ok);
    if (!ok || tries < 1) {
        line.error = messages::badTries(given.value());
        return;
    }
    line.download.video.tries = tries;
}

void readLimitRateOption(const GivenOption &given, CommandLine &line)
{
    if (!given.isSet())
        return;
    // Only a rate parseByteRate accepts replaces the one in the video options.
    const std::optional<qint64> rate = parseByteRate(given.value());
    if (!rate) {
        line.error = messages::badRate(given.value());
        return;
    }
    line.download.video.bytesPerSecond = *rate;
}

// -N, else VANTREL_CONNECTIONS: the connections one video is fetched on. An empty variable is unset.
void readConnectionsOption(const GivenOption &given, CommandLine &line)
{
    static const QString variable = u"VANTREL_CONNECTIONS"_s;
    // A given -N wins over the variable; otherwise the variable's text is read.
    const QString text = given.isSet() ? given.value() : given.environment().value(variable);
    // Not given and the variable empty or unset: the default of one connection stays. A given but
    // empty -N is not skipped here; it fails toInt below.
    if (text.isEmpty() && !given.isSet())
        return;
    bool ok = false;
    const int connections = text.toInt(&ok);
    if (!ok || connections < 1 || connections > Download::mostConnections) {
        // The message names whichever source supplied the text, the option or the variable.
        line.error = messages::badConnections(given.isSet() ? u"--connections"_s : variable, text);
        return;
    }
    line.download.video.connections = connections;
}

// --min-rate: a rate as --limit-rate takes it, or 0 for no floor. Without it the floor is the default,
// or half of a lower --limit-rate, which a limited body keeps up however its bursts fall.
void readMinimumRateOption(const GivenOption &given, CommandLine &line)
{
    // --limit-rate comes before --min-rate in the table, so its value is already in the video
    // options here.
    const qint64 limit = line.download.video.bytesPerSecond;
    if (!given.isSet()) {
        // With --limit-rate 100K (102400 bytes a second), the floor becomes 51200 unless the
        // default is lower. With no limit (0), the default floor is left as it is.
        if (limit > 0)
            line.download.video.minimumRate = std::min(Download::defaultMinimumRate, limit / 2);
        return;
    }
    const QString text = given.value();
    // "0" is taken directly as no floor, without going through parseByteRate.
    const std::optional<qint64> rate = text == u"0"_s ? std::optional<qint64>(0) : parseByteRate(text);
    // A floor above a set ceiling is refused, since a download held under the limit could not keep
    // up that floor.
    if (!rate)
        line.error = messages::badMinimumRate(text);
    else if (limit > 0 && *rate > limit)
        line.error = messages::minimumRateAboveLimit();
    else
        line.download.video.minimumRate = *rate;
}

void readProxyOption(const GivenOption &given, CommandLine &line)
{
    // Always run, so the environment can choose a proxy when --proxy is absent; a refusal lands in
    // line.error.
    line.proxy = Net::readProxySettings(given.valueIfSet(), given.environment(), &line.error);
}

// --cacert, and --capath with it: either leaves the variables that would otherwise choose both unread.
void readTrustOptions(const GivenOption &given, CommandLine &line)
{
    // The --capath declaration has no reader of its own; it is read here beside --cacert.
    line.trust = Net::readTrustSettings(given.valueIfSet(), given.otherValueIfSet(u"capath"_s),
                                        given.environment(), &line.error);
}

void readUserAgentOption(const GivenOption &given, CommandLine &line)
{
    if (!given.isSet())
        return;
    // A refused value leaves the user agent as it was.
    if (const std::optional<QByteArray> userAgent = Net::readUserAgent(given.value(), &line.error))
        line.requestHeaders.userAgent = *userAgent;
}

void readAddHeaderOption(const GivenOption &given, CommandLine &line)
{
    // Each --add-header is read in the order given. The first refused line stops the loop, and the
    // headers accepted before it stay in the list.
    for (const QString &text : given.values()) {
        const std::optional<QByteArray> header = Net::readAddedHeader(text, &line.error);
        if (!header)
            return;
        line.requestHeaders.added << *header;
    }
}

// Each entry is, in order: names, value name ({} for a flag), help, ListedBy, flag setter, reader.
// Help texts are only marked with QT_TRANSLATE_NOOP and translated when shown. An OptionHelp built
// with a second value fills that default into %1.
std::vector<OptionDeclaration> declareOptions()
{
    const char *const serviceHelp = QT_TRANSLATE_NOOP(
        "CommandLine", "the video service's web address (http or https; HOST:PORT alone is\n"
                       "http://); default: $VANTREL_SERVICE, else http://www.youtube.com");
    const char *const proxyHelp = QT_TRANSLATE_NOOP(
        "CommandLine", "send every request through this proxy (http://, https://, socks5://\n"
                       "or socks5h://; HOST:PORT alone is http://; port 1080 when none is\n"
                       "given, 443 for https://), whatever no_proxy says");
    const char *const caCertHelp = QT_TRANSLATE_NOOP(
        "CommandLine", "trust the certificate authorities in FILE (PEM) for https, in place\n"
                       "of the system's bundle; default: $CURL_CA_BUNDLE, else\n"
                       "$SSL_CERT_FILE");
    const char *const caPathHelp = QT_TRANSLATE_NOOP(
        "CommandLine", "trust those in DIR (files named by hash, as openssl rehash makes\n"
                       "them), in place of the system's folder; default: $SSL_CERT_DIR\n"
                       "unless CURL_CA_BUNDLE is set; not on Windows. Either option leaves\n"
                       "all three variables unread");
    return {
        {{u"service"_s},
         QT_TRANSLATE_NOOP("CommandLine", "URL"),
         serviceHelp,
         ListedBy::both,
         nullptr,
         readServiceOption},
        {{u"P"_s, u"output-dir"_s},
         QT_TRANSLATE_NOOP("CommandLine", "DIR"),
         QT_TRANSLATE_NOOP("CommandLine", "the folder videos are saved in; default: the current folder"),
         ListedBy::vantrel,
         nullptr,
         [](const GivenOption &given, CommandLine &line) { line.download.outputFolder = given.value(); }},
        {{u"o"_s, u"output"_s},
         QT_TRANSLATE_NOOP("CommandLine", "TEMPLATE"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "the name of each video's file under that folder; default:\n"
                           "%(id)s.%(ext)s; fields: %(id)s, %(ext)s, %(date)s\n"
                           "(YYYY-MM-DD_HH-MM-SS), %(timestamp)s (the window's names,\n"
                           "month_day_hour_minute_second), and %% for a %; a / makes sub-folders;\n"
                           "an absolute path or .. is taken as written; with several addresses\n"
                           "or a batch file, it must hold %(id)s, %(date)s or %(timestamp)s;\n"
                           "- writes the one video given to standard output instead"),
         ListedBy::vantrel,
         nullptr,
         readOutputOption},
        {{u"force-overwrites"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine",
                           "download a video whose file is there already, and replace that file\n"
                           "once the new one is whole"),
         ListedBy::vantrel,
         [](CommandLine &line) { line.download.forceOverwrites = true; }},
        {{u"a"_s, u"batch-file"_s},
         QT_TRANSLATE_NOOP("CommandLine", "FILE"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "read watch addresses from FILE, one a line, before those given as\n"
                           "arguments; blank lines and lines starting with # are skipped; - reads\n"
                           "standard input; may be given more than once; read as the downloads\n"
                           "go, so an endless one starts at once"),
         ListedBy::vantrel,
         nullptr,
         [](const GivenOption &given, CommandLine &line) {
             // values() returns every -a given, in order.
             line.batchFiles = given.values();
             // Set only when at least one -a was given; opensWindow() then reports no window.
             line.batchFileGiven = !line.batchFiles.isEmpty();
         }},
        {{u"download-archive"_s},
         QT_TRANSLATE_NOOP("CommandLine", "FILE"),
         QT_TRANSLATE_NOOP("CommandLine", "skip a video whose id is listed in FILE, and add the id of every\n"
                                          "video saved; FILE is created when missing"),
         ListedBy::vantrel,
         nullptr,
         [](const GivenOption &given, CommandLine &line) { line.archiveFile = given.value(); }},
        {{u"limit-rate"_s},
         QT_TRANSLATE_NOOP("CommandLine", "RATE"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "the highest download rate in bytes a second; K, M and G multiply by\n"
                           "1024, 1024^2 and 1024^3; decimals allowed, as in 1.5M; 0: no limit"),
         ListedBy::vantrel,
         nullptr,
         readLimitRateOption},
        {{u"N"_s, u"connections"_s},
         QT_TRANSLATE_NOOP("CommandLine", "N"),
         {QT_TRANSLATE_NOOP("CommandLine",
                            "fetch each video on up to N connections at once (1 to %1), where\n"
                            "the server answers ranges and names the video's version; the\n"
                            "others stop at the first sign that it refuses them; --limit-rate\n"
                            "holds for all together; default: $VANTREL_CONNECTIONS, else 1"),
          QString::number(Download::mostConnections)},
         ListedBy::both,
         nullptr,
         readConnectionsOption},
        {{u"min-rate"_s},
         QT_TRANSLATE_NOOP("CommandLine", "RATE"),
         {QT_TRANSLATE_NOOP("CommandLine",
                            "the lowest rate a connection may keep up for --timeout seconds, as\n"
                            "--limit-rate takes it, or 0 for none; default: %1, or half of a\n"
                            "lower --limit-rate"),
          helpByteRate(Download::defaultMinimumRate)},
         ListedBy::vantrel,
         nullptr,
         readMinimumRateOption},
        {{u"timeout"_s},
         QT_TRANSLATE_NOOP("CommandLine", "SECONDS"),
         {QT_TRANSLATE_NOOP("CommandLine",
                            "how long a step may go without progress before it fails: the head\n"
                            "of each answer must arrive within it, and no byte of the body or\n"
                            "less than --min-rate for that long fails; decimals allowed;\n"
                            "default: %1"),
          helpSeconds(Download::defaultTransferTimeout)},
         ListedBy::vantrel,
         nullptr,
         readTimeoutOption},
        {{u"tries"_s},
         QT_TRANSLATE_NOOP("CommandLine", "N"),
         {QT_TRANSLATE_NOOP("CommandLine",
                            "attempts of one address for passing failures, at least 1; default: %1"),
          QString::number(Download::defaultTries)},
         ListedBy::vantrel,
         nullptr,
         readTriesOption},
        {{u"proxy"_s},
         QT_TRANSLATE_NOOP("CommandLine", "URL"),
         proxyHelp,
         ListedBy::both,
         nullptr,
         readProxyOption},
        {{u"cacert"_s},
         QT_TRANSLATE_NOOP("CommandLine", "FILE"),
         caCertHelp,
         ListedBy::both,
         nullptr,
         readTrustOptions},
        {{u"capath"_s},
         QT_TRANSLATE_NOOP("CommandLine", "DIR"),
         caPathHelp,
         ListedBy::both}, // read with --cacert
        {{u"user-agent"_s},
         QT_TRANSLATE_NOOP("CommandLine", "TEXT"),
         {QT_TRANSLATE_NOOP("CommandLine", "the User-Agent of every request; default: Vantrel/%1"),
          QString(QLatin1StringView(VANTREL_VERSION))},
         ListedBy::vantrel,
         nullptr,
         readUserAgentOption},
        {{u"add-header"_s},
         QT_TRANSLATE_NOOP("CommandLine", "LINE"),
         QT_TRANSLATE_NOOP("CommandLine", "add the header LINE ('Name: value') to the requests sent to the\n"
                                          "service's host, not to another host a redirection names; may be\n"
                                          "given more than once; Range, If-Range, Accept-Encoding and Host\n"
                                          "are the program's own"),
         ListedBy::vantrel,
         nullptr,
         readAddHeaderOption},
        {{u"q"_s, u"quiet"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "no progress and no notes on stderr; failures are still told"),
         ListedBy::vantrel,
         [](CommandLine &line) { line.download.quiet = true; }},
        {{u"newline"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine",
                           "progress as a plain line at every update, at most one a second, on a\n"
                           "terminal too (without it, where stderr is no terminal: one every 10 s)"),
         ListedBy::vantrel,
         [](CommandLine &line) { line.newline = true; }},
        {{u"no-progress"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "no progress on stderr; notes and failures are still told"),
         ListedBy::vantrel,
         [](CommandLine &line) { line.progress = false; }},
        {{u"abort-on-error"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "stop after the first address that fails (exit status 1)"),
         ListedBy::vantrel,
         [](CommandLine &line) { line.download.abortOnError = true; }},
        {{u"no-continue"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "start over instead of continuing a kept NAME.part, and keep none"),
         ListedBy::vantrel,
         [](CommandLine &line) { line.download.video.continueKept = line.download.video.keepPart = false; }},
        // What resuming took before it was the default; scripts that give it keep working.
        {{u"c"_s, u"continue"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "accepted for scripts: continuing is the default"),
         ListedBy::vantrel,
         [](CommandLine &) {}},
        {{u"v"_s, u"verbose"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine",
                           "each request and redirection on stderr: method, address, status,\n"
                           "and the header lines of --user-agent and --add-header sent with it;\n"
                           "and the service asked where it is not the one an address names"),
         ListedBy::vantrel,
         [](CommandLine &line) { line.verbose = true; }},
        {{u"json"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine",
                           "one JSON object a line on stdout for every address, instead of\n"
                           "the saved file's path: address, id, status (saved, skipped, failed\n"
                           "or interrupted), http_status, path (of the file there already for\n"
                           "a video skipped by its name), bytes, seconds, error"),
         ListedBy::vantrel,
         [](CommandLine &line) { line.json = true; }},
        {{u"new-window"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "open a window of its own, even while one is open, which later\n"
                                          "starts do not join"),
         ListedBy::window,
         [](CommandLine &line) { line.newWindow = true; }},
        {{u"show-download-folder"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "print the folder the window saves in, creating it as a save does\n"
                                          "(the \"download\" folder beside the program, else\n"
                                          "~/Downloads/Vantrel), and exit without opening the window"),
         ListedBy::window,
         [](CommandLine &line) { line.showDownloadFolder = true; }},
        {{u"h"_s, u"help"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "this text"),
         ListedBy::both,
         [](CommandLine &line) { line.help = true; }},
        {{u"V"_s, u"version"_s},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "the program's version"),
         ListedBy::both,
         [](CommandLine &line) { line.version = true; }},
    };
}

// "  -P, --output-dir DIR", "      --service URL": a short name, or room for one, before the long.
QString helpHead(const OptionDeclaration &option)
{
    // A one-letter first name counts as a short option. {"P", "output-dir"} gives "  -P,
    // --output-dir", and {"service"} gives "      --service", whose six spaces match the width of
    // "  -P, " so long names line up.
    QString head = option.names.constFirst().size() == 1
                       ? u"  -%1, --%2"_s.arg(option.names.constFirst(), option.names.constLast())
                       : u"      --"_s + option.names.constFirst();
    // The value name is translated now, in the language chosen for this help.
    if (option.takesValue())
        head += u' ' + translation::translate("CommandLine", option.valueName);
    return head;
}

} // namespace

// Holds references to the parser and the environment, so both must outlive this object.
GivenOption::GivenOption(const QCommandLineParser &parser, const QString &name,
                         const QProcessEnvironment &environment)
    : m_parser(parser), m_name(name), m_environment(environment)
{}

std::optional<QString> GivenOption::valueIfSet() const
{
    return otherValueIfSet(m_name);
}

std::optional<QString> GivenOption::otherValueIfSet(const QString &name) const
{
    // nullopt when not given, so a reader can tell an option that is absent from one given with an
    // empty value.
    return m_parser.isSet(name) ? std::optional(m_parser.value(name)) : std::nullopt;
}

QString OptionHelp::text() const
{
    // Translated on each call, so a language chosen after the table was built still applies.
    const QString text = translation::translate("CommandLine", source);
    // Only a help with a default goes through arg(); a text with no %1 is returned as it is.
    return value.isEmpty() ? text : text.arg(value);
}

const std::vector<OptionDeclaration> &optionTable()
{
    // A function-local static: built on the first call, and every later call returns the same
    // table.
    static const std::vector<OptionDeclaration> table = declareOptions();
    return table;
}

QString optionList(ListedBy program)
{
    const QString indent(helpColumn, u' ');
    QString list;
    for (const OptionDeclaration &option : optionTable()) {
        // An option listed by both appears in either program's list.
        if (option.listedBy != program && option.listedBy != ListedBy::both)
            continue;
        const QString head = helpHead(option);
        // A head shorter than the column is padded so its description starts at column 25: "  -P,
        // --output-dir DIR" is 22 characters. "      --download-archive FILE" is 29, so its
        // description goes on the next line after 25 spaces; a head of exactly 25 goes there too,
        // which keeps at least one space before the text.
        list += head.size() < helpColumn ? head.leftJustified(helpColumn) : head + u'\n' + indent;
        // Each further line of the help is indented to the same column.
        list += option.help.text().split(u'\n').join(u'\n' + indent) + u'\n';
    }
    return list;
}
