/*
 * A scripted HTTP/1.1 server for fault tests. One thread accepts loopback connections and starts a
 * thread for each, which reads request heads, logs them and sends the HostileAnswer that the
 * responder registered for the path returns: partial, paced or endless, ending in a FIN, a TLS
 * close_notify or a reset. Responders, the request log and the connection threads are shared under
 * m_mutex. m_stopping, set by the destructor, is checked by the waiting loops, which wait at most
 * pollMs at a time, so the destructor can join the acceptor and then every connection thread. The
 * TLS configuration is built once, in the constructor.
 */
#include "tests/support/hostileserver.h"

#include <QFile>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <stdexcept>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// How often a waiting thread looks whether the server is being stopped.
constexpr int pollMs = 20;

// Hands each accepted connection over as a bare descriptor, so that its own thread can own its socket.
class DescriptorListener final : public QTcpServer
{
public:
    // A QTcpSocket belongs to the thread that creates it, so the listener passes on the descriptor
    // and each connection thread builds its own socket.
    explicit DescriptorListener(std::function<void(qintptr)> take) : m_take(std::move(take)) {}

protected:
    void incomingConnection(qintptr descriptor) override { m_take(descriptor); }

private:
    std::function<void(qintptr)> m_take;
};

// Strips only spaces and tabs, so a stray CR or LF stays in the value: " video/x-flv\t" becomes
// "video/x-flv".
QByteArray trimmedOfBlanks(QByteArrayView value)
{
    while (!value.isEmpty() && (value.front() == ' ' || value.front() == '\t'))
        value = value.sliced(1);
    while (!value.isEmpty() && (value.back() == ' ' || value.back() == '\t'))
        value.chop(1);
    return value.toByteArray();
}

// Lines end at CRLF only: a bare CR or LF that a client lets through stays in the value it came in.
HostileRequest parseRequest(QByteArrayView head, int connection)
{
    HostileRequest request;
    request.connection = connection;
    bool firstLine = true;
    while (!head.isEmpty()) {
        const qsizetype end = head.indexOf("\r\n");
        const QByteArrayView line = end < 0 ? head : head.first(end);
        head = end < 0 ? QByteArrayView() : head.sliced(end + 2);
        if (firstLine) {
            // The request line is split at single spaces into method and target; the version is
            // not kept.
            const QList<QByteArray> parts = line.toByteArray().split(' ');
            request.method = parts.value(0);
            request.target = parts.value(1);
            firstLine = false;
            continue;
        }
        // A line with no colon, or one that starts with a colon, is dropped. The name is kept as
        // sent: "Range: bytes=0-99" gives ("Range", "bytes=0-99").
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.fields.append({line.first(colon).toByteArray(), trimmedOfBlanks(line.sliced(colon + 1))});
    }
    return request;
}

// Returns once the kernel has sent every byte and the client has acknowledged them, so that a reset
// cannot overtake them.
void sendAll(QTcpSocket &socket, QByteArrayView bytes, const std::atomic<bool> &stopping)
{
    // The first loop drains Qt's buffers, including the encrypted buffer over TLS. The second
    // polls TIOCOUTQ every millisecond until the kernel's send queue is empty. Both loops give up
    // at a stop, and the first also gives up when the client disconnects.
    socket.write(bytes.data(), bytes.size());
    // Over TLS, what is encrypted waits in a buffer of its own.
    const auto *tls = qobject_cast<const QSslSocket *>(&socket);
    while ((socket.bytesToWrite() > 0 || (tls && tls->encryptedBytesToWrite() > 0)) && !stopping &&
           socket.state() == QAbstractSocket::ConnectedState)
        socket.waitForBytesWritten(pollMs);
    int unacknowledged = 0;
    while (!stopping && ::ioctl(int(socket.socketDescriptor()), TIOCOUTQ, &unacknowledged) == 0 &&
           unacknowledged > 0)
        QThread::msleep(1);
}

// A FIN at once, then whatever the client still sends is read and dropped until it closes too:
// closing with unread data would turn the end into a reset.
void closeGracefully(QTcpSocket &socket, const std::atomic<bool> &stopping)
{
    ::shutdown(int(socket.socketDescriptor()), SHUT_WR);
    // Reads and drops data until the client closes its side or the server stops.
    while (!stopping && socket.state() == QAbstractSocket::ConnectedState) {
        if (socket.waitForReadyRead(pollMs))
            socket.readAll();
    }
}

// close_notify, then the socket's own close once it is out.
void closeNotifying(QSslSocket &socket, const std::atomic<bool> &stopping)
{
    socket.disconnectFromHost();
    while (!stopping && socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(pollMs);
}

// Throws with the path and the reason when the file cannot be read.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

// The server's side of TLS with this certificate and key, asking the client for none.
QSslConfiguration serverConfiguration(const ServerIdentity &identity)
{
    if (!QSslSocket::supportsSsl())
        throw std::runtime_error("Qt has no TLS backend: " + QSslSocket::activeBackend().toStdString());
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QSslCertificate certificate(fileBytes(identity.certificate));
    // The key is read as an EC key in PEM. Any other key comes out null and throws below.
    const QSslKey key(fileBytes(identity.key), QSsl::Ec);
    if (certificate.isNull() || key.isNull())
        throw std::runtime_error("not a PEM certificate and EC key: " + identity.certificate.toStdString());
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // The server asks the client for no certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

// The server's side of the handshake; false when the client gave up on it (a certificate it refused).
bool encrypt(QSslSocket &socket, const QSslConfiguration &configuration, const std::atomic<bool> &stopping)
{
    socket.setSslConfiguration(configuration);
    socket.startServerEncryption();
    // Waits in pollMs steps until the handshake is done, the client disconnects or the server
    // stops; only a finished handshake gives true.
    while (!stopping && !socket.isEncrypted() && socket.state() == QAbstractSocket::ConnectedState)
        socket.waitForEncrypted(pollMs);
    return socket.isEncrypted();
}

// Sends `answer.repeat` until the client goes or the server stops; a pause is cut into slices, so that
// a stop is seen at once.
void sendWithoutEnd(QTcpSocket &socket, const HostileAnswer &answer, const std::atomic<bool> &stopping)
{
    // Each round writes `repeat`, drains it, then pauses for `every` in slices of at most pollMs:
    // 500 ms becomes 25 sleeps of 20 ms. With no `every`, the writes follow each other without a
    // pause.
    while (!stopping && socket.state() == QAbstractSocket::ConnectedState) {
        socket.write(answer.repeat);
        while (socket.bytesToWrite() > 0 && !stopping && socket.state() == QAbstractSocket::ConnectedState)
            socket.waitForBytesWritten(pollMs);
        for (qint64 paused = 0; paused < answer.every.count() && !stopping; paused += pollMs)
            QThread::msleep(std::min<qint64>(pollMs, answer.every.count() - paused));
    }
}

// Sends `slice` bytes at a time, each through sendAll, with a sleep of `every` after each one, the
// last included. For example, 10 bytes with a slice of 4 go out as 4, 4 and 2.
void sendPaced(QTcpSocket &socket, QByteArrayView bytes, const HostileAnswer &answer,
               const std::atomic<bool> &stopping)
{
    for (qsizetype start = 0;
         start < bytes.size() && !stopping && socket.state() == QAbstractSocket::ConnectedState;
         start += answer.slice) {
        sendAll(socket, bytes.sliced(start, std::min(answer.slice, bytes.size() - start)), stopping);
        QThread::msleep(answer.every.count());
    }
}

void reset(QTcpSocket &socket)
{
    // SO_LINGER on with a zero timeout makes closing the socket send a RST in place of a FIN,
    // dropping any unsent data.
    const linger abortive{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    socket.abort();
}

} // namespace

QByteArray httpMessage(QByteArrayView statusLine, const QByteArrayList &fields, QByteArrayView body)
{
    QByteArray message = statusLine.toByteArray() + "\r\n";
    for (const QByteArray &field : fields)
        message += field + "\r\n";
    message += "\r\n";
    return message + body.toByteArray();
}

// Each chunk is its size in hex, CRLF, the data and CRLF. A 40-byte body with chunkSize 16 gives
// chunks of size "10", "10" and "8". The last-chunk marker is not added, and chunkSize must be
// positive for the loop to advance.
QByteArray chunks(QByteArrayView body, qsizetype chunkSize)
{
    QByteArray chunked;
    for (qsizetype start = 0; start < body.size(); start += chunkSize) {
        const QByteArrayView chunk = body.sliced(start, std::min(chunkSize, body.size() - start));
        chunked += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk.toByteArray() + "\r\n";
    }
    return chunked;
}

// Builds a data table of answers that never end, with a path, an answer and a cause. The cause is
// a regular expression; timedOut matches, for example, "Timed out after 2 s" and "Timed out after
// 500 ms".
void addEndlessAnswerRows(const QByteArray &id, const QByteArray &token)
{
    using namespace std::chrono_literals;
    const QByteArray flood(64 * 1024, 'x');
    const QString timedOut = QStringLiteral("Timed out after [0-9.]+ m?s");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<HostileAnswer>("answer");
    QTest::addColumn<QString>("cause");
    const auto row = [](const char *name, const QByteArray &path, const HostileAnswer &answer,
                        const QString &cause) { QTest::newRow(name) << path << answer << cause; };

    // No answer's head ever ends: neither interim answers nor single header lines are progress.
    row("102 Processing without end", "/get_video",
        {.bytes = {}, .repeat = "HTTP/1.1 102 Processing\r\n\r\n", .every = 100ms}, timedOut);
    // The blank line that ends the head is never sent, only one more header line every 0.5 s.
    row("header lines every 0.5 s", "/get_video",
        {.bytes = "HTTP/1.1 200 OK\r\nContent-Type: video/x-flv\r\n",
         .repeat = "X-Padding: .\r\n",
         .every = 500ms},
        timedOut);
    // A body nobody keeps is not read: the head says all that is needed.
    row("endless body on the redirection", "/v/" + id,
        {.bytes = httpMessage("HTTP/1.1 303 See Other",
                              {"Location: /player?video_id=" + id + "&t=" + token + "&fmt=flv"}),
         .repeat = flood},
        QString());
    row("endless token page", "/player",
        {.bytes = httpMessage("HTTP/1.1 200 OK", {"Content-Type: text/html"}), .repeat = flood}, QString());
    // The head is complete, so the status alone gives the cause while the flood follows.
    row("endless body of a 404", "/get_video",
        {.bytes = httpMessage("HTTP/1.1 404 Not Found", {"Content-Type: text/html"}), .repeat = flood},
        QStringLiteral("HTTP 404 Not Found"));
    // A trickle that never lets a time-out strike is still no progress.
    row("a byte every 0.5 s", "/get_video",
        {.bytes = httpMessage("HTTP/1.1 200 OK", {"Content-Type: video/x-flv", "Content-Length: 100000"}),
         .repeat = "x",
         .every = 500ms},
        QStringLiteral("Slower than 1\\.0 KiB/s for [0-9.]+ m?s"));
}

// The target up to its '?', or the whole target when it has none.
QByteArray HostileRequest::path() const
{
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.first(query);
}

// Names are compared without regard to case, and the first match wins. An empty value is still
// returned, while a missing field gives nullopt.
std::optional<QByteArray> HostileRequest::field(QByteArrayView name) const
{
    for (const auto &[fieldName, value] : fields) {
        if (fieldName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

// serverConfiguration() can throw before any thread starts. The acceptor thread creates the
// listener itself, so the listener lives on that thread, and reports the port through `listening`.
// The promise lives on this constructor's stack, and acceptConnections() touches it only before
// get() returns. When listening fails, get() rethrows that error once the thread has been joined.
HostileServer::HostileServer(const std::optional<ServerIdentity> &tls)
    : m_tls(tls ? std::optional(serverConfiguration(*tls)) : std::nullopt)
{
    std::promise<quint16> listening;
    std::future<quint16> port = listening.get_future();
    m_acceptor.reset(QThread::create([this, &listening] { acceptConnections(listening); }));
    m_acceptor->start();
    try {
        m_port = port.get();
    } catch (...) {
        m_acceptor->wait();
        throw;
    }
}

HostileServer::~HostileServer()
{
    // The acceptor is joined first, so no connection thread can be added afterwards. The threads
    // are taken out under the lock but joined outside it, because connection threads lock m_mutex
    // in respond().
    m_stopping = true;
    m_acceptor->wait();
    std::vector<std::unique_ptr<QThread>> connections;
    {
        std::lock_guard lock(m_mutex);
        connections.swap(m_connections);
    }
    for (const auto &connection : connections)
        connection->wait();
}

QString HostileServer::baseAddress() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_port);
}

// A second responder for the same path replaces the first. Requests are matched by path without
// the query.
void HostileServer::answer(const QByteArray &path, Responder responder)
{
    std::lock_guard lock(m_mutex);
    m_responders.insert(path, std::move(responder));
}

void HostileServer::answer(const QByteArray &path, const HostileAnswer &always)
{
    // The lambda holds its own copy of the answer and ignores both the request and the count.
    answer(path, [always](const HostileRequest &, int) { return always; });
}

// "/v/ID" answers with a 303 to the player address carrying `token`, and that connection then ends
// as `afterRedirect` says. "/player" answers with a short page and keeps the connection open.
void HostileServer::serveToken(const QByteArray &id, const QByteArray &token,
                               HostileAnswer::End afterRedirect)
{
    const QByteArray player = "/player?video_id=" + id + "&t=" + token + "&fmt=flv";
    answer("/v/" + id,
           {.bytes = httpMessage("HTTP/1.1 303 See Other", {"Location: " + player, "Content-Length: 0"}),
            .end = afterRedirect});
    const QByteArray page = "<html></html>";
    answer("/player",
           {.bytes = httpMessage(
                "HTTP/1.1 200 OK",
                {"Content-Type: text/html", "Content-Length: " + QByteArray::number(page.size())}, page),
            .end = HostileAnswer::End::KeepAlive});
}

// A copy taken under the lock, in the order respond() logged the requests across all connections.
QList<HostileRequest> HostileServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

QList<HostileRequest> HostileServer::requestsFor(const QByteArray &path) const
{
    QList<HostileRequest> matching;
    for (const HostileRequest &request : requests()) {
        if (request.path() == path)
            matching.append(request);
    }
    return matching;
}

// Connections are numbered from 1 in the order they are accepted. `accepted` is touched only on
// this thread, because waitForNewConnection() calls incomingConnection() here.
void HostileServer::acceptConnections(std::promise<quint16> &listening)
{
    int accepted = 0;
    DescriptorListener listener([this, &accepted](qintptr descriptor) {
        const int number = ++accepted;
        std::unique_ptr<QThread> thread(
            QThread::create([this, descriptor, number] { serveConnection(descriptor, number); }));
        thread->start();
        std::lock_guard lock(m_mutex);
        m_connections.push_back(std::move(thread));
    });
    if (!listener.listen(QHostAddress::LocalHost)) {
        listening.set_exception(std::make_exception_ptr(
            std::runtime_error("cannot listen on loopback: " + listener.errorString().toStdString())));
        return;
    }
    listening.set_value(listener.serverPort());
    while (!m_stopping)
        listener.waitForNewConnection(pollMs);
}

// m_open counts connections being served, and the guard lowers it on every return. When the socket
// cannot take over the descriptor, the descriptor is closed here, since nothing else owns it.
void HostileServer::serveConnection(qintptr descriptor, int number)
{
    ++m_open;
    const auto ended = qScopeGuard([this] { --m_open; });
    const std::unique_ptr<QTcpSocket> connection =
        m_tls ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
    QTcpSocket &socket = *connection;
    if (!socket.setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        return;
    }
    if (m_tls && !encrypt(static_cast<QSslSocket &>(socket), *m_tls, m_stopping))
        return;
    QByteArray received;
    // `received` can hold more than one pipelined request; each pass takes the first head that
    // ends in CRLFCRLF and leaves the rest for the next pass.
    while (!m_stopping) {
        const qsizetype headEnd = received.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (socket.state() != QAbstractSocket::ConnectedState)
                return;
            // Over TLS the request may have come with the handshake, and wait decrypted already.
            if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(pollMs))
                received += socket.readAll();
            continue;
        }
        HostileRequest request = parseRequest(QByteArrayView(received).first(headEnd), number);
        received.remove(0, headEnd + 4);
        const HostileAnswer answer = respond(std::move(request));
        // With sendOnly at 0 or more, only that prefix is sent. sendOnly 10, for example, sends
        // the first 10 bytes, and the connection then ends as `end` says.
        const QByteArrayView out = answer.sendOnly < 0 ? QByteArrayView(answer.bytes)
                                                       : QByteArrayView(answer.bytes).first(answer.sendOnly);
        if (answer.slice > 0)
            sendPaced(socket, out, answer, m_stopping);
        else
            sendAll(socket, out, m_stopping);
        // An answer with `repeat` is sent until the client goes or the server stops, then ends
        // with an abort whatever `end` says.
        if (!answer.repeat.isEmpty()) {
            sendWithoutEnd(socket, answer, m_stopping);
            socket.abort();
            return;
        }
        switch (answer.end) {
        case HostileAnswer::End::KeepAlive:
            continue;
        // Without TLS there is no close_notify to send, so CloseNotify ends like Close.
        case HostileAnswer::End::CloseNotify:
            if (m_tls) {
                closeNotifying(static_cast<QSslSocket &>(socket), m_stopping);
                return;
            }
            [[fallthrough]];
        case HostileAnswer::End::Close:
            closeGracefully(socket, m_stopping);
            return;
        case HostileAnswer::End::Reset:
            reset(socket);
            return;
        }
    }
}

// `earlier` is counted under the same lock that appends the request, so requests racing on several
// connections still get distinct counts: the third request for "/get_video" gets 2. A path without
// a responder gets a 404 with an empty body and "Connection: close".
HostileAnswer HostileServer::respond(HostileRequest request)
{
    const QByteArray path = request.path();
    Responder responder;
    int earlier = 0;
    {
        std::lock_guard lock(m_mutex);
        for (const HostileRequest &seen : std::as_const(m_requests))
            earlier += seen.path() == path;
        responder = m_responders.value(path);
        m_requests.append(request);
    }
    if (!responder)
        return {.bytes = httpMessage("HTTP/1.1 404 Not Found", {"Content-Length: 0", "Connection: close"})};
    return responder(request, earlier);
}
