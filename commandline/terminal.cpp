#include "commandline/terminal.h"

#include "commandline/messages_commandline.h"
#include "texts/addressdisplay.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// How often the progress is shown: drawn over on a terminal, a line in a log, a line at every update
// with --newline.
constexpr qint64 terminalIntervalMs = 200;
constexpr qint64 logIntervalMs = 10'000;
constexpr qint64 newlineIntervalMs = 1'000;

// What a terminal acts on rather than shows: control characters (C0, DEL, C1), line and paragraph
// separators, and the marks that embed, override or isolate the direction of text, which can make a
// line read as something else.
bool actsOnTerminal(char16_t character)
{
    if (QChar::category(character) == QChar::Other_Control)
        return true;
    return character == u'\u2028' || character == u'\u2029' ||
           (character >= u'\u202a' && character <= u'\u202e') ||
           (character >= u'\u2066' && character <= u'\u2069');
}

QJsonValue stringOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QString statusName(AddressOutcome::Status status)
{
    switch (status) {
    case AddressOutcome::Status::Saved:
        return u"saved"_s;
    case AddressOutcome::Status::Skipped:
        return u"skipped"_s;
    case AddressOutcome::Status::Failed:
        return u"failed"_s;
    case AddressOutcome::Status::Interrupted:
        break;
    }
    return u"interrupted"_s;
}

} // namespace

QString withControlsEscaped(const QString &text)
{
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return actsOnTerminal(c.unicode()); }))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (const QChar c : text) {
        const char16_t character = c.unicode();
        if (!actsOnTerminal(character))
            escaped += c;
        else if (character < 0x80)
            escaped += u"\\x%1"_s.arg(uint(character), 2, 16, QLatin1Char('0'));
        else
            escaped += u"\\u%1"_s.arg(uint(character), 4, 16, QLatin1Char('0'));
    }
    return escaped;
}

QByteArray outcomeJson(const AddressOutcome &outcome)
{
    const QJsonObject object{
        {u"address"_s, withoutCredentials(outcome.address)},
        {u"id"_s, stringOrNull(outcome.videoId)},
        {u"status"_s, statusName(outcome.status())},
        {u"http_status"_s, outcome.httpStatus > 0 ? QJsonValue(outcome.httpStatus) : QJsonValue()},
        // A name taken is the file there; a skip by the archive has none.
        {u"path"_s, stringOrNull(outcome.path.isEmpty() ? outcome.alreadyAt : outcome.path)},
        {u"bytes"_s, outcome.bytes},
        {u"seconds"_s, outcome.seconds},
        {u"error"_s, stringOrNull(outcome.error)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Terminal::Terminal(const char *program, std::FILE *out, std::FILE *err)
    : m_program(program), m_out(out), m_err(err), m_plainProgress(isatty(fileno(err)) != 1),
      m_progressIntervalMs(m_plainProgress ? logIntervalMs : terminalIntervalMs)
{}

void Terminal::setNewline(bool newline)
{
    if (!newline)
        return;
    m_plainProgress = true;
    m_progressIntervalMs = newlineIntervalMs;
}

std::optional<int> Terminal::replyWithoutWork(const CommandLine &line, const QString &usage)
{
    if (line.help || line.version) {
        const QString text = line.help ? usage.chopped(1) : messages::version(m_program);
        return writeOut(text.toLocal8Bit()) ? 0 : 1;
    }
    if (!line.error.isEmpty()) {
        failure(line.error);
        return 2;
    }
    return std::nullopt;
}

bool Terminal::answer(const QString &text)
{
    return writeOut(text.toLocal8Bit());
}

void Terminal::failure(const QString &text)
{
    writeError(messages::fromProgram(m_program, text));
}

void Terminal::note(const QString &text)
{
    if (!m_quiet)
        failure(messages::note(text));
}

void Terminal::aboutAddress(const QString &address, const QString &text)
{
    failure(messages::aboutAddress(address, text));
}

void Terminal::retrying(const QString &address, const QString &text)
{
    if (!m_quiet)
        aboutAddress(address, text);
}

void Terminal::request(const QUrl &url, int status, const QUrl &proxy)
{
    failure(messages::requestLine(url, status, proxy));
}

void Terminal::sentHeaders(const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines)
        failure(messages::sentHeader(line));
}

void Terminal::outcome(const AddressOutcome &outcome)
{
    // Failures and skips go to stderr in both forms: stdout stays what a script reads.
    if (outcome.status() == AddressOutcome::Status::Failed)
        aboutAddress(outcome.address, outcome.error);
    else if (outcome.archived)
        note(messages::aboutAddress(outcome.address, messages::alreadyArchived()));
    else if (!outcome.alreadyAt.isEmpty())
        note(messages::alreadySaved(outcome.alreadyAt));
    // With the video on stdout, the JSON lines go to stderr and there is no path to print.
    if (m_json && m_videoOnOut)
        writeLine(m_err, outcomeJson(outcome));
    else if (m_json)
        writeOut(outcomeJson(outcome));
    else if (!outcome.path.isEmpty() && !m_videoOnOut)
        writeOut(outcome.path.toLocal8Bit());
}

bool Terminal::writeVideo(QByteArrayView bytes, QString *error)
{
    if (std::fwrite(bytes.data(), 1, size_t(bytes.size()), m_out) != size_t(bytes.size()) ||
        std::fflush(m_out) != 0) {
        *error = messages::standardOutputFailed(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

void Terminal::beginProgress(const QString &label, qint64 resumedFrom)
{
    m_label = label;
    m_meter = ProgressMeter(resumedFrom);
    m_progressStarted.start();
    m_lastProgressMs = 0;
    m_received = -1;
    m_total = -1;
    m_shownReceived = -1;
}

void Terminal::progress(qint64 received, qint64 total)
{
    if (m_quiet || !m_progressShown || !m_progressStarted.isValid())
        return;
    m_received = received;
    m_total = total;
    const qint64 now = m_progressStarted.elapsed();
    if (now - m_lastProgressMs >= m_progressIntervalMs)
        showProgress(now);
}

void Terminal::showProgress(qint64 elapsedMs)
{
    m_lastProgressMs = elapsedMs;
    m_shownReceived = m_received;
    const QString figures = m_meter.figures(m_received, m_total, elapsedMs);
    const QByteArray text =
        withControlsEscaped(m_label.isEmpty() ? figures : m_label + u' ' + figures).toUtf8();
    if (m_plainProgress) {
        writeLine(m_err, text);
        return;
    }
    // Pad over the rest of a longer line written before.
    std::fprintf(m_err, "\r%s%*s", text.constData(), qMax(0, m_lastProgressWidth - int(text.size())), "");
    std::fflush(m_err);
    m_lastProgressWidth = int(text.size());
    m_progressLineOpen = true;
}

void Terminal::endProgress()
{
    // A log's final line, and on a terminal the figures the last interval held back.
    if (m_progressStarted.isValid() && m_received >= 0 && m_received != m_shownReceived)
        showProgress(m_progressStarted.elapsed());
    if (m_progressLineOpen)
        std::fputc('\n', m_err);
    m_progressLineOpen = false;
    m_lastProgressWidth = 0;
    m_progressStarted.invalidate();
}

void Terminal::writeError(const QString &text)
{
    writeLine(m_err, withControlsEscaped(text).toLocal8Bit());
}

bool Terminal::writeLine(std::FILE *stream, const QByteArray &text)
{
    // The line leaves at once, so that a reader sees it as it happens and a failure is known now.
    return std::fprintf(stream, "%s\n", text.constData()) >= 0 && std::fflush(stream) == 0;
}

bool Terminal::writeOut(const QByteArray &text)
{
    errno = 0;
    if (writeLine(m_out, text))
        return true;
    // Told once: what follows would fail alike.
    if (!m_outputFailed)
        failure(messages::standardOutputNotWritten(QString::fromLocal8Bit(std::strerror(errno))));
    m_outputFailed = true;
    return false;
}
