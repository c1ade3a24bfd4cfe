// Every text a person reads, for the window and the headless mode alike: one casing (a capital
// first letter), and every path quoted with the system's separators. The texts of the command-line
// program are in messages_commandline.cpp.
#pragma once

#include <QString>
#include <QUrl>

#include <chrono>

namespace messages {

// How every text shows a path: "C:\\Videos\\3_7_9_5_3.flv".
QString quotedPath(const QString &path);

// The address box is empty.
QString enterAddress();
// The address does not begin with "http" in any letter case.
QString notHttp();
// No video id in the watch address, or no token in the address the browser reached.
QString noVideo();
// The token address could not be loaded; `cause` as the network layer describes it.
QString noVideo(const QString &cause);
// The request for the video file failed; `cause` as the network layer or the disk describes it.
QString downloadFailed(const QString &cause);

// A service address that cannot be used, as given, and why.
enum class ServiceFault {
    NotHttp,
    NoHost,
    Extras, // user details, a query or a fragment, after which no request path could follow
};
QString unsupportedService(const QString &given, ServiceFault fault);

// Causes of a failed request, e.g. "HTTP 404 Not Found", "Timed out after 60 s". An address given
// to any of them is shown without its user details.
QString httpStatus(int status, const QString &reason);
QString timedOut(std::chrono::milliseconds timeout);
// A connection that stayed below the lowest rate for a whole time-out: "Slower than 1.0 KiB/s for 60 s".
QString tooSlow(qint64 bytesPerSecond, std::chrono::milliseconds timeout);
// `hop` is the HOST:PORT tried, as hostAndPort() writes it: "Connection refused (127.0.0.1:8767)".
QString connectionRefused(const QString &hop);
// Any other reason a connection was not made, e.g. "Cannot connect (HOST:PORT): Network is unreachable".
QString connectionFailed(const QString &hop, const QString &cause);
QString serverClosedConnection();
QString hostNotFound(const QString &hop);
QString secureConnectionFailed(const QString &hop, const QString &detail);
QString certificateNotTrusted(const QString &hop, const QString &detail);
// What is wrong with the server's certificate, as the detail of certificateNotTrusted() (messages_trust.cpp).
QString certificateExpired();
QString certificateNotYetValid();
QString certificateForAnotherHost();
QString certificateSelfSigned();
QString certificateUnknownIssuer();
QString certificateRevoked();
// An answer over TLS without a length or chunks, whose end no byte count can confirm.
QString lengthlessBodyMayBeCut();
// Why a folder of trusted certificates (--capath, SSL_CERT_DIR) cannot be used.
QString noCertificateFolders();
QString doesNotExist();
QString isNoFolder();
// Any failure of the network library without a cause of ours; `detail` is the library's own text.
QString transferFailed(const QString &hop, const QString &detail);
QString noHttpResponse(const QString &address);
QString unsupportedAddress(const QString &address);
QString tooManyRedirections(int limit);
QString unsafeRedirection(const QString &target);
QString unsupportedRedirection(const QString &target);
QString redirectionWithoutTarget(int status, const QString &reason);
// `value` as sent; empty when curl refused it before we saw it.
QString invalidContentLength(const QString &value);
QString bodyCutShort(qint64 received, qint64 expected);
QString chunkedBodyCutShort(qint64 received);
QString malformedChunkedBody();
// More header bytes than the network library takes, in all or on one line.
QString tooManyHeaders();
QString headerLineTooLong();
QString malformedAnswer(const QString &detail);
QString connectionReset();
QString connectionBroken(const QString &cause);
QString unaskedEncoding(const QString &encoding);
QString unaskedPart();
QString otherPart();
// A range request of a further connection answered with the whole video (200).
QString rangeAnsweredWhole();
// A further connection was refused or failed (`cause`): the video goes on with `left` connections.
QString fewerConnections(const QString &cause, int left);
QString emptyAnswer();
QString webPageInsteadOfVideo();
// curl could not set up a request at all (out of memory, an option it was built without).
QString networkUnavailable();
QString networkUnavailable(const QString &detail);
// The proxy, named as the HOST:PORT tried (never the address asked for), could not be used:
// "Proxy not reachable (HOST:PORT): Connection refused".
QString proxyUnreachable(const QString &proxyHop, const QString &cause);
QString proxyNotFound(const QString &proxyHop);
QString proxyFailed(const QString &proxyHop, const QString &detail);
// Before any answer: at CONNECT, or before answering a request it was to pass on.
QString proxyClosedConnection(const QString &proxyHop);
QString proxyRefusedTunnel(const QString &proxyHop, int status);
// A proxy setting that cannot be used. The text given is not repeated: it may hold a password.
QString notProxyAddress();
QString unsupportedProxyScheme(const QString &scheme);
// "--proxy: CAUSE", "https_proxy: CAUSE": the option or variable that holds the setting.
QString badSetting(const QString &name, const QString &cause);

// Causes of failed file work; `cause` is the system's text, e.g. "No space left on device".
QString spoolNotCreated(const QString &folder, const QString &cause);
QString spoolNotWritten(const QString &path, const QString &cause);
QString spoolNotReadBack(const QString &path, const QString &cause);
QString spoolEndedEarly(const QString &path, qint64 read, qint64 written);
QString notSavedAs(const QString &path, const QString &cause);
// "Cannot create the file "PATH": CAUSE", "Cannot write to the file ...".
QString fileFailure(const char *action, const QString &path, const QString &cause);
// "Cannot create the folder "PATH": CAUSE", "Cannot write in the folder ...".
QString folderFailure(const char *action, const QString &path, const QString &cause);
// Why a file in the program's way is not used as the user's own, as in "Cannot use the file "PATH":
// it is a symbolic link": what it points to, or another user's file, must not be written through.
QString isSymbolicLink();
QString isNoRegularFile();
QString isFolder();
QString isEmptyFile();
QString isAnotherUsersFile();
QString isHardLinked();
QString noFileDescriptorFree();
// A download folder that would lie among the system's programs, which is never created.
QString amongSystemPrograms(const QString &folder);
QString noFreeName(const QString &fileName, const QString &folder);
QString noFileOpen();
QString partialNotRemoved(const QString &cause);
// Neither the preferred download folder nor the fallback could be used, or only the fallback.
QString noDownloadFolder(const QString &preferredError, const QString &fallbackError);
QString savingToFallback(const QString &preferredError, const QString &fallback);
// Shown when the download folder cannot be opened, so the user still learns where the video is.
QString savedAs(const QString &path);

// The command-line programs' texts. Their help, and the line that gives a program's name to a text
// it writes: "vantrel: TEXT".
QString usage();
QString windowUsage();
QString version(const char *program);
QString fromProgram(const char *program, const QString &text);
// "note: TEXT": what is said of a run that is no failure.
QString note(const QString &text);
// Usage errors; `option` and `name` as given, with their dashes.
QString unknownOption(const QString &name);
// A long option given with one dash, `given` as "-json", `meant` as "--json".
QString unknownOption(const QString &given, const QString &meant);
QString needsValue(const QString &option);
QString badTimeout(const QString &given);
QString badTries(const QString &given);
QString badRate(const QString &given);
// -N/--connections or VANTREL_CONNECTIONS (`givenBy`) out of its range.
QString badConnections(const QString &givenBy, const QString &given);
QString badMinimumRate(const QString &given);
QString minimumRateAboveLimit();
// --user-agent and --add-header: `option` as "--user-agent".
QString badHeaderText(const QString &option);
QString notHeaderLine(const QString &given);
QString reservedHeader(const QString &name);
// A flag given a value, as in --json=1.
QString flagTakesNoValue(const QString &option);
// -o without a field that tells videos apart, given several addresses or a batch file.
QString outputTemplateNamesOneFile(const QString &text);
QString standardOutputNotWritten(const QString &cause);
QString noDisplay();
QString windowTakesOneAddress();
QString noDisplayForWindow();
QString windowProgramMissing(const char *name);
QString windowProgramNotStarted(const QString &path, const QString &cause);
QString batchFileNotRead(const QString &path, const QString &cause);
QString standardInputClosed();
// A line of a batch file, where an address was expected: "list.txt:7".
QString batchLine(const QString &path, qsizetype line);
QString batchLineTooLong(qsizetype longest);
// `action` as in "open", "read", "write to".
QString archiveFailure(const char *action, const QString &path, const QString &cause);
// What is wrong with an -o template, as in: the output template "%x" has a "%" that starts no field;
// `field` is the unknown field's name.
enum class TemplateFault { StrayPercent, UnknownField, NamesFolder };
QString emptyOutputTemplate();
QString outputTemplateRefused(const QString &text, TemplateFault fault, const QString &field = {});
// -o: `refusal` says what is wrong with the template.
QString badOutputTemplate(const QString &refusal);
QString outputTemplateIsAddress(const QString &given);
QString outputWithoutAddress();
// -o -, and what it cannot go with: `option` as "--output-dir".
QString standardOutputTakesOneAddress(qsizetype count);
QString standardOutputWithout(const QString &option);

// "ADDRESS: TEXT", the address shortened to 100 characters: the lines about one address.
QString aboutAddress(const QString &address, const QString &text);
// The address as given, with its middle replaced by "..." when longer than 100 characters, so that
// both its start (the service) and its end (the id) stay readable.
QString shortenedAddress(const QString &address);
// An argument that is neither a watch address nor a video id.
QString notWatchAddress();
// -v: the service given by `givenBy` (--service, VANTREL_SERVICE) is asked, not the address's own.
QString serviceGivenWins(const QString &service, const QString &givenBy, const QString &own);
// -v: a header line sent with the request before.
QString sentHeader(const QByteArray &line);
// A watch address whose id holds whitespace or a control character.
QString idWithSpaceOrControl();
QString alreadyArchived();
// Notes: the video's file is there from before, and a download kept for the next run.
QString alreadySaved(const QString &path);
// Said after what is in the way of a video's file, when --force-overwrites would replace it.
QString replacedByForcing();
QString partKept(qint64 bytes, const QString &partPath);
// -o -: bytes of the video went out before `cause` ended it, and cannot be taken back.
QString failedAfterStandardOutput(const QString &cause, qint64 written);
QString standardOutputFailed(const QString &cause);
QString partDetailsNotKept(const QString &path, const QString &cause);
// A kept part that is refused and left as it is.
QString startingOver(const QString &refusal);
// A "NAME.part" with no details beside it: another program's, left as it is; and how the command
// line replaces it.
QString partWithoutDetails(const QString &partPath);
QString replacedByNoContinue(const QString &refusal);
// "ID: resuming at 31% (5.7 MiB kept in "NAME.part")": a download continues what an earlier one kept.
QString resuming(const QString &videoId, qint64 kept, qint64 total, const QString &partPath);
// The video could not be written (a full disk): the system's `cause`, and what the part kept.
QString videoNotWritten(const QString &cause, qint64 kept, const QString &partPath);
QString retrying(const QString &cause, std::chrono::milliseconds pause);

// The progress line, e.g. "[2/5] ID 41% of 210 MiB (86.1 MiB) at 3.1 MiB/s, 1:02 left", or
// "86.1 MiB at 3.1 MiB/s" when the size is not known (`total` < 0): the label names the address when
// there are several ("[2]" while their count is not known, `count` < 0).
QString progressLabel(qsizetype number, qsizetype count, const QString &videoId);
QString progress(qint64 received, qint64 total, double bytesPerSecond);
// Rounded down, so that 100 means done.
int wholePercent(qint64 part, qint64 whole);
// "59 B", "200 KiB" from 100 of a unit on, "3.1 MiB" below.
QString byteSize(double bytes);
// "0:07", "1:02", "1:00:00".
QString minutesAndSeconds(qint64 seconds);
// What -v shows of a request or redirection hop: "GET http://host/v/ID -> 303". Never a secret: the
// address loses any user name and password, the proxy is named by its address alone, and no header
// (cookies least of all) is shown.
QString requestLine(const QUrl &url, int status, const QUrl &proxy);

// The window on the desktop (messages_desktop.cpp). Its caption, which names its taskbar button,
// and the caption while a video's body arrives: "41% — Vantrel", or "86 MiB — Vantrel" while its
// size is unknown.
QString windowCaption();
QString percentCaption(int percent);
QString receivedCaption(qint64 wholeUnits, bool mebibytes);
// A later start of the window program that found a window open: its own options are not used, and
// a window that does not answer is left alone.
QString openWindowKeepsItsOptions();
QString openWindowNotAnswering();
// The desktop notification at the end of a download made while the user looked elsewhere.
QString videoSavedSummary();
QString downloadFailedSummary();
QString openFolderAction();

} // namespace messages
