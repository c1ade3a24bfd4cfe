// A request's body written into a hidden spool, as a download that keeps no part has it: for the
// network engine's tests, which check the bytes a request hands over and where they went.
#pragma once

#include "net/bodysink.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace Disk {
class SpoolFile;
}

class SpoolSink final : public Net::BodySink
{
public:
    // A new spool in `folder` that holds `held` already (what an earlier try left); null spool(),
    // with the cause in error(), when it cannot be made.
    explicit SpoolSink(const QString &folder, const QByteArray &held = {});
    ~SpoolSink() override;

    bool write(qint64 offset, QByteArrayView bytes, QString *error) override;
    bool startOver(QString *error) override;

    // The spool, to be read or moved; it goes with the sink unless taken.
    std::unique_ptr<Disk::SpoolFile> &spool() { return m_spool; }
    QString error() const { return m_error; }

private:
    std::unique_ptr<Disk::SpoolFile> m_spool;
    QString m_error;
};

// Every byte the spool holds, read from its first; empty after a failure, which a test then sees.
QByteArray spooled(Disk::SpoolFile &body);
