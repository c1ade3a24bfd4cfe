/*
 * Keeps one window per user session and display. A start first tries to hand its address to a
 * window already listening on a private local socket, and it listens itself only when no window
 * answers. Each side sends one compact JSON line: the start sends its address, and the window
 * answers with its options digest, which the start compares with its own. start runs before the
 * event loop; acceptConnections and readRequest then serve later starts on that loop, emitting
 * handedOver for each address taken.
 */
#include "app/singlewindow.h"

#include "app/platform/singlewindowname.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Connections that a window serves at once; more are dropped, so that a flood costs nothing.
constexpr int mostConnections = 8;

const QString addressKey = u"address"_s;
const QString optionsKey = u"options"_s;

// One JSON object on one line, the line ending the message.
QByteArray message(const QJsonObject &object)
{
    // A compact document has no line breaks of its own, so the trailing '\n' marks the end of the
    // message unambiguously.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// The object of a message, or an empty one for anything else.
QJsonObject readMessage(const QByteArray &line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed());
    // Bad JSON or a non-object becomes an empty object, so every later value() lookup finds
    // nothing and the message is rejected.
    return document.isObject() ? document.object() : QJsonObject();
}

HandOverAnswer handOverAnswer(HandOverAnswer::Outcome outcome, QByteArray options = {})
{
    HandOverAnswer made;
    made.outcome = outcome;
    made.options = std::move(options);
    return made;
}

int milliseconds(const QDeadlineTimer &deadline)
{
    // Clamped at 0 so that an expired deadline gives a zero wait, not a negative one, which Qt's
    // wait calls would take as waiting forever.
    return int(qMax<qint64>(deadline.remainingTime(), 0));
}

} // namespace

QString singleWindowName()
{
    // Two displays of one user are two sessions, each with its window.
    QString display;
    // On other platforms the display stays empty and the base name alone is used.
    if (QGuiApplication::platformName() == u"xcb")
        display = qEnvironmentVariable("DISPLAY");
    else if (QGuiApplication::platformName() == u"wayland")
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    // E.g. a DISPLAY of ":0" becomes "_0", giving the name "vantrel-gui-_0" before
    // privateServerName places it.
    for (QChar &c : display) {
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    }
    return privateServerName(display.isEmpty() ? u"vantrel-gui"_s : u"vantrel-gui-"_s + display.left(64));
}

QByteArray windowOptionsDigest(const QString &service, const Net::ProxySettings &proxy)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The "forced " prefix and the '\n' ending each part keep different splits of the same
    // characters from hashing alike.
    const QString forced = proxy.forced ? u"forced "_s + proxy.forced->toString() : QString();
    for (const QString &part :
         {service, forced, proxy.http.toString(), proxy.https.toString(), proxy.noProxy})
        hash.addData((part + u'\n').toUtf8());
    // As hex, the digest survives the Latin-1 round trip through a JSON string and can be compared
    // byte for byte in start.
    return hash.result().toHex();
}

HandOverAnswer handToOpenWindow(const QString &name, const QString &address, std::chrono::milliseconds wait)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    // Each connect failure is mapped separately: no server means no window, a refused connection
    // means a leftover socket, and anything else counts as no answer.
    if (!socket.waitForConnected(int(wait.count()))) {
        switch (socket.error()) {
        case QLocalSocket::ServerNotFoundError:
            return handOverAnswer(HandOverAnswer::NoWindow);
        case QLocalSocket::ConnectionRefusedError:
            return handOverAnswer(HandOverAnswer::Stale);
        default:
            return handOverAnswer(HandOverAnswer::NoAnswer);
        }
    }
    // The write and the read share one deadline of `wait`, which starts only after the connect has
    // taken its own wait.
    const QDeadlineTimer deadline(wait);
    socket.write(message(QJsonObject{{addressKey, address}}));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(milliseconds(deadline)))
            return handOverAnswer(HandOverAnswer::NoAnswer);
    }
    QByteArray answer;
    // Each read asks for at most what fills the answer to longestMessage + 1 bytes, so an answer
    // with no line end is cut off instead of growing without limit.
    while (!answer.contains('\n')) {
        if (answer.size() > SingleWindow::longestMessage)
            return handOverAnswer(HandOverAnswer::NoAnswer);
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(milliseconds(deadline)))
            return handOverAnswer(HandOverAnswer::NoAnswer);
        answer += socket.read(SingleWindow::longestMessage + 1 - answer.size());
    }
    const QJsonValue options = readMessage(answer).value(optionsKey);
    if (!options.isString())
        return handOverAnswer(HandOverAnswer::NoAnswer);
    // Latin-1, matching how the open window turned its digest into the JSON string.
    return handOverAnswer(HandOverAnswer::Taken, options.toString().toLatin1());
}

SingleWindow::SingleWindow(QString name, QByteArray options, QObject *parent)
    : QObject(parent), m_name(std::move(name)), m_options(std::move(options))
{
    // Only the same user may connect, and at most mostConnections connections may wait in the
    // queue.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.setMaxPendingConnections(mostConnections);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleWindow::acceptConnections);
}

SingleWindow::~SingleWindow() = default;

SingleWindow::Start SingleWindow::start(const QString &address)
{
    if (m_name.isEmpty())
        return Start::OpenWindow;
    // Twice at most: another start may take the name between this one's look and its listening.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const HandOverAnswer answer = handToOpenWindow(m_name, address, answerWait);
        switch (answer.outcome) {
        case HandOverAnswer::Taken:
            return answer.options == m_options ? Start::HandedOver : Start::HandedOverOtherOptions;
        case HandOverAnswer::NoAnswer:
            return Start::NotAnswering;
        case HandOverAnswer::Stale:
            // Removes the leftover socket so that listen below can take the name.
            QLocalServer::removeServer(m_name);
            break;
        case HandOverAnswer::NoWindow:
            break;
        }
        // A window that cannot listen still opens; only later starts do not find it.
        if (m_server.listen(m_name) || m_server.serverError() != QAbstractSocket::AddressInUseError)
            return Start::OpenWindow;
    }
    // Reached only when both attempts found the name in use: this start still opens a window,
    // though later starts will not find it.
    return Start::OpenWindow;
}

void SingleWindow::acceptConnections()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The count includes this socket, which belongs to the server. A ninth connection that is
        // still open is dropped at once.
        if (m_server.findChildren<QLocalSocket *>().size() > mostConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A start that says nothing is not waited for.
        QTimer::singleShot(answerWait, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        // A request may arrive in pieces, so each readyRead tries again to read a whole line.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        readRequest(socket);
    }
}

void SingleWindow::readRequest(QLocalSocket *socket)
{
    // An incomplete line waits for more data, unless the buffer is already over the limit.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > longestMessage) {
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    const QJsonValue address = readMessage(socket->readLine(longestMessage + 1)).value(addressKey);
    // After one line the socket is cut off from this object, so each connection gives at most one
    // request.
    socket->disconnect(this);
    if (!address.isString() || address.toString().size() > longestMessage) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // disconnectFromServer sends the answer before closing, and the disconnected connection made
    // earlier then deletes the socket.
    socket->write(message(QJsonObject{{optionsKey, QString::fromLatin1(m_options)}}));
    socket->disconnectFromServer();
    // An empty address is emitted too: the start gave none.
    Q_EMIT handedOver(address.toString());
}
