/*
 * Stops a process under test from outside once the details beside its part show enough filled
 * ranges, then checks what it kept. readDetails and filledRanges read and count the details file.
 * interruptOnceKept polls them, sends the signal, waits for the process to end, and reads the
 * details once more. It then compares each range they name with the same bytes of the video.
 */
#include "tests/support/keptpart.h"

#include "tests/support/serviceprocess.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <csignal>

#include <sys/types.h>

using namespace Qt::StringLiterals;

namespace {

// Nothing when the part itself is missing, whatever the details file holds.
std::optional<Disk::PartInfo> readDetails(const QString &partPath)
{
    if (!QFileInfo::exists(partPath))
        return std::nullopt;
    return Disk::PartInfo::fromJson(fileBytes(Disk::partInfoPath(partPath)));
}

// Only ranges whose end lies past their first byte count, so a range {10, 10} adds nothing; no
// details count as zero.
qsizetype filledRanges(const std::optional<Disk::PartInfo> &details)
{
    if (!details)
        return 0;
    return std::count_if(details->done.cbegin(), details->done.cend(),
                         [](const Disk::PartInfo::Range &range) { return range.second > range.first; });
}

} // namespace

std::optional<Disk::PartInfo> interruptOnceKept(QProcess &process, int signal, const QString &partPath,
                                                int ranges, const QByteArray &video,
                                                std::chrono::milliseconds wait, QString *error)
{
    // Polled: the details are replaced whole, about once a second, by the process under test.
    const QDeadlineTimer deadline(wait);
    // The loop also ends when the process is no longer running, so a process that ended early does
    // not make the test wait out the whole deadline.
    while (filledRanges(readDetails(partPath)) < ranges && !deadline.hasExpired() &&
           process.state() == QProcess::Running)
        QTest::qWait(50);
    const std::optional<Disk::PartInfo> seen = readDetails(partPath);
    if (filledRanges(seen) < ranges) {
        *error = u"no details naming %1 filled ranges beside %2 within %3 ms (the process %4); in its "
                 u"folder: %5"_s.arg(ranges)
                     .arg(partPath)
                     .arg(wait.count())
                     .arg(process.state() == QProcess::Running ? u"still running"_s : u"ended"_s)
                     .arg(filesInFolder(QFileInfo(partPath).path()).join(u", "_s));
        return std::nullopt;
    }
    ::kill(pid_t(process.processId()), signal);
    if (!process.waitForFinished(10'000)) {
        *error = u"the process did not end within 10 s of signal %1"_s.arg(signal);
        return std::nullopt;
    }
    // Read again after the end, since the process may have rewritten the details on the signal;
    // these, not the polled ones, are what it kept.
    const std::optional<Disk::PartInfo> details = readDetails(partPath);
    if (!details) {
        *error = u"no details beside %1 after signal %2"_s.arg(partPath).arg(signal);
        return std::nullopt;
    }
    const QByteArray part = fileBytes(partPath);
    // Ranges are half-open. The size test comes first so that sliced() never reads past the part;
    // a range {0, 4096} compares the first 4096 bytes.
    for (const auto &[first, end] : details->done) {
        if (end > part.size() || part.sliced(first, end - first) != video.sliced(first, end - first)) {
            *error = u"the details name bytes %1 to %2, which the part does not hold as the video has "
                     u"them"_s.arg(first)
                         .arg(end);
            return std::nullopt;
        }
    }
    return details;
}
