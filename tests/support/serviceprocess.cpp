#include "tests/support/serviceprocess.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

constexpr int startTimeoutMs = 10000;

std::runtime_error failure(const QString &what)
{
    return std::runtime_error(what.toStdString());
}

} // namespace

ServiceProcess::ServiceProcess(const QString &videoDirectory, const QStringList &extraArguments)
{
    const QString program = qEnvironmentVariable("VANTREL_SERVICE_BINARY");
    if (program.isEmpty())
        throw failure(QStringLiteral("VANTREL_SERVICE_BINARY is not set"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, QStringList{QStringLiteral("--videos"), videoDirectory, QStringLiteral("--port"),
                                         QStringLiteral("0")} +
                                 extraArguments);
    if (!m_process.waitForStarted(startTimeoutMs))
        throw failure(QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString()));
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(startTimeoutMs))
            throw failure(QStringLiteral("%1 printed no address: %2").arg(program, m_process.errorString()));
    }
    m_baseAddress = QString::fromUtf8(m_process.readLine().trimmed());
}

ServiceProcess::~ServiceProcess()
{
    if (!stop()) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool ServiceProcess::stop(int timeoutMs)
{
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    m_process.terminate();
    return m_process.waitForFinished(timeoutMs) && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}

QByteArray writeVideo(const QString &directory, const QString &id, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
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
    const QByteArray video = QByteArray("FLV\x01\x05\0\0\0\x09 <html><body>", 22) + QByteArray(5000, 'v');
    QFile file(QDir(directory).filePath(QStringLiteral("markup.flv")));
    if (!file.open(QIODevice::WriteOnly) || file.write(video) != video.size())
        throw failure(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    return video;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList filesInFolder(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
