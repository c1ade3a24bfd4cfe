/*
 * Starts the service for one test, either as a child process or through a launcher on the host,
 * and in both cases takes the first line sent back as the base address. The environment chooses
 * the route. When VANTREL_SERVICE_LAUNCHER holds a port, the arguments go to that launcher over a
 * loopback socket, and stop() goes the same way. Otherwise the program named by
 * VANTREL_SERVICE_BINARY is started directly. The free functions write fixture videos and read
 * files back for comparisons.
 */
#include "tests/support/serviceprocess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace {

// Each wait for the start, for the address line, for the launcher's connection and for its answer
// may take this long; stopOnHost adds it to its own timeout.
constexpr int startTimeoutMs = 10000;

// Wraps a message in the exception type the constructor throws, so each failure raised here
// carries its cause as text.
std::runtime_error failure(const QString &what)
{
    return std::runtime_error(what.toStdString());
}

} // namespace

ServiceProcess::ServiceProcess(const QString &videoDirectory, const QStringList &extraArguments)
{
    // Port 0 leaves the choice of a free port to the service, which is why its address has to be
    // read back rather than built here.
    const QStringList arguments = QStringList{QStringLiteral("--videos"), videoDirectory,
                                              QStringLiteral("--port"), QStringLiteral("0")} +
                                  extraArguments;
    // An unset or non-numeric variable reads as 0 and falls through to the direct start.
    if (const int launcherPort = qEnvironmentVariableIntValue("VANTREL_SERVICE_LAUNCHER")) {
        launchOnHost(quint16(launcherPort), arguments);
        return;
    }
    const QString program = qEnvironmentVariable("VANTREL_SERVICE_BINARY");
    if (program.isEmpty())
        throw failure(QStringLiteral("VANTREL_SERVICE_BINARY is not set"));
    // Only standard error is forwarded to the test's output; standard output stays readable here,
    // where the address line arrives.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(startTimeoutMs))
        throw failure(QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString()));
    // The output may arrive in pieces, so reading waits until a whole line is there; any wait that
    // times out ends the start with an exception.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(startTimeoutMs))
            throw failure(QStringLiteral("%1 printed no address: %2").arg(program, m_process.errorString()));
    }
    m_baseAddress = QString::fromUtf8(m_process.readLine().trimmed());
}

ServiceProcess::~ServiceProcess()
{
    // A service that did not end cleanly within stop()'s default wait is killed and reaped, so
    // that it does not outlive the fixture.
    if (!stop()) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void ServiceProcess::launchOnHost(quint16 launcherPort, const QStringList &arguments)
{
    m_launcher.connectToHost(QStringLiteral("127.0.0.1"), launcherPort);
    if (!m_launcher.waitForConnected(startTimeoutMs))
        throw failure(QStringLiteral("no service launcher on port %1: %2")
                          .arg(launcherPort)
                          .arg(m_launcher.errorString()));
    // The request is one line: the arguments as a compact JSON array of strings followed by a
    // newline, e.g. ["--videos","DIR","--port","0"].
    m_launcher.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) +
                     '\n');
    while (!m_launcher.canReadLine()) {
        if (!m_launcher.waitForReadyRead(startTimeoutMs))
            throw failure(
                QStringLiteral("the service launcher answered nothing: %1").arg(m_launcher.errorString()));
    }
    const QString answer = QString::fromUtf8(m_launcher.readLine().trimmed());
    // Any answer that is not an address is taken as the launcher's own error text and reported as
    // it came.
    if (!answer.startsWith(QStringLiteral("http://")))
        throw failure(QStringLiteral("the service launcher could not start the service: %1").arg(answer));
    m_baseAddress = answer;
}

// The launcher sends the service SIGTERM and tells how it ended; asked again, the answer stays.
bool ServiceProcess::stopOnHost(int timeoutMs)
{
    // Only the first call made while connected asks the launcher; after the disconnect, later
    // calls, the destructor's included, return the result recorded then.
    if (m_launcher.state() == QAbstractSocket::ConnectedState) {
        m_launcher.write("stop\n");
        // Waits for the launcher's one-line verdict, allowing the service's stop time plus the
        // start timeout; when no line comes, readLine yields empty text and the result is false.
        while (!m_launcher.canReadLine() && m_launcher.waitForReadyRead(timeoutMs + startTimeoutMs)) {
        }
        m_stoppedOnHost = m_launcher.readLine().trimmed() == "exit 0";
        m_launcher.disconnectFromHost();
    }
    return m_stoppedOnHost;
}

bool ServiceProcess::stop(int timeoutMs)
{
    if (qEnvironmentVariableIsSet("VANTREL_SERVICE_LAUNCHER"))
        return stopOnHost(timeoutMs);
    // A process that has already ended reports how it ended, so calling stop() again gives the
    // same answer as the first time.
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    m_process.terminate();
    return m_process.waitForFinished(timeoutMs) && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}

QByteArray writeVideo(const QString &directory, const QString &id, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // One linear congruential step per byte, keeping the top eight bits of the state, so the same
    // size always yields the same bytes as the returned copy.
    quint32 state = 0x2545F491u;
    for (char &byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    QFile file(QDir(directory).filePath(id + QStringLiteral(".flv")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size)
        throw failure(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    return bytes;
}

QByteArray writeVideoWithMarkupInside(const QString &directory)
{
    // The explicit length of 22 keeps the embedded zero bytes, which would otherwise end the text
    // at the first one; the markup then starts at offset 10, not at the start.
    const QByteArray video = QByteArray("FLV\x01\x05\0\0\0\x09 <html><body>", 22) + QByteArray(5000, 'v');
    QFile file(QDir(directory).filePath(QStringLiteral("markup.flv")));
    if (!file.open(QIODevice::WriteOnly) || file.write(video) != video.size())
        throw failure(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    return video;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A failed open yields a marker instead of empty bytes, so a comparison with an expected video
    // fails visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList filesInFolder(const QString &folder)
{
    // Hidden files are listed too, so files whose names start with a dot show up.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
