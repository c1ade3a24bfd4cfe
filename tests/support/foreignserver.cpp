/*
 * Runs nginx or a Python script as a child process that serves a folder of videos on a loopback
 * port, and reads back the logs it writes into a private temporary folder. For nginx, the
 * constructor picks a free port, writes a generated configuration and starts nginx in the
 * foreground. It then polls the port until a connection is accepted, because nginx prints nothing
 * when ready. For Python, the constructor takes the address from the first line the script prints.
 * requests(), sentBodies() and protocols() parse the log files anew on each call, so they show
 * whatever has been logged so far. The destructor terminates the process and kills it if it has
 * not ended within three seconds.
 */
#include "tests/support/foreignserver.h"

#include "tests/support/serviceprocess.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

std::runtime_error failure(const QString &what)
{
    return std::runtime_error(what.toStdString());
}

// Binds a throwaway listener to a port the system picks on loopback and returns that port's
// number. The probe closes when the function returns, which releases the port for nginx to bind.
int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        throw failure(u"no free loopback port: "_s + probe.errorString());
    return probe.serverPort();
}

// The service's addresses: "/v/ID" redirects to a player address whose "t" is new at every request,
// "/get_video" redirects to the file itself, which nginx sends with sendfile (and ranges of it).
QString nginxConfiguration(const QString &root, const QString &videos, int port,
                           const std::optional<ServerIdentity> &tls)
{
    const QString listening =
        tls ? u"%1 ssl http2;\n        ssl_certificate %2;\n        ssl_certificate_key %3;"_s.arg(port).arg(
                  tls->certificate, tls->key)
            : u"%1;"_s.arg(port);
    // %1 is the temporary root, which holds the pid, the logs and the temp paths; %2 is the listen
    // tail and %3 the video folder. Each request is written to three access logs in their own
    // formats: "hops" for requests(), "protocols" for protocols() and "bodies" for sentBodies().
    // daemon off and master_process off keep nginx as the single process QProcess started, so
    // terminating that process stops the server. The "slow" and "paced" prefix locations are
    // longer than /videos/, so nginx picks them for those names.
    return uR"(daemon off;
master_process off;
pid %1/nginx.pid;
error_log %1/error.log;
events {}
http {
    types { video/x-flv flv; }
    log_format hops '$request_method $request_uri $status $http_range';
    access_log %1/access.log hops;
    log_format protocols '$server_protocol';
    access_log %1/protocols.log protocols;
    log_format bodies '$uri $status $body_bytes_sent $http_range';
    access_log %1/bodies.log bodies;
    client_body_temp_path %1/body;
    proxy_temp_path %1/proxy;
    fastcgi_temp_path %1/fastcgi;
    uwsgi_temp_path %1/uwsgi;
    scgi_temp_path %1/scgi;
    sendfile on;
    server {
        listen 127.0.0.1:%2
        location ~ ^/v/(.+)$ { return 303 /player?video_id=$1&t=$request_id&fmt=flv; }
        location = /player { default_type text/html; return 200 "<html>player</html>"; }
        location = /get_video { return 302 /videos/$arg_video_id.flv; }
        location /videos/ { alias %3/; }
        # Videos whose names start with "slow" come at 100 KiB/s, slow enough to interrupt.
        location /videos/slow { alias %3/slow; limit_rate 102400; }
        # Those starting with "paced" at 1 MiB/s a connection: time for further connections to start
        # while the first still sends its answer.
        location /videos/paced { alias %3/paced; limit_rate 1048576; }
    }
}
)"_s.arg(root)
        .arg(listening)
        .arg(videos);
}

} // namespace

ForeignServer::ForeignServer(Kind kind, const QString &videoDirectory,
                             const std::optional<ServerIdentity> &tls)
{
    if (tls && kind != Kind::Nginx)
        throw failure(u"TLS is nginx's only"_s);
    if (!m_root.isValid())
        throw failure(u"no temporary folder: "_s + m_root.errorString());
    // The server's stderr reaches the test's output, while its stdout stays readable; startPython
    // reads its address line from stdout.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (kind == Kind::Nginx)
        startNginx(QDir(videoDirectory).absolutePath(), tls);
    else
        startPython(QDir(videoDirectory).absolutePath());
}

ForeignServer::~ForeignServer()
{
    // terminate() asks the process to end. If it has not ended within 3 s it is killed, and the
    // last wait collects it.
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(3000);
}

void ForeignServer::startNginx(const QString &videoDirectory, const std::optional<ServerIdentity> &tls)
{
    const int port = freePort();
    QFile configuration(m_root.filePath(u"nginx.conf"_s));
    if (!configuration.open(QIODevice::WriteOnly) ||
        configuration.write(nginxConfiguration(m_root.path(), videoDirectory, port, tls).toUtf8()) < 0)
        throw failure(u"cannot write the nginx configuration: "_s + configuration.errorString());
    configuration.close();
    // -p makes the temporary folder nginx's prefix. -e sends the error log that nginx writes
    // before it reads the configuration into that folder as well.
    m_process.start(u"/usr/sbin/nginx"_s, {u"-p"_s, m_root.path(), u"-c"_s, configuration.fileName(), u"-e"_s,
                                           m_root.filePath(u"error.log"_s)});
    if (!m_process.waitForStarted(5000))
        throw failure(u"cannot start nginx (install the nginx package): "_s + m_process.errorString());
    // nginx announces no address, so the address is built from the port chosen above, with the
    // scheme set by whether TLS was asked for.
    m_baseAddress = u"%1://127.0.0.1:%2"_s.arg(tls ? u"https"_s : u"http"_s).arg(port);
    waitUntilAnswering();
}

void ForeignServer::startPython(const QString &videoDirectory)
{
    const QString script = QStringLiteral(VANTREL_TEST_SUPPORT_DIR) + u"/python_service.py"_s;
    m_process.start(u"python3"_s,
                    {script, u"--videos"_s, videoDirectory, u"--log"_s, m_root.filePath(u"access.log"_s)});
    if (!m_process.waitForStarted(5000))
        throw failure(u"cannot start python3: "_s + m_process.errorString());
    // Waits in steps of up to 10 s until a whole line is on stdout. That first line, trimmed,
    // becomes the base address.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(10000))
            throw failure(u"the Python stand-in printed no address"_s);
    }
    m_baseAddress = QString::fromUtf8(m_process.readLine().trimmed());
}

// nginx prints nothing when it is ready: it is once it accepts a connection.
void ForeignServer::waitUntilAnswering()
{
    const QUrl address(m_baseAddress);
    // Makes at most 100 attempts, each a connect waiting up to 100 ms followed by a 50 ms sleep,
    // which adds up to about 15 s. The loop stops early and throws once nginx has exited, for
    // example after rejecting its configuration.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(address.port()));
        if (probe.waitForConnected(100))
            return;
        if (m_process.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    throw failure(u"%1 does not answer at %2"_s.arg(m_process.program(), m_baseAddress));
}

// Splits each line of access.log at spaces into method, URI and status; the query is cut at '?'. A
// fourth field is appended unless it is "-". For example, "GET /get_video?video_id=clip 302 -"
// gives "GET /get_video 302". Lines with fewer than three fields, such as the empty one after the
// last newline, are skipped. When the log cannot be opened, the result is an empty list.
QStringList ForeignServer::requests() const
{
    QFile log(m_root.filePath(u"access.log"_s));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            continue;
        QString request = u"%1 %2 %3"_s.arg(QString::fromLatin1(fields[0]),
                                            QString::fromLatin1(fields[1]).section(u'?', 0, 0),
                                            QString::fromLatin1(fields[2]));
        if (fields.size() > 3 && fields[3] != "-")
            request += u' ' + QString::fromLatin1(fields[3]);
        lines << request;
    }
    return lines;
}

// bodies.log logs $uri, which already has no query, then the status, the bytes of body sent and
// the Range header. Lines that do not have exactly four fields are skipped, and a Range of "-"
// becomes an empty array.
QList<ForeignServer::SentBody> ForeignServer::sentBodies() const
{
    QList<SentBody> bodies;
    for (const QByteArray &line : fileBytes(m_root.filePath(u"bodies.log"_s)).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 4)
            continue;
        bodies.append({.path = QString::fromLatin1(fields[0]),
                       .status = fields[1].toInt(),
                       .bytes = fields[2].toLongLong(),
                       .range = fields[3] == "-" ? QByteArray() : fields[3]});
    }
    return bodies;
}

// One protocol per line, with empty lines dropped. The list is empty when the log cannot be
// opened.
QStringList ForeignServer::protocols() const
{
    QFile log(m_root.filePath(u"protocols.log"_s));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
