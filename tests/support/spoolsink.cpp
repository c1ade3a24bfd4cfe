/*
 * Adapts a Disk::SpoolFile to the engine's body sink: writes land at their offsets and advance the
 * written mark, and spooled() reads a finished spool back in full.
 */
#include "tests/support/spoolsink.h"

#include "disk/spoolfile.h"

SpoolSink::SpoolSink(const QString &folder, const QByteArray &held)
    : m_spool(Disk::SpoolFile::create(folder, &m_error))
{
    if (m_spool && !held.isEmpty() && !m_spool->append(held.constData(), held.size(), &m_error))
        m_spool.reset();
}

SpoolSink::~SpoolSink() = default;

bool SpoolSink::write(qint64 offset, QByteArrayView bytes, QString *error)
{
    if (!m_spool->writeAt(offset, bytes.data(), bytes.size(), error))
        return false;
    // The mark moves to the end of this write, e.g. 50 bytes at offset 100 mark 150.
    m_spool->markWritten(offset + bytes.size());
    return true;
}

bool SpoolSink::startOver(QString *error)
{
    return m_spool->clear(error);
}

QByteArray spooled(Disk::SpoolFile &body)
{
    QString error;
    // Writing is finished before the first read; any failure, then or while reading, gives empty
    // bytes.
    if (!body.finishWriting(&error))
        return {};
    QByteArray all;
    for (QByteArray chunk = body.read(64 * 1024); !chunk.isEmpty(); chunk = body.read(64 * 1024))
        all += chunk;
    return body.readError().isEmpty() ? all : QByteArray();
}
