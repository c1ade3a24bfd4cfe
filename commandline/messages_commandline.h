// The texts of the command line, of vantrel and of vantrel-gui's own arguments: help, usage errors,
// notes and progress.
#pragma once

#include "texts/messages.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace messages {

// The command-line programs' texts. Their help, and the line that gives a program's name to a text
// it writes: "vantrel: TEXT".
QString usage(const QString &optionList);
QString windowUsage(const QString &optionList);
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
// -v: the service given by `givenBy` (--service, VANTREL_SERVICE) is asked, not the address's own.
QString serviceGivenWins(const QString &service, const QString &givenBy, const QString &own);
// -v: a header line sent with the request before.
QString sentHeader(const QByteArray &line);
QString alreadyArchived();
// A note: the video's file is there from before.
QString alreadySaved(const QString &path);
QString standardOutputFailed(const QString &cause);
QString replacedByNoContinue(const QString &refusal);
// The progress line, e.g. "[2/5] ID 41% of 210 MiB (86.1 MiB) at 3.1 MiB/s, 1:02 left", or
// "86.1 MiB at 3.1 MiB/s" when the size is not known (`total` < 0): the label names the address when
// there are several ("[2]" while their count is not known, `count` < 0).
QString progressLabel(qsizetype number, qsizetype count, const QString &videoId);
QString progress(qint64 received, qint64 total, double bytesPerSecond);
// "0:07", "1:02", "1:00:00".
QString minutesAndSeconds(qint64 seconds);
// What -v shows of a request or redirection hop: "GET http://host/v/ID -> 303". Never a secret: the
// address loses any user name and password, the proxy is named by its address alone, and no header
// (cookies least of all) is shown.
QString requestLine(const QUrl &url, int status, const QUrl &proxy);

} // namespace messages
