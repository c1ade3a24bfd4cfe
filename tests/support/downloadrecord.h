// Everything a download tells its observer, kept in order for a test to read.
#pragma once

#include "download/downloadobserver.h"
#include "download/videodownload.h"

#include <QList>
#include <QString>
#include <QTest>

#include <utility>

class DownloadRecord final : public Download::DownloadObserver
{
public:
    QList<std::pair<qint64, qint64>> progressTold; // received, total
    QStringList remarks;
    QList<Download::VideoDownloadResult> results;

    void progress(qint64 received, qint64 total) override { progressTold.append({received, total}); }
    void remark(const QString &text) override { remarks.append(text); }
    void ended(const Download::VideoDownloadResult &result) override { results.append(result); }

    // Until the first result, at most `milliseconds`; whether one came.
    bool waitForResult(int milliseconds)
    {
        return QTest::qWaitFor([this] { return !results.isEmpty(); }, milliseconds);
    }
};
