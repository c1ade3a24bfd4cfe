// The texts of the command-line programs vantrel and vantrel-gui, declared with all others in
// messages.h.
#include "transfer/messages.h"

#include "transfer/addressdisplay.h"

#include "transfer/fetch.h"
#include "transfer/pieceplan.h"
#include "transfer/proxysettings.h"
#include "transfer/retrypolicy.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace messages {

namespace {

// The most characters shortenedAddress lets through. With the three dots, 97 characters of the
// address remain: 49 from its start and 48 from its end.
constexpr qsizetype longestAddress = 100;

// Cuts to whole seconds toward zero through duration_cast, so 1500 ms shows as "1" and 999 ms as
// "0". A fractional time-out in the help text shows rounded down.
QString seconds(std::chrono::milliseconds duration)
{
    return QString::number(std::chrono::duration_cast<std::chrono::seconds>(duration).count());
}

// As --limit-rate takes it: "1K", "1.5M", "700".
QString byteRate(qint64 bytesPerSecond)
{
    // The index into this table is the number of times the value was divided by 1024. G is the
    // last unit, so a rate of 1024G or more stays in G.
    static const char *const units[] = {"", "K", "M", "G"};
    double value = double(bytesPerSecond);
    int unit = 0;
    // Example: 1536 becomes 1.5 and gives "1.5K". 700 never enters the loop and gives "700".
    // QString::number(double) writes at most six significant digits, so an uneven rate may show a
    // rounded figure.
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    return QString::number(value) + QLatin1StringView(units[unit]);
}

// The --proxy help lines, which both usage() and windowUsage() insert, so the two programs
// describe the option in the same words.
QString proxyOptionHelp()
{
    return u"      --proxy URL        send every request through this proxy (http://, https://, socks5://\n"
           "                         or socks5h://; HOST:PORT alone is http://; port 1080 when none is\n"
           "                         given, 443 for https://), whatever no_proxy says\n"_s;
}

// The --cacert and --capath lines, shared by both help texts.
QString trustOptionHelp()
{
    return u"      --cacert FILE      trust the certificate authorities in FILE (PEM) for https, in place\n"
           "                         of the system's bundle; default: $CURL_CA_BUNDLE, else\n"
           "                         $SSL_CERT_FILE\n"
           "      --capath DIR       trust those in DIR (files named by hash, as openssl rehash makes\n"
           "                         them), in place of the system's folder; default: $SSL_CERT_DIR\n"
           "                         unless CURL_CA_BUNDLE is set; not on Windows. Either option leaves\n"
           "                         all three variables unread\n"_s;
}

// The --service lines, shared by both help texts. They are placed first in each program's option
// list.
QString serviceOptionHelp()
{
    return u"      --service URL      the video service's web address (http or https; HOST:PORT alone is\n"
           "                         http://); default: $VANTREL_SERVICE, else http://www.youtube.com\n"_s;
}

// Control and format characters as escapes of their UTF-8 bytes, and every space but " ": an
// argument's line break must not break the line, nor its escape sequences drive the terminal.
QString visibleText(const QString &given)
{
    // The reserve is only a starting size: every hidden character grows into three or more
    // characters, so the result can be longer than `given`.
    QString shown;
    shown.reserve(given.size());
    for (const QChar c : given) {
        // isSpace() is true for tabs, line breaks and the no-break space as well, so all of these
        // are escaped. Only the plain space U+0020 is kept as it is.
        const bool hidden = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                            (c.isSpace() && c != u' ');
        // A hidden character becomes the percent escape of its UTF-8 bytes: a line feed becomes
        // "%0A" and a no-break space becomes "%C2%A0". Every other character is appended
        // unchanged.
        shown += hidden ? QString::fromLatin1(QString(c).toUtf8().toPercentEncoding()) : QString(c);
    }
    return shown;
}

// Where the window cannot open, the remedy is the other program, or the same without a window.
QString noDisplayThen(const QString &remedy)
{
    // The shared start of noDisplay() and noDisplayForWindow(); only the remedy after the
    // semicolon differs.
    return u"No display to open the window on; "_s + remedy;
}

// A value that an option cannot take: "--tries needs a whole number of 1 or more, not 'none'".
QString optionNeeds(const QString &option, const QString &what, const QString &given)
{
    // The three-argument arg() fills %1 to %3 in one pass and does not rescan what it inserted. A
    // value given as "50%1" therefore stays as typed. Example: optionNeeds("--tries", "a whole
    // number of 1 or more", "none") gives "--tries needs a whole number of 1 or more, not 'none'".
    return u"%1 needs %2, not '%3'"_s.arg(option, what, given);
}

} // namespace

QString usage()
{
    // Gives the help's "pauses of %1, %2, %3 s": what retryPause returns after one, two and three
    // failed attempts, each cut to whole seconds by seconds().
    const auto pause = [](int failedAttempts) {
        return seconds(retryPause(firstRetryPause, failedAttempts));
    };
    // The help is joined from several literals because each has its own %1. A member call binds
    // tighter than +, so every arg() below fills only the literal it is written on. The chained
    // single-argument arg() calls each fill the lowest marker left: timeout into %1, tries into
    // %2, minimum rate into %3, connections into %4, whatever order these appear in the text.
    // "%(id)s" and "%%" hold no digit after the "%", so arg() leaves them as written.
    return u"Usage: vantrel [OPTION...] [WATCH_ADDRESS...]\n"
           "\n"
           "With addresses, given as arguments or in batch files, downloads each in turn without a window\n"
           "and prints the path of every saved video on stdout. A full watch address is asked at its own\n"
           "scheme, host and port unless --service or VANTREL_SERVICE is given; a bare id at the service.\n"
           "Without an address, starts the window program vantrel-gui (from this program's folder, else\n"
           "from the PATH) with the same options, which brings a window already open to the front instead\n"
           "(see vantrel-gui --help).\n"
           "\n"_s +
           serviceOptionHelp() +
           u"  -P, --output-dir DIR   the folder videos are saved in; default: the current folder\n"
           "  -o, --output TEMPLATE  the name of each video's file under that folder; default:\n"
           "                         %(id)s.%(ext)s; fields: %(id)s, %(ext)s, %(date)s\n"
           "                         (YYYY-MM-DD_HH-MM-SS), %(timestamp)s (the window's names,\n"
           "                         month_day_hour_minute_second), and %% for a %; a / makes sub-folders;\n"
           "                         an absolute path or .. is taken as written; with several addresses\n"
           "                         or a batch file, it must hold %(id)s, %(date)s or %(timestamp)s;\n"
           "                         - writes the one video given to standard output instead\n"
           "      --force-overwrites download a video whose file is there already, and replace that file\n"
           "                         once the new one is whole\n"
           "  -a, --batch-file FILE  read watch addresses from FILE, one a line, before those given as\n"
           "                         arguments; blank lines and lines starting with # are skipped; - reads\n"
           "                         standard input; may be given more than once; read as the downloads\n"
           "                         go, so an endless one starts at once\n"
           "      --download-archive FILE\n"
           "                         skip a video whose id is listed in FILE, and add the id of every\n"
           "                         video saved; FILE is created when missing\n"
           "      --limit-rate RATE  the highest download rate in bytes a second; K, M and G multiply by\n"
           "                         1024, 1024^2 and 1024^3; decimals allowed, as in 1.5M; 0: no limit\n"
           "  -N, --connections N    fetch each video on up to N connections at once (1 to %4), where\n"
           "                         the server answers ranges and names the video's version; the\n"
           "                         others stop at the first sign that it refuses them; --limit-rate\n"
           "                         holds for all together; default: $VANTREL_CONNECTIONS, else 1\n"
           "      --min-rate RATE    the lowest rate a connection may keep up for --timeout seconds, as\n"
           "                         --limit-rate takes it, or 0 for none; default: %3, or half of a\n"
           "                         lower --limit-rate\n"
           "      --timeout SECONDS  how long a step may go without progress before it fails: the head\n"
           "                         of each answer must arrive within it, and no byte of the body or\n"
           "                         less than --min-rate for that long fails; decimals allowed;\n"
           "                         default: %1\n"
           "      --tries N          attempts of one address for passing failures, at least 1; default: %2\n"_s
               .arg(seconds(defaultTransferTimeout))
               .arg(defaultTries)
               .arg(byteRate(defaultMinimumRate))
               .arg(mostConnections) +
           proxyOptionHelp() + trustOptionHelp() +
           u"      --user-agent TEXT  the User-Agent of every request; default: Vantrel/%1\n"
           "      --add-header LINE  add the header LINE ('Name: value') to the requests sent to the\n"
           "                         service's host, not to another host a redirection names; may be\n"
           "                         given more than once; Range, If-Range, Accept-Encoding and Host\n"
           "                         are the program's own\n"_s.arg(QLatin1StringView(VANTREL_VERSION)) +
           u"  -q, --quiet            no progress and no notes on stderr; failures are still told\n"
           "      --newline          progress as a plain line at every update, at most one a second, on a\n"
           "                         terminal too (without it, where stderr is no terminal: one every 10 s)\n"
           "      --no-progress      no progress on stderr; notes and failures are still told\n"
           "      --abort-on-error   stop after the first address that fails (exit status 1)\n"
           "      --no-continue      start over instead of continuing a kept NAME.part, and keep none\n"
           "  -c, --continue         accepted for scripts: continuing is the default\n"
           "  -v, --verbose          each request and redirection on stderr: method, address, status,\n"
           "                         and the header lines of --user-agent and --add-header sent with it;\n"
           "                         and the service asked where it is not the one an address names\n"
           "      --json             one JSON object a line on stdout for every address, instead of\n"
           "                         the saved file's path: address, id, status (saved, skipped, failed\n"
           "                         or interrupted), http_status, path (of the file there already for\n"
           "                         a video skipped by its name), bytes, seconds, error\n"
           "  -h, --help             this text\n"
           "  -V, --version          the program's version\n"
           "\n"
           "A download that fails for a passing reason (connection refused or reset, a time-out without\n"
           "progress, an HTTP 408, 429, 500, 502, 503 or 504 answer) is tried again until --tries attempts\n"
           "were made, after pauses of %1, %2, %3 s and so on, doubling up to %4 minute (or as long as the\n"
           "answer's Retry-After asks, at most %4 minute), starting again from the token and asking only\n"
           "for the rest of the video (a range request). Other HTTP 4xx and 5xx answers are not tried\n"
           "again. Every failure is told on stderr as \"vantrel: ADDRESS: cause\"; what is no failure,\n"
           "such as a video skipped, as \"vantrel: note: ...\".\n"
           "\n"
           "A video whose file is there already is not downloaded again (unless its name comes from the\n"
           "clock, %(timestamp)s or %(date)s: then \"-2\", \"-3\" go before the extension). A download that\n"
           "fails or is interrupted is kept as NAME.part beside NAME, and the next run continues it. An id\n"
           "that starts with - is given after --. With -o -, a failure after the first byte is not tried\n"
           "again, and --json writes to stderr.\n"
           "\n"
           "Proxies come from http_proxy, https_proxy (or HTTPS_PROXY), all_proxy (or ALL_PROXY) and\n"
           "no_proxy (or NO_PROXY), read as curl reads them: HTTP_PROXY in capitals is ignored, and\n"
           "loopback addresses go through the proxy too unless no_proxy names them.\n"
           "\n"
           "Exit status: 0 every video saved (or already in the download archive, or its file already\n"
           "there), 1 any download failed or stdout could not be written, 2 usage error or no window\n"
           "program to start. Interrupted by SIGINT (Ctrl-C), SIGTERM or SIGHUP, it cleans up and then\n"
           "ends by that same signal, which a shell shows as 130, 143 or 129.\n"_s.arg(
               pause(1), pause(2), pause(3),
               QString::number(std::chrono::duration_cast<std::chrono::minutes>(longestRetryPause).count()));
}

// The window program's help. It is built the same way as usage(): the three shared option
// fragments, plus a literal whose own %1 takes mostConnections.
QString windowUsage()
{
    return u"Usage: vantrel-gui [--service URL] [--proxy URL] [--cacert FILE] [--capath DIR]\n"
           "                  [-N N] [--new-window] [WATCH_ADDRESS]\n"
           "   or: vantrel-gui --show-download-folder\n"
           "\n"
           "Opens Vantrel's window: paste a watch address into it, or drop a link on it, and press\n"
           "Download. A watch address given here stands in the box in place of the example. While a\n"
           "window is open, starting the program again hands the address to that window and brings it\n"
           "to the front; that window keeps its own options. To download without a window, from a\n"
           "terminal or a script, give the addresses to vantrel instead.\n"
           "\n"_s +
           serviceOptionHelp() + proxyOptionHelp() + trustOptionHelp() +
           u"  -N, --connections N    fetch the video on up to N connections at once (1 to %1), as\n"
           "                         vantrel does; default: $VANTREL_CONNECTIONS, else 1\n"_s.arg(
               mostConnections) +
           u"      --new-window       open a window of its own, even while one is open, which later\n"
           "                         starts do not join\n"_s +
           u"      --show-download-folder\n"
           "                         print the folder the window saves in, creating it as a save does\n"
           "                         (the \"download\" folder beside the program, else\n"
           "                         ~/Downloads/Vantrel), and exit without opening the window\n"
           "  -h, --help             this text\n"
           "  -V, --version          the program's version\n"
           "\n"
           "The other options of vantrel are accepted and do nothing here, so that vantrel can hand\n"
           "its command line on. Proxies also come from http_proxy, https_proxy, all_proxy and\n"
           "no_proxy, as vantrel reads them, and trusted certificate authorities from CURL_CA_BUNDLE,\n"
           "SSL_CERT_FILE and SSL_CERT_DIR.\n"_s;
}

QString version(const char *program)
{
    // VANTREL_VERSION is a preprocessor constant. Both it and the program name are read as
    // Latin-1, e.g. "vantrel " followed by that constant.
    return u"%1 %2"_s.arg(QLatin1StringView(program), QLatin1StringView(VANTREL_VERSION));
}

QString fromProgram(const char *program, const QString &text)
{
    // Joined with +, not arg(), so a "%" followed by digits inside `text` (an encoded address) is
    // never taken for a marker. note() inside it gives "vantrel: note: TEXT".
    return QLatin1StringView(program) + u": "_s + text;
}

QString note(const QString &text)
{
    return u"note: "_s + text;
}

QString unknownOption(const QString &name)
{
    return u"Unknown option %1 (see --help)"_s.arg(name);
}

QString unknownOption(const QString &given, const QString &meant)
{
    // `given` and `meant` are filled in one pass, so a "%1" typed in the unknown option does not
    // receive `meant`.
    return u"Unknown option %1; a long option takes two dashes, as in %2 (see --help)"_s.arg(given, meant);
}

QString needsValue(const QString &option)
{
    return u"%1 needs a value"_s.arg(option);
}

QString badTimeout(const QString &given)
{
    // Example: badTimeout("0") gives "--timeout needs seconds above 0, as in 60 or 1.5, not '0'".
    return optionNeeds(u"--timeout"_s, u"seconds above 0, as in 60 or 1.5"_s, given);
}

QString badMinimumRate(const QString &given)
{
    return optionNeeds(u"--min-rate"_s, u"bytes a second, as in 500K or 1.5M, or 0"_s, given);
}

QString minimumRateAboveLimit()
{
    return u"--min-rate cannot be above --limit-rate: no download could keep it up"_s;
}

QString badTries(const QString &given)
{
    return optionNeeds(u"--tries"_s, u"a whole number of 1 or more"_s, given);
}

QString badConnections(const QString &givenBy, const QString &given)
{
    // The range text gets mostConnections from its own arg() before optionNeeds inserts it.
    // `givenBy` names whichever of -N, --connections or VANTREL_CONNECTIONS held the value.
    return optionNeeds(givenBy, u"a whole number from 1 to %1"_s.arg(mostConnections), given);
}

QString badRate(const QString &given)
{
    return optionNeeds(u"--limit-rate"_s, u"bytes a second, as in 500K, 1.5M or 2G"_s, given);
}

QString badHeaderText(const QString &option)
{
    return u"%1 may hold no line break, NUL or other control character"_s.arg(option);
}

QString notHeaderLine(const QString &given)
{
    return optionNeeds(u"--add-header"_s, u"a header line, as in 'X-Name: value'"_s, given);
}

QString reservedHeader(const QString &name)
{
    return u"--add-header cannot set %1, which the program sends itself"_s.arg(name);
}

QString flagTakesNoValue(const QString &option)
{
    return u"%1 takes no value (see --help)"_s.arg(option);
}

QString outputTemplateNamesOneFile(const QString &text)
{
    // The only marker in the literal is %1. The "%(id)s" fields are plain text to arg(), so they
    // reach the user as written.
    return u"--output \"%1\" gives every video the same name: with several addresses or a batch file, "
           "put %(id)s, %(date)s or %(timestamp)s in it"_s.arg(text);
}

QString standardOutputNotWritten(const QString &cause)
{
    return u"Cannot write to standard output: %1"_s.arg(cause);
}

QString noDisplay()
{
    return noDisplayThen(u"give a watch address to download without one (see --help)"_s);
}

QString windowTakesOneAddress()
{
    return u"The window takes one watch address; vantrel downloads several without one (see vantrel --help)"_s;
}

QString noDisplayForWindow()
{
    return noDisplayThen(u"vantrel downloads without one (see vantrel --help)"_s);
}

QString windowProgramMissing(const char *name)
{
    return u"The window program %1 is not installed (neither beside vantrel nor on the PATH); give a "
           "watch address to download without a window (see --help)"_s.arg(QLatin1StringView(name));
}

QString windowProgramNotStarted(const QString &path, const QString &cause)
{
    return u"Cannot start the window program %1: %2"_s.arg(quotedPath(path), cause);
}

QString batchFileNotRead(const QString &path, const QString &cause)
{
    return u"Cannot read the batch file %1: %2"_s.arg(quotedPath(path), cause);
}

QString standardInputClosed()
{
    return u"Standard input is closed"_s;
}

QString batchLine(const QString &path, qsizetype line)
{
    // Only joined: the line number is written as the caller counts it, e.g. "list.txt" and 7 give
    // "list.txt:7".
    return path + u':' + QString::number(line);
}

QString batchLineTooLong(qsizetype longest)
{
    // The limit goes through byteSize(), so 65536 reads "64.0 KiB". The text starts in lower case.
    return u"the line is longer than %1, more than any address"_s.arg(byteSize(double(longest)));
}

QString archiveFailure(const char *action, const QString &path, const QString &cause)
{
    // `action` is the verb as the caller spells it ("open", "read", "write to"), read as Latin-1:
    // "Cannot write to the download archive "PATH": CAUSE".
    return u"Cannot %1 the download archive %2: %3"_s.arg(QLatin1StringView(action), quotedPath(path), cause);
}

QString emptyOutputTemplate()
{
    return u"the output template is empty"_s;
}

QString outputTemplateRefused(const QString &text, TemplateFault fault, const QString &field)
{
    // Holds the clause after the quoted template. `field` is used only for UnknownField.
    QString reason;
    switch (fault) {
    case TemplateFault::StrayPercent:
        reason = u"has a \"%\" that starts no field (write %% for a \"%\")"_s;
        break;
    case TemplateFault::UnknownField:
        // The inner arg() turns "%(%1)s" into the field as the template wrote it: a field "x"
        // reads "%(x)s". This happens before the outer arg() below sees the clause.
        reason = u"has an unknown field %(%1)s (known: %(id)s, %(timestamp)s, %(date)s, %(ext)s, and %% for "
                 "a \"%\")"_s.arg(field);
        break;
    case TemplateFault::NamesFolder:
        reason = u"names a folder, not a file"_s;
        break;
    }
    // The user's template and the clause are filled in one pass, so a "%1" inside the template is
    // left as typed. The result starts in lower case, as badOutputTemplate() puts it after
    // "--output: ".
    return u"the output template \"%1\" %2"_s.arg(text, reason);
}

QString badOutputTemplate(const QString &refusal)
{
    // The refusal texts in this file (emptyOutputTemplate, outputTemplateRefused) begin in lower
    // case for this prefix: "--output: the output template is empty (see --help)".
    return u"--output: %1 (see --help)"_s.arg(refusal);
}

QString outputTemplateIsAddress(const QString &given)
{
    return u"--output takes a file name template, not the watch address '%1'; the folder is given with "
           "--output-dir"_s.arg(given);
}

QString outputWithoutAddress()
{
    return u"--output names the files of downloads: give the watch addresses to download too"_s;
}

QString standardOutputTakesOneAddress(qsizetype count)
{
    // `count` is written as a plain number: three addresses give "not 3".
    return u"--output - writes one video to standard output: give exactly one watch address, not %1"_s.arg(
        count);
}

QString standardOutputWithout(const QString &option)
{
    return u"--output - writes the video to standard output and saves no file: %1 cannot go with it"_s.arg(
        option);
}

QString aboutAddress(const QString &address, const QString &text)
{
    // The address is first made visible, then passed through withoutCredentials, and only then
    // shortened. The 100-character limit is therefore counted on the text as it will be printed,
    // escapes included.
    return shortenedAddress(withoutCredentials(visibleText(address))) + u": "_s + text;
}

QString shortenedAddress(const QString &address)
{
    // An address of 100 characters or fewer is returned whole; the three dots never replace
    // anything shorter.
    if (address.size() <= longestAddress)
        return address;
    const QString ellipsis = u"..."_s;
    const qsizetype kept = longestAddress - ellipsis.size();
    // Rounding up gives an odd remainder's extra character to the start. For 150 characters: kept
    // is 97, head is 49, and the end keeps 48, so 49 + 3 + 48 makes 100.
    const qsizetype head = (kept + 1) / 2;
    return address.left(head) + ellipsis + address.right(kept - head);
}

QString notWatchAddress()
{
    return u"not a watch address (expected http(s)://HOST/watch?v=ID or an id)"_s;
}

QString idWithSpaceOrControl()
{
    return u"the video id in this address holds a space or a control character, which no id has"_s;
}

QString serviceGivenWins(const QString &service, const QString &givenBy, const QString &own)
{
    return u"asking %1, the service %2 names, rather than the address's own %3"_s.arg(service, givenBy, own);
}

QString sentHeader(const QByteArray &line)
{
    // "> " marks a line as sent, as a -v line. The bytes are read as UTF-8, and nothing is escaped
    // here.
    return u"> "_s + QString::fromUtf8(line);
}

QString alreadyArchived()
{
    return u"Already in the download archive"_s;
}

QString alreadySaved(const QString &path)
{
    return u"already saved as %1; --force-overwrites downloads it again"_s.arg(quotedPath(path));
}

QString replacedByForcing()
{
    // Begins with "; " because it is appended to the text that says what is in the way of the
    // video's file.
    return u"; --force-overwrites replaces it"_s;
}

QString partKept(qint64 bytes, const QString &partPath)
{
    // The kept size goes through byteSize(): 1048576 bytes read "1.0 MiB".
    return u"kept %1 in %2; run again to continue"_s.arg(byteSize(double(bytes)), partPath);
}

QString failedAfterStandardOutput(const QString &cause, qint64 written)
{
    // Example: a cause with 1048576 bytes written gives "CAUSE; not tried again, as 1.0 MiB had
    // gone to standard output".
    return u"%1; not tried again, as %2 had gone to standard output"_s.arg(cause, byteSize(double(written)));
}

QString standardOutputFailed(const QString &cause)
{
    return u"Cannot write the video to standard output: %1"_s.arg(cause);
}

QString partDetailsNotKept(const QString &path, const QString &cause)
{
    return u"Cannot keep the partial video's details in %1: %2"_s.arg(quotedPath(path), cause);
}

QString startingOver(const QString &refusal)
{
    // A suffix to a refusal written elsewhere: "REFUSAL; starting over".
    return refusal + u"; starting over"_s;
}

QString partWithoutDetails(const QString &partPath)
{
    return u"%1 has no details of a download to continue and is left as it is"_s.arg(quotedPath(partPath));
}

QString replacedByNoContinue(const QString &refusal)
{
    // Like startingOver(), a suffix to the refusal: "REFUSAL; --no-continue replaces it".
    return refusal + u"; --no-continue replaces it"_s;
}

QString resuming(const QString &videoId, qint64 kept, qint64 total, const QString &partPath)
{
    // Chained arg() calls fill %1 with the id, then %2 with the percent, then %3 and %4 together.
    // Example: 6000000 of 19000000 bytes gives 31% (31.57 rounded down) and 5.7 MiB. After %2 is
    // filled, the "%" left behind is printed as is.
    return u"%1: resuming at %2% (%3 kept in %4)"_s.arg(videoId)
        .arg(wholePercent(kept, total))
        .arg(byteSize(double(kept)), quotedPath(partPath));
}

QString videoNotWritten(const QString &cause, qint64 kept, const QString &partPath)
{
    // A part of zero bytes or fewer is not named at all: the text then says "nothing was kept".
    const QString what = kept > 0 ? u"kept %1 in %2"_s.arg(byteSize(double(kept)), quotedPath(partPath))
                                  : u"nothing was kept"_s;
    return u"Cannot write the video: %1; %2"_s.arg(cause, what);
}

QString retrying(const QString &cause, std::chrono::milliseconds pause)
{
    // The pause is shown in seconds with one decimal: 1500 ms gives "1.5 s" and 2000 ms gives "2.0
    // s".
    return cause + u"; trying again in %1 s"_s.arg(double(pause.count()) / 1000.0, 0, 'f', 1);
}

QString progressLabel(qsizetype number, qsizetype count, const QString &videoId)
{
    // Example: number 2, count 5 and id "abc" give "[2/5] abc". With count -1 they give "[2] abc".
    if (count < 0)
        return u"[%1] %2"_s.arg(number).arg(videoId);
    return u"[%1/%2] %3"_s.arg(number).arg(count).arg(videoId);
}

int wholePercent(qint64 part, qint64 whole)
{
    // Clamping keeps the result within 0 to 100 when more arrived than expected, or a negative
    // count is passed. Integer division rounds down, so 999 of 1000 bytes shows 99, and 100 shows
    // only once part reaches whole. A whole of zero or less (size unknown) gives 0.
    return whole > 0 ? int(std::clamp<qint64>(part, 0, whole) * 100 / whole) : 0;
}

QString byteSize(double bytes)
{
    // The index into this table is the number of divisions by 1024, which stop at TiB. Larger
    // sizes are shown as that many TiB.
    static const char *const units[] = {"B", "KiB", "MiB", "GiB", "TiB"};
    int unit = 0;
    while (bytes >= 1024 && unit < 4) {
        bytes /= 1024;
        ++unit;
    }
    // Below 1024 the count is cut to a whole number without a decimal: 59.7 bytes read "59 B".
    // Negative values also land here.
    if (unit == 0)
        return u"%1 B"_s.arg(static_cast<qint64>(bytes));
    // Three figures at most: a tenth of a hundred units says nothing a reader needs.
    return u"%1 %2"_s.arg(bytes, 0, 'f', bytes >= 99.95 ? 0 : 1).arg(QLatin1StringView(units[unit]));
}

QString minutesAndSeconds(qint64 seconds)
{
    // Minutes are padded to two digits only when an hour is shown. 7 gives "0:07", 62 gives
    // "1:02", 3600 gives "1:00:00", and 90061 gives "25:01:01": hours are not wrapped into days.
    const qint64 hours = seconds / 3600;
    const QString minutesSeconds = u"%1:%2"_s.arg(seconds / 60 % 60, hours > 0 ? 2 : 1, 10, QLatin1Char('0'))
                                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + u':' + minutesSeconds : minutesSeconds;
}

QString progress(qint64 received, qint64 total, double bytesPerSecond)
{
    // The rate goes through byteSize() as well, so 250 bytes a second reads "250 B/s".
    const QString speed = byteSize(bytesPerSecond) + u"/s"_s;
    // A total of zero or less is treated as an unknown size: only the received bytes and the rate
    // are shown.
    if (total <= 0)
        return u"%1 at %2"_s.arg(byteSize(double(received)), speed);
    // Chained arg() calls: %1 takes the percent first, and the "%" after it stays as text. Then %2
    // takes the total size.
    QString text = u"%1% of %2"_s.arg(wholePercent(received, total)).arg(byteSize(double(total)));
    // Once done, the size says how much arrived.
    if (received < total)
        text += u" (%1)"_s.arg(byteSize(double(received)));
    text += u" at "_s + speed;
    // The rate check keeps the division from being by zero. The time is rounded up, so less than a
    // second left still reads "0:01". Example: 400 of 1000 bytes at 250 B/s leaves 600 / 250 = 2.4
    // seconds, shown as "40% of 1000 B (400 B) at 250 B/s, 0:03 left".
    if (bytesPerSecond > 0 && received < total) {
        const auto left = static_cast<qint64>(std::ceil(double(total - received) / bytesPerSecond));
        text += u", %1 left"_s.arg(minutesAndSeconds(left));
    }
    return text;
}

QString requestLine(const QUrl &url, int status, const QUrl &proxy)
{
    // Joined, not formatted: an encoded address is full of "%" followed by digits ("%0D", "%2F"),
    // which a further QString::arg would take for its own markers.
    QString line = u"GET "_s + withoutCredentials(url.toString(QUrl::FullyEncoded)) + u" -> "_s +
                   QString::number(status);
    // An empty proxy URL means the request went out directly, and the line ends at the status.
    if (!proxy.isEmpty())
        line += u" (through the proxy "_s + proxyDisplayAddress(proxy) + u')';
    return line;
}

} // namespace messages
