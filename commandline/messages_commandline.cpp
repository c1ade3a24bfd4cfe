// The command line's texts, in the catalogue's context "CommandLine".
#include "commandline/messages_commandline.h"

#include "download/downloaddefaults.h"
#include "net/proxysettings.h"
#include "net/retrypolicy.h"
#include "texts/addressdisplay.h"
#include "texts/translation.h"

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace messages {

namespace {

// Most characters an address keeps in `aboutAddress` lines; `shortenedAddress` cuts anything
// longer down to exactly this many, the "..." included.
constexpr qsizetype longestAddress = 100;

// Whole seconds, truncated toward zero by `duration_cast`: 1500 ms gives "1" and 999 ms gives "0".
QString seconds(std::chrono::milliseconds duration)
{
    return QString::number(std::chrono::duration_cast<std::chrono::seconds>(duration).count());
}

// Control and format characters as escapes of their UTF-8 bytes, and every space but " ": an
// argument's line break must not break the line, nor its escape sequences drive the terminal.
QString visibleText(const QString &given)
{
    // Each character is looked at alone, so a hidden character made of a surrogate pair has each
    // half escaped on its own.
    QString shown;
    // Escapes only lengthen the text, so the given size is the least the result needs.
    shown.reserve(given.size());
    for (const QChar c : given) {
        // Hidden are control characters (such as line breaks and ESC), format characters (such as
        // zero-width and direction marks), and every whitespace but the plain space, such as a tab
        // or a no-break space.
        const bool hidden = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                            (c.isSpace() && c != u' ');
        // The character's UTF-8 bytes, percent-encoded: a line break becomes "%0A" and a no-break
        // space "%C2%A0", one escape for each byte. Every other character, a plain "%" among them,
        // is kept as it is.
        shown += hidden ? QString::fromLatin1(QString(c).toUtf8().toPercentEncoding()) : QString(c);
    }
    return shown;
}

} // namespace

QString usage(const QString &optionList)
{
    // The pause before the retry after `failedAttempts` failures, counted from the first pause, in
    // whole seconds; pause(1) to pause(3) fill %1, %2 and %3 of the second text.
    const auto pause = [](int failedAttempts) {
        return seconds(Net::retryPause(Download::firstRetryPause, failedAttempts));
    };
    // Two translated texts with the option list between them, so that the list is never part of
    // the catalogue. Only the second text gets `.arg`; QString::arg replaces only a "%" followed
    // by digits, so "%(timestamp)s" and "%(date)s" in it stay as written.
    return translation::translate(
               "CommandLine",
               "Usage: vantrel [OPTION...] [WATCH_ADDRESS...]\n"
               "\n"
               "With addresses, given as arguments or in batch files, downloads each in turn without a "
               "window\n"
               "and prints the path of every saved video on stdout. A full watch address is asked at its "
               "own\n"
               "scheme, host and port unless --service or VANTREL_SERVICE is given; a bare id at the "
               "service.\n"
               "Without an address, starts the window program vantrel-gui (from this program's folder, else\n"
               "from the PATH) with the same options, which brings a window already open to the front "
               "instead\n"
               "(see vantrel-gui --help).\n"
               "\n") +
           optionList + u"\n"_s +
           translation::translate(
               "CommandLine",
               "A download that fails for a passing reason (connection refused or reset, a time-out without\n"
               "progress, an HTTP 408, 429, 500, 502, 503 or 504 answer) is tried again until --tries "
               "attempts\n"
               "were made, after pauses of %1, %2, %3 s and so on, doubling up to %4 minute (or as long as "
               "the\n"
               "answer's Retry-After asks, at most %4 minute), starting again from the token and asking "
               "only\n"
               "for the rest of the video (a range request). Other HTTP 4xx and 5xx answers are not tried\n"
               "again. Every failure is told on stderr as \"vantrel: ADDRESS: cause\"; what is no failure,\n"
               "such as a video skipped, as \"vantrel: note: ...\".\n"
               "\n"
               "A video whose file is there already is not downloaded again (unless its name comes from the\n"
               "clock, %(timestamp)s or %(date)s: then \"-2\", \"-3\" go before the extension). A download "
               "that\n"
               "fails or is interrupted is kept as NAME.part beside NAME, and the next run continues it. An "
               "id\n"
               "that starts with - is given after --. With -o -, a failure after the first byte is not "
               "tried\n"
               "again, and --json writes to stderr.\n"
               "\n"
               "Proxies come from http_proxy, https_proxy (or HTTPS_PROXY), all_proxy (or ALL_PROXY) and\n"
               "no_proxy (or NO_PROXY), read as curl reads them: HTTP_PROXY in capitals is ignored, and\n"
               "loopback addresses go through the proxy too unless no_proxy names them.\n"
               "\n"
               "Exit status: 0 every video saved (or already in the download archive, or its file already\n"
               "there), 1 any download failed or stdout could not be written, 2 usage error or no window\n"
               "program to start. Interrupted by SIGINT (Ctrl-C), SIGTERM or SIGHUP, it cleans up and then\n"
               "ends by that same signal, which a shell shows as 130, 143 or 129.\n")
               .arg(pause(1), pause(2), pause(3),
                    QString::number(
                        std::chrono::duration_cast<std::chrono::minutes>(Net::longestRetryPause).count()));
}

QString windowUsage(const QString &optionList)
{
    // Built as `usage` is: the option list goes between two translated texts, and neither text has
    // markers to fill.
    return translation::translate(
               "CommandLine",
               "Usage: vantrel-gui [--service URL] [--proxy URL] [--cacert FILE] [--capath DIR]\n"
               "                  [-N N] [--new-window] [WATCH_ADDRESS]\n"
               "   or: vantrel-gui --show-download-folder\n"
               "\n"
               "Opens Vantrel's window: paste a watch address into it, or drop a link on it, and press\n"
               "Download. A watch address given here stands in the box in place of the example. While a\n"
               "window is open, starting the program again hands the address to that window and brings it\n"
               "to the front; that window keeps its own options. To download without a window, from a\n"
               "terminal or a script, give the addresses to vantrel instead.\n"
               "\n") +
           optionList + u"\n"_s +
           translation::translate(
               "CommandLine",
               "The other options of vantrel are accepted and do nothing here, so that vantrel can hand\n"
               "its command line on. Proxies also come from http_proxy, https_proxy, all_proxy and\n"
               "no_proxy, as vantrel reads them, and trusted certificate authorities from CURL_CA_BUNDLE,\n"
               "SSL_CERT_FILE and SSL_CERT_DIR.\n");
}

QString version(const char *program)
{
    // The program's name (read as Latin-1), a space, and the version the build was given.
    return u"%1 %2"_s.arg(QLatin1StringView(program), QLatin1StringView(VANTREL_VERSION));
}

QString fromProgram(const char *program, const QString &text)
{
    // Joined, not formatted, so any "%" in `text` reaches the output unchanged.
    return QLatin1StringView(program) + u": "_s + text;
}

QString note(const QString &text)
{
    return translation::translate("CommandLine", "note: %1").arg(text);
}

QString unknownOption(const QString &name)
{
    // `name` keeps its dashes, as in "--jsn" or "-x".
    return translation::translate("CommandLine", "Unknown option %1 (see --help)").arg(name);
}

QString unknownOption(const QString &given, const QString &meant)
{
    // One `.arg` call with both strings fills %1 and %2 in a single pass, so a "%" in `given` can
    // never be taken as the marker of `meant`.
    return translation::translate("CommandLine",
                                  "Unknown option %1; a long option takes two dashes, as in %2 (see --help)")
        .arg(given, meant);
}

QString needsValue(const QString &option)
{
    return translation::translate("CommandLine", "%1 needs a value").arg(option);
}

QString badTimeout(const QString &given)
{
    // `given` is shown as written, in quotes, so that an empty value is visible as ''.
    return translation::translate("CommandLine", "--timeout needs seconds above 0, as in 60 or 1.5, not '%1'")
        .arg(given);
}

QString badMinimumRate(const QString &given)
{
    // The examples match what `parseByteRate` reads: suffixes of 1024 and decimals, with 0 for no
    // limit.
    return translation::translate("CommandLine",
                                  "--min-rate needs bytes a second, as in 500K or 1.5M, or 0, not '%1'")
        .arg(given);
}

QString minimumRateAboveLimit()
{
    return translation::translate("CommandLine",
                                  "--min-rate cannot be above --limit-rate: no download could keep it up");
}

QString badTries(const QString &given)
{
    // `given` is quoted as written, whether it was empty, a fraction or negative.
    return translation::translate("CommandLine", "--tries needs a whole number of 1 or more, not '%1'")
        .arg(given);
}

QString badRate(const QString &given)
{
    return translation::translate("CommandLine",
                                  "--limit-rate needs bytes a second, as in 500K, 1.5M or 2G, not '%1'")
        .arg(given);
}

QString badConnections(const QString &givenBy, const QString &given)
{
    // Chained `.arg` calls each fill the lowest marker left: `givenBy` fills %1,
    // `Download::mostConnections` fills %2 and `given` fills %3.
    return translation::translate("CommandLine", "%1 needs a whole number from 1 to %2, not '%3'")
        .arg(givenBy)
        .arg(Download::mostConnections)
        .arg(given);
}

QString flagTakesNoValue(const QString &option)
{
    return translation::translate("CommandLine", "%1 takes no value (see --help)").arg(option);
}

QString outputTemplateNamesOneFile(const QString &text)
{
    // `text` is the template as the user wrote it; the fields named in the text are the ones that
    // tell videos apart.
    return translation::translate(
               "CommandLine",
               "--output \"%1\" gives every video the same name: with several addresses or a batch file, "
               "put %(id)s, %(date)s or %(timestamp)s in it")
        .arg(text);
}

QString standardOutputNotWritten(const QString &cause)
{
    return translation::translate("CommandLine", "Cannot write to standard output: %1").arg(cause);
}

QString noDisplay()
{
    return translation::translate(
        "CommandLine",
        "No display to open the window on; give a watch address to download without one (see --help)");
}

QString windowTakesOneAddress()
{
    return translation::translate(
        "CommandLine",
        "The window takes one watch address; vantrel downloads several without one (see vantrel --help)");
}

QString noDisplayForWindow()
{
    return translation::translate(
        "CommandLine",
        "No display to open the window on; vantrel downloads without one (see vantrel --help)");
}

QString windowProgramMissing(const char *name)
{
    return translation::translate(
               "CommandLine",
               "The window program %1 is not installed (neither beside vantrel nor on the PATH); give a "
               "watch address to download without a window (see --help)")
        .arg(QLatin1StringView(name));
}

QString windowProgramNotStarted(const QString &path, const QString &cause)
{
    // The path is quoted by `quotedPath`; `cause` follows it unchanged.
    return translation::translate("CommandLine", "Cannot start the window program %1: %2")
        .arg(quotedPath(path), cause);
}

QString batchFileNotRead(const QString &path, const QString &cause)
{
    return translation::translate("CommandLine", "Cannot read the batch file %1: %2")
        .arg(quotedPath(path), cause);
}

QString standardInputClosed()
{
    return translation::translate("CommandLine", "Standard input is closed");
}

QString batchLine(const QString &path, qsizetype line)
{
    // Not translated: the path, a colon and the line number, as in "list.txt:7", and this is what
    // `aboutAddress` is given as its address.
    return path + u':' + QString::number(line);
}

QString batchLineTooLong(qsizetype longest)
{
    // The longest line as a byte size, through the same `byteSize` that the progress line uses.
    return translation::translate("CommandLine", "the line is longer than %1, more than any address")
        .arg(byteSize(double(longest)));
}

QString archiveFailure(const char *action, const QString &path, const QString &cause)
{
    // Compared by content with `strcmp`, so any pointer holding the same text matches. Each of the
    // three known actions has its own whole sentence in the catalogue.
    if (std::strcmp(action, "open") == 0)
        return translation::translate("CommandLine", "Cannot open the download archive %1: %2")
            .arg(quotedPath(path), cause);
    if (std::strcmp(action, "read") == 0)
        return translation::translate("CommandLine", "Cannot read the download archive %1: %2")
            .arg(quotedPath(path), cause);
    if (std::strcmp(action, "write to") == 0)
        return translation::translate("CommandLine", "Cannot write to the download archive %1: %2")
            .arg(quotedPath(path), cause);
    // Any other action is put as given, in Latin-1 and untranslated, into the general sentence.
    return translation::translate("CommandLine", "Cannot %1 the download archive %2: %3")
        .arg(QLatin1StringView(action), quotedPath(path), cause);
}

QString emptyOutputTemplate()
{
    return translation::translate("CommandLine", "the output template is empty");
}

QString outputTemplateRefused(const QString &text, TemplateFault fault, const QString &field)
{
    QString reason;
    // No default case: a value outside the three faults leaves `reason` empty, and the sentence
    // ends after the quoted template.
    switch (fault) {
    case TemplateFault::StrayPercent:
        reason =
            translation::translate("CommandLine", "has a \"%\" that starts no field (write %% for a \"%\")");
        break;
    case TemplateFault::UnknownField:
        // `field` is the unknown field's name, without "%(" and ")s", which this text adds around
        // it.
        reason =
            translation::translate(
                "CommandLine",
                "has an unknown field %(%1)s (known: %(id)s, %(timestamp)s, %(date)s, %(ext)s, and %% for "
                "a \"%\")")
                .arg(field);
        break;
    case TemplateFault::NamesFolder:
        reason = translation::translate("CommandLine", "names a folder, not a file");
        break;
    }
    // The template, in quotes, comes first, then the reason: "the output template "%x" has a "%"
    // that starts no field ...".
    return translation::translate("CommandLine", "the output template \"%1\" %2").arg(text, reason);
}

QString badOutputTemplate(const QString &refusal)
{
    // `refusal` is one of the two texts above, wrapped for -o with the pointer to --help.
    return translation::translate("CommandLine", "--output: %1 (see --help)").arg(refusal);
}

QString outputTemplateIsAddress(const QString &given)
{
    return translation::translate(
               "CommandLine",
               "--output takes a file name template, not the watch address '%1'; the folder is given with "
               "--output-dir")
        .arg(given);
}

QString outputWithoutAddress()
{
    return translation::translate(
        "CommandLine", "--output names the files of downloads: give the watch addresses to download too");
}

QString standardOutputTakesOneAddress(qsizetype count)
{
    // `count` is the number of addresses left after the batch files have been read, 0 among them.
    return translation::translate(
               "CommandLine",
               "--output - writes one video to standard output: give exactly one watch address, not %1")
        .arg(count);
}

QString standardOutputWithout(const QString &option)
{
    return translation::translate(
               "CommandLine",
               "--output - writes the video to standard output and saves no file: %1 cannot go with it")
        .arg(option);
}

QString aboutAddress(const QString &address, const QString &text)
{
    // Hidden characters are escaped first, then credentials are removed, and shortening comes
    // last, so that the 100-character limit counts what is shown, escapes included: an escaped
    // line break takes three of the hundred.
    return shortenedAddress(withoutCredentials(visibleText(address))) + u": "_s + text;
}

QString shortenedAddress(const QString &address)
{
    // An address of 100 characters or fewer is returned as it is, even an empty one.
    if (address.size() <= longestAddress)
        return address;
    const QString ellipsis = u"..."_s;
    const qsizetype kept = longestAddress - ellipsis.size();
    // Rounded up, so the head gets the odd character: for any longer address, kept is 97, head is
    // 49 and tail is 48. A 150-character address then shows its first 49 characters, "..." and its
    // last 48, which is 100 in all.
    const qsizetype head = (kept + 1) / 2;
    return address.left(head) + ellipsis + address.right(kept - head);
}

QString serviceGivenWins(const QString &service, const QString &givenBy, const QString &own)
{
    // One `.arg` call fills all three markers, so a "%" in an address is not taken for a marker.
    return translation::translate("CommandLine",
                                  "asking %1, the service %2 names, rather than the address's own %3")
        .arg(service, givenBy, own);
}

QString sentHeader(const QByteArray &line)
{
    // The header's bytes are read as UTF-8 and prefixed with "> ", the way curl -v marks what was
    // sent.
    return u"> "_s + QString::fromUtf8(line);
}

QString alreadyArchived()
{
    return translation::translate("CommandLine", "Already in the download archive");
}

QString alreadySaved(const QString &path)
{
    return translation::translate("CommandLine", "already saved as %1; --force-overwrites downloads it again")
        .arg(quotedPath(path));
}

QString standardOutputFailed(const QString &cause)
{
    return translation::translate("CommandLine", "Cannot write the video to standard output: %1").arg(cause);
}

QString replacedByNoContinue(const QString &refusal)
{
    return translation::translate("CommandLine", "%1; --no-continue replaces it").arg(refusal);
}

QString progressLabel(qsizetype number, qsizetype count, const QString &videoId)
{
    // A negative count means the number of addresses is not known yet: "[3] ID" instead of "[3/5]
    // ID".
    if (count < 0)
        return u"[%1] %2"_s.arg(number).arg(videoId);
    return u"[%1/%2] %3"_s.arg(number).arg(count).arg(videoId);
}

QString minutesAndSeconds(qint64 seconds)
{
    // With 3725 s, hours is 1 and the minutes are padded to two digits, giving "1:02:05". Without
    // hours the minutes take width 1, so 62 s gives "1:02" and 7 s gives "0:07"; the seconds
    // always take two digits.
    const qint64 hours = seconds / 3600;
    const QString minutesSeconds = u"%1:%2"_s.arg(seconds / 60 % 60, hours > 0 ? 2 : 1, 10, QLatin1Char('0'))
                                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + u':' + minutesSeconds : minutesSeconds;
}

QString progress(qint64 received, qint64 total, double bytesPerSecond)
{
    const QString speed = byteSize(bytesPerSecond) + u"/s"_s;
    // Size unknown (0 or below): only the bytes received and the speed are shown, with no percent.
    if (total <= 0)
        return translation::translate("CommandLine", "%1 at %2").arg(byteSize(double(received)), speed);
    const QString percent = QString::number(wholePercent(received, total));
    // Once done, the size says how much arrived.
    if (received >= total)
        return translation::translate("CommandLine", "%1% of %2 at %3")
            .arg(percent, byteSize(double(total)), speed);
    // Without a speed above 0, no time left can be worked out, and dividing by it would not give
    // one.
    if (bytesPerSecond <= 0)
        return translation::translate("CommandLine", "%1% of %2 (%3) at %4")
            .arg(percent, byteSize(double(total)), byteSize(double(received)), speed);
    // Rounded up, so the time left never reads 0:00 while bytes remain: 10 MiB left at 3 MiB/s is
    // 3.33 s, shown as 0:04.
    const auto left = static_cast<qint64>(std::ceil(double(total - received) / bytesPerSecond));
    return translation::translate("CommandLine", "%1% of %2 (%3) at %4, %5 left")
        .arg(percent, byteSize(double(total)), byteSize(double(received)), speed, minutesAndSeconds(left));
}

QString requestLine(const QUrl &url, int status, const QUrl &proxy)
{
    // Joined, not formatted: an encoded address is full of "%" followed by digits ("%0D", "%2F"),
    // which a further QString::arg would take for its own markers.
    QString line = u"GET "_s + withoutCredentials(url.toString(QUrl::FullyEncoded)) + u" -> "_s +
                   QString::number(status);
    // Here `line` is an argument of `.arg`, not its format, and one pass fills %1 and %2, so the
    // "%" escapes of the address stay untouched.
    if (!proxy.isEmpty())
        line = translation::translate("CommandLine", "%1 (through the proxy %2)")
                   .arg(line, Net::proxyDisplayAddress(proxy));
    return line;
}

} // namespace messages
