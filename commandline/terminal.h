// The only writer to stdout and stderr of both programs' command lines: help and version, usage
// errors and failures, and during a headless run the saved paths (or JSON lines) on stdout, and the
// progress line, the verbose request lines, notices and failures on stderr. Every text comes from
// the message catalogue, texts/messages.h.
#pragma once

#include "commandline/addressoutcome.h"
#include "commandline/options.h"
#include "commandline/progressmeter.h"

#include <QElapsedTimer>
#include <QString>
#include <QUrl>

#include <cstdio>
#include <optional>

// `text` with every character that a terminal would act on rather than show written as an escape:
// control characters as "\x1b" (C1 ones as "\u009b"), and line separators and the marks that reorder
// text as "\u202e". Every line on stderr goes through it: server texts, addresses and file names come
// from outside, and must not move the cursor, set the window title or turn a failure into a success.
QString withControlsEscaped(const QString &text);

// One line of JSON: {"address":…,"id":…,"status":…,"http_status":…,"path":…,"bytes":…,"seconds":…,
// "error":…}, the status one of "saved", "skipped", "failed", "interrupted", with null for a missing
// id, HTTP status, path or error.
QByteArray outcomeJson(const AddressOutcome &outcome);

class Terminal final
{
public:
    // `program` names the program at the start of its lines: "vantrel: ...".
    explicit Terminal(const char *program, std::FILE *out = stdout, std::FILE *err = stderr);

    // When `line` asks for the help text or the version, or holds a usage error: writes it and gives
    // the exit status (1 when stdout takes no more). Nothing when the line asks for work.
    std::optional<int> replyWithoutWork(const CommandLine &line, const QString &usage);

    // The form of a headless run: JSON lines or paths, progress or none.
    void setJson(bool json) { m_json = json; }
    void setQuiet(bool quiet) { m_quiet = quiet; }
    // --no-progress: no progress at all, the notes kept.
    void setProgressShown(bool shown) { m_progressShown = shown; }
    // --newline: a plain line at every update, at most one a second, even on a terminal.
    void setNewline(bool newline);
    // -o -: stdout carries the video's bytes and nothing else; the JSON lines go to stderr.
    void setVideoOnStandardOutput() { m_videoOnOut = true; }

    // A line on stdout that answers the command line, such as the window's download folder. False
    // when it could not be written, which is told on stderr.
    bool answer(const QString &text);
    // "vantrel: TEXT": why the program cannot go on.
    void failure(const QString &text);
    // "vantrel: note: TEXT", unless quiet: something the user may want to know that is no failure,
    // such as a video skipped or a part kept for the next run.
    void note(const QString &text);
    // "vantrel: ADDRESS: TEXT".
    void aboutAddress(const QString &address, const QString &text);
    // The same, unless quiet: a failure that is tried again.
    void retrying(const QString &address, const QString &text);
    // "vantrel: GET ADDRESS -> STATUS": a request or redirection hop, through `proxy` when not empty.
    void request(const QUrl &url, int status, const QUrl &proxy);
    // "vantrel: > NAME: VALUE": header lines of the user's that went with the request before.
    void sentHeaders(const QList<QByteArray> &lines);
    // What became of an address: its failure, or a note of its skip, on stderr; the saved path, or a
    // JSON line for every address, on stdout.
    void outcome(const AddressOutcome &outcome);
    // Whether a line meant for stdout could not be written (a full disk, a reader gone): said once on
    // stderr, and the run has failed.
    bool outputFailed() const { return m_outputFailed; }

    // The video's bytes as they arrive, on stdout. False, with the cause in *error, when they cannot
    // be written (a reader gone).
    bool writeVideo(QByteArrayView bytes, QString *error);

    // The progress of a video's body, unless quiet or hidden: one updating line on a terminal, otherwise
    // a plain line every 10 s (every second with --newline) and one at the end. `label` goes before the
    // figures; empty for none. The body continues `resumedFrom` bytes kept before, which the speed and the
    // time left leave out.
    void beginProgress(const QString &label, qint64 resumedFrom);
    void progress(qint64 received, qint64 total);
    // Shows the last figures unless shown already, and ends the updating line, so that what is
    // written next starts on a line of its own.
    void endProgress();

private:
    void showProgress(qint64 elapsedMs);
    static bool writeLine(std::FILE *stream, const QByteArray &text);
    // A line on stderr, its outside texts escaped.
    void writeError(const QString &text);
    // A line on stdout; on a failure, its cause on stderr the first time.
    bool writeOut(const QByteArray &text);

    const char *m_program;
    std::FILE *m_out;
    std::FILE *m_err;
    bool m_plainProgress;        // lines, not one updating line
    qint64 m_progressIntervalMs; // the shortest time between two progress lines
    bool m_progressShown = true;
    bool m_json = false;
    bool m_quiet = false;
    bool m_videoOnOut = false;
    bool m_outputFailed = false;
    QString m_label;
    ProgressMeter m_meter;
    bool m_progressLineOpen = false;
    QElapsedTimer m_progressStarted;
    qint64 m_lastProgressMs = -1;
    qint64 m_received = -1; // the latest figures; -1 before the first
    qint64 m_total = -1;
    qint64 m_shownReceived = -1;
    int m_lastProgressWidth = 0;
};
