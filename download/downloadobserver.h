// What one video's download tells while it runs, and its one result: the door through which both
// programs learn of the core's work. The command line's terminal report and the window's transfer
// control implement it; each takes what it shows and leaves the rest to these empty defaults.
#pragma once

#include <QString>
#include <QUrl>

namespace Download {

struct VideoDownloadResult;

class DownloadObserver
{
public:
    // The headers of one request or redirection hop arrived.
    virtual void answered(const QUrl &url, int status);
    // The video's body: its start (continuing `resumedFrom` bytes kept before), its growth and its
    // end, whatever the end. `total` is the whole body's size, -1 when unknown.
    virtual void videoStarted(qint64 resumedFrom);
    virtual void progress(qint64 received, qint64 total);
    virtual void videoEnded();
    // About this video: a kept part that cannot be used or kept.
    virtual void note(const QString &text);
    // What the user may want to know that is no failure: a part continued from an earlier download,
    // a part kept for the next one.
    virtual void remark(const QString &text);
    // Why the video is tried again, and when.
    virtual void retrying(const QString &text);
    // The result: exactly once per start() or fetchVideo(), whatever the end; the download may be destroyed
    // from here.
    virtual void ended(const VideoDownloadResult &result) = 0;

protected:
    // Not owned through this interface: each observer lives as long as its own owner says.
    ~DownloadObserver() = default;
};

} // namespace Download
