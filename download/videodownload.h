// One video of the service downloaded without a window: its "/v/" address resolved to a token, the
// video fetched into a part beside where it goes, passing failures tried again continuing what
// arrived, and exactly one result at the end, all told to its observers (DownloadObserver). Both
// programs download through it: the command line whole (start()), the window from the address its
// hidden browser made of the token (fetchVideo()); both resolve the token through TokenPage.
#pragma once

#include "disk/savepolicy.h"
#include "download/downloaddefaults.h"
#include "net/fetch.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Net {
class Network;
}
namespace Disk {
class SpoolFile;
}

namespace Download {

class DownloadObserver;

struct VideoDownloadOptions
{
    // Time without progress after which a step fails.
    std::chrono::milliseconds timeout = defaultTransferTimeout;
    // The lowest rate a body may keep up for a whole time-out.
    qint64 minimumRate = defaultMinimumRate;
    // Attempts in all, for passing failures; each attempt after the first resolves a fresh token.
    int tries = defaultTries;
    std::chrono::milliseconds firstRetryPause =
        Download::firstRetryPause; // doubled after every further failure
    qint64 bytesPerSecond = 0;     // the highest rate of the body, all its connections together; 0: unlimited
    // The connections the body may be fetched on at once, where the server allows ranges of one
    // version of it (see SegmentedFetch).
    int connections = defaultConnections;
    // A part kept by an earlier download of the same video is continued; otherwise it is replaced.
    bool continueKept = true;
    // A download that ends unfinished (failed, interrupted) leaves what arrived as the part, which a
    // later download continues; otherwise nothing stays.
    bool keepPart = true;
    // Whether an empty body is a video: the window saves an empty file, the command line refuses it.
    bool acceptEmptyBody = false;
    // A kept part not written to for longer than this is started over; none: any age is continued.
    std::optional<std::chrono::seconds> longestPartAge{};
    // With a destination: what to do when its name is taken by the time the video is whole.
    Disk::SavePolicy::WhenTaken whenTaken = Disk::SavePolicy::WhenTaken::Keep;
};

struct VideoDownloadResult
{
    enum class Outcome {
        Saved,       // the whole body arrived: at `path`, or in `body` for the caller to read out
        Failed,      // see `cause`
        Interrupted, // by interrupt()
    };
    using Header = Net::FetchResult::Header;

    Outcome outcome = Outcome::Failed;
    // Why it failed, with what the part kept (e.g. "...: No space left on device; kept 5.0 MiB in
    // "ID.flv.part""); empty otherwise.
    QString cause{};
    // Of the latest answer to the token page or the video; 0 when none came.
    int httpStatus = 0;
    // Saved with a destination: where the video now is. When nameTaken, the file already there,
    // which was kept: the video was not saved.
    QString path{};
    bool nameTaken = false;
    // Saved without a destination: the whole body, read from its first byte (SpoolFile::read). The
    // file goes with its last holder.
    std::shared_ptr<Disk::SpoolFile> body{};
    // Saved: the body's size. Otherwise the bytes of the body held at the end, those continued from
    // the part included.
    qint64 size = 0;
    // The whole body's size as the server announced it, also after an answer that only continued a
    // part (206); -1 when it was not announced.
    qint64 total = -1;
    // The headers of the video's last answer, as sent.
    QList<Header> headers{};
    // Failed or Interrupted: the bytes left in the part for a later download (0 for none), and the part.
    qint64 kept = 0;
    QString partPath{};
    // Failed on a part without details (another program's), which was left as it is: a download that
    // does not continue kept parts would replace it.
    bool foreignPart = false;

    bool succeeded() const { return outcome == Outcome::Saved; }
};

class VideoDownload final : public QObject
{
    Q_OBJECT
public:
    // Where a body goes instead of a part, for a video written to a pipe: handed over as it arrives,
    // never kept or continued. False, with the cause in *error, fails the download.
    using BodySink = std::function<bool(QByteArrayView bytes, QString *error)>;
    // Makes the folders a destination needs, called once before the part is first taken (after a
    // token was found, so that an address that fails earlier leaves no folder). False, with the
    // cause in *error, fails the download.
    using FolderPreparation = std::function<bool(QString *error)>;

    // `service` is the checked service address and `videoId` the id as taken from the watch address.
    // `network` must outlive the download.
    VideoDownload(Net::Network &network, QString service, QString videoId, VideoDownloadOptions options,
                  QObject *parent = nullptr);
    // Ends a download under way telling no observer, keeping what arrived as interrupt() does.
    ~VideoDownload() override;
    Q_DISABLE_COPY_MOVE(VideoDownload)

    // One of these, before the download starts. Without any, the body ends in the result's `body`
    // and no part is kept.
    // The video is placed at `path` once whole (by the options' whenTaken); the part lies beside it.
    void setDestination(const QString &path, FolderPreparation prepare = {});
    // The part lies in `folder`; once whole, the body is handed over in the result's `body`.
    void setPartFolder(const QString &folder);
    void setBodySink(BodySink sink);

    // Told of the download, after those added before; before the download starts. `observer` must
    // outlive the download, or its end.
    void addObserver(DownloadObserver &observer);

    // The part of this video in `folder`: "ID.flv.part", the id written as in file names (see
    // idForFileName()), the same for both programs whatever name the video is saved under.
    static QString partPathIn(const QString &folder, const QString &videoId);

    // The whole download: the token page, then the video, tried again as the options allow.
    void start();
    // Only the video, from its address: a try after the first resolves a fresh token itself. The
    // observers' ended() ends it.
    void fetchVideo(const QUrl &videoAddress);
    // Stops at once, keeping what arrived as the part (unless the options keep nothing), and ends with
    // the observers' ended(Interrupted) before it returns. Nothing once the download has finished.
    void interrupt();

    QString videoId() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Download
