// What a download that is stopped from outside leaves on disk: its part and details, as a running
// download rewrites them about once a second.
#pragma once

#include "disk/partfile.h"

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <chrono>
#include <optional>

// Waits up to `wait` for the details beside the part at `partPath` to name at least `ranges`
// non-empty ranges, then sends `signal` to `process` (POSIX) and waits for its end. The details that
// end left; nothing, with *error saying what was seen, when they did not come in time, the process
// did not end, or what they name is not the video's bytes in the part.
std::optional<Disk::PartInfo> interruptOnceKept(QProcess &process, int signal, const QString &partPath,
                                                int ranges, const QByteArray &video,
                                                std::chrono::milliseconds wait, QString *error);
