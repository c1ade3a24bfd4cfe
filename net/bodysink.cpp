/*
 * Hands the body's bytes in order to a function, counts them, and allows a restart only while none
 * has gone out.
 */
#include "net/bodysink.h"

#include "texts/messages.h"

namespace Net {

bool StreamSink::write(qint64 offset, QByteArrayView bytes, QString *error)
{
    // Writes must be contiguous: each offset equals the bytes already handed over.
    Q_ASSERT(offset == m_written);
    if (!m_write(bytes, error))
        return false;
    m_written += bytes.size();
    return true;
}

bool StreamSink::startOver(QString *error)
{
    // Nothing was handed over yet, so the whole body can simply begin.
    if (m_written == 0)
        return true;
    *error = messages::unaskedPart();
    return false;
}

} // namespace Net
