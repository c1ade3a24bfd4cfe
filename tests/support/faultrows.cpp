#include "tests/support/faultrows.h"

#include "texts/messages.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A message matched as a whole, word for word.
QString exactly(const QString &message)
{
    return QRegularExpression::escape(message);
}

QString eitherOf(const QString &one, const QString &other)
{
    return u"(?:"_s + one + u")|(?:"_s + other + u')';
}

// A loopback port that nothing listens on.
int closedLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
}

// One row whose message is the same in both modes.
void addRow(const char *name, const QString &service, const QString &id, const QStringList &options,
            const QByteArray &video, const QString &message)
{
    QTest::newRow(name) << service << id << options << video << message << message;
}

} // namespace

void addFaultRows(const FaultFixture &fixture)
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("video");
    QTest::addColumn<QString>("windowMessage");
    QTest::addColumn<QString>("cause");

    const QString own;
    const QStringList none;
    const QByteArray failed;
    const auto noVideo = [](const QString &cause) { return exactly(messages::noVideo(cause)); };
    const auto downloadFailed = [](const QString &cause) { return exactly(messages::downloadFailed(cause)); };
    const QString clipSize = QString::number(fixture.clip.size());

    // Reaching the service.
    const int closedPort = closedLoopbackPort();
    addRow("connection refused", u"http://127.0.0.1:%1"_s.arg(closedPort), u"clip"_s, none, failed,
           noVideo(u"Connection refused (127.0.0.1:%1)"_s.arg(closedPort)));
    // Which of the two depends on the resolver at hand; neither may take longer than the time-out.
    addRow("unknown host", u"http://vantrel-test.invalid:1"_s, u"clip"_s, none, failed,
           eitherOf(noVideo(u"Host not found (vantrel-test.invalid:1)"_s),
                    noVideo(u"Cannot connect (vantrel-test.invalid:1): "_s + fixture.timedOut)));
    addRow("connected, never answers", u"http://127.0.0.1:%1"_s.arg(fixture.silentPort), u"clip"_s, none,
           failed, noVideo(fixture.timedOut));
    addRow("stall longer than the time-out", own, u"x_stall-4__clip"_s, none, failed,
           downloadFailed(fixture.timedOut));
    // A passing failure is tried again, starting from the token, and then given up on.
    addRow("passing failure, tried twice", own, u"x_get500__clip"_s, {u"--tries"_s, u"2"_s}, failed,
           downloadFailed(u"HTTP 500 Internal Server Error"_s));

    // "/v/": no token, so no video.
    addRow("/v/ 404 unknown id", own, u"missing"_s, none, failed, noVideo(u"HTTP 404 Not Found"_s));
    addRow("/v/ 500", own, u"x_v500__clip"_s, none, failed, noVideo(u"HTTP 500 Internal Server Error"_s));
    addRow("/v/ redirect without a token", own, u"x_notoken__clip"_s, none, failed,
           exactly(messages::noVideo()));
    addRow("/v/ redirect loop", own, u"x_loop__clip"_s, none, failed,
           noVideo(u"Too many redirections (more than 20)"_s));
    // The token is there, but following a redirection off http and https is never safe; the refused
    // address carries a valid token, which must not be taken.
    const QString ftp = u"ftp://"_s + QUrl(fixture.service).authority();
    addRow("/v/ redirect to ftp", own, u"x_vftp__clip"_s, none, failed,
           noVideo(u"Refused a redirection to an unsupported address: "_s + ftp +
                   u"/swf/player.swf?video_id=x_vftp__clip&t=TOKEN&fmt=flv"_s)
               .replace(u"TOKEN"_s, u"[A-Za-z0-9]{24}"_s));
    // The token is the value of "&t="; one right after "?" is not taken for it.
    addRow("/v/ token after ?", own, u"x_tokenfirst__clip"_s, none, failed, exactly(messages::noVideo()));

    // "/get_video".
    addRow("/get_video 403", own, u"x_get403__clip"_s, none, failed, downloadFailed(u"HTTP 403 Forbidden"_s));
    addRow("/get_video 404", own, u"x_get404__clip"_s, none, failed, downloadFailed(u"HTTP 404 Not Found"_s));
    addRow("/get_video 500", own, u"x_get500__clip"_s, none, failed,
           downloadFailed(u"HTTP 500 Internal Server Error"_s));
    addRow("body cut", own, u"x_cut-1000__clip"_s, none, failed,
           downloadFailed(u"The server closed the connection before the whole video arrived "
                          "(1000 of %1 bytes)"_s.arg(clipSize)));
    addRow(
        "Content-Length too large", own, u"x_lenplus-1000__clip"_s, none, failed,
        downloadFailed(u"The server closed the connection before the whole video arrived (%1 of %2 bytes)"_s
                           .arg(clipSize)
                           .arg(fixture.clip.size() + 1000)));
    // An invalid Content-Length leaves the end of the body unknown (RFC 9112 6.3): the response cannot
    // be trusted, even when the connection closes after the whole file.
    addRow("Content-Length not a number", own, u"x_lenbad__clip"_s, none, failed,
           downloadFailed(u"The server sent an invalid Content-Length"_s));
    addRow("stall in the middle longer than the time-out", own, u"x_midstall-4__clip"_s, none, failed,
           downloadFailed(fixture.timedOut));
    // A consent or error page answered with 200 is no video.
    addRow("web page, by its type", own, u"x_html__clip"_s, none, failed,
           downloadFailed(messages::webPageInsteadOfVideo()));
    addRow("web page, by its first bytes", own, u"x_htmlsniff__clip"_s, none, failed,
           downloadFailed(messages::webPageInsteadOfVideo()));

    // Faults a download gets through: the whole announced body is saved.
    const QString saved;
    addRow("/get_video redirected once", own, u"x_hop__clip"_s, none, fixture.clip, saved);
    // HTTP ends the body where Content-Length says; what the server sends after it is not taken for
    // the video (as curl and wget do), so the saved file is the announced body.
    addRow("Content-Length too small", own, u"x_lenminus-1000__clip"_s, none,
           fixture.clip.left(fixture.clip.size() - 1000), saved);
    // Without a length, the end of the connection is the end of the body (HTTP/1.1, Connection: close).
    addRow("no Content-Length", own, u"x_nolen__clip"_s, none, fixture.clip, saved);
    addRow("chunked", own, u"x_chunked__clip"_s, none, fixture.clip, saved);
    addRow("markup further in the video", own, u"markup"_s, none, fixture.markup, saved);
    // The time-out counts time without progress, not the whole transfer.
    addRow("slower in total than the time-out", own, fixture.slowId, none, fixture.slowVideo, saved);
}
