// The three steps of a download: the Download action, the completed navigation, the finished transfer.
#include "app/form1.h"

#include "app/chunkedcopy.h"
#include "app/contentlength.h"
#include "app/messages_window.h"
#include "disk/savepolicy.h"
#include "disk/videofile.h"
#include "resolve/videoservice.h"
#include "resolve/watchaddress.h"
#include "texts/messages.h"

void Form1::imgDown2_Click()
{
    const Resolve::WatchAddress address = Resolve::parseWatchAddress(txtURL->text());
    if (!address.accepted()) {
        warn(address.refusal);
        return;
    }
    enterAnalysingState();
    VideoID = address.videoId;
    Downloading = True;
    wb.Navigate(Resolve::VideoService::videoPageAddress(m_options.service, VideoID));
}

void Form1::wb_DocumentComplete(QObject *, const QString &URL)
{
    if (Downloading != True)
        return;
    const std::optional<QString> token = Resolve::VideoService::extractToken(URL);
    if (!token) {
        // A page that could not be loaded is told apart from one that carries no token.
        const QString failure = wb.lastFailure();
        const QString message = failure.isEmpty() ? messages::noVideo() : messages::noVideo(failure);
        notifyFailed(lookingElsewhere(), message);
        warn(message);
        Downloading = False;
        enableInputs();
        Label1->setCaption(messages::analysing());
        Label1->hide();
        // The progress display stays: a transfer started before this lookup may still be running,
        // and it saves its video and ends the display itself.
        return;
    }
    Inet1.setURL(Resolve::VideoService::videoFileAddress(m_options.service, VideoID, *token));
    // While a transfer runs, the Get is refused and that transfer goes on, saving where it was to.
    // The body arrives where the video will be saved, and stays there as the video's part when the
    // download does not finish: a temporary folder may be too small for it, and is no place to keep it.
    if (!Inet1.isBusy()) {
        QString error;
        if (!chooseSaveFolder(&error)) {
            failDownload(messages::downloadFailed(error));
            return;
        }
    }
    // Refused with nothing running, the window would wait for ever, so the refusal ends the
    // download instead.
    if (!Inet1.Execute(QStringLiteral("Get")) && !Inet1.isBusy()) {
        failDownload(Inet1.errorDescription());
        return;
    }
    enterDownloadingState();
}

void Form1::Inet1_StateChanged(short State)
{
    if (State == Inet::icError)
        failDownload(Inet1.errorDescription());
    else if (State == Inet::icResponseCompleted)
        saveVideo();
}

// Copies the whole body into a new file in 1024-byte chunks while the fill grows. Nothing else of
// the window runs until the file is closed; the fill is repainted here whenever it grows a pixel.
void Form1::saveVideo()
{
    startCounter(psb, contentLengthValue(Inet1.GetHeader(QStringLiteral("Content-length"))));

    QString error;
    const QString folder = m_saveFolder;
    Disk::VideoFile file;
    if (!Disk::SavePolicy::create(file, folder, m_options.hooks.now(), Resolve::VideoService::videoExtension,
                                  &error)) {
        failDownload(error);
        return;
    }
    file.reserve(Inet1.bodySize());

    const bool copied = copyInChunks(
        psb, [this](qint64 size) { return Inet1.GetChunk(size); },
        [&file](const QByteArray &chunk) { return file.write(chunk); },
        [this](std::optional<float> fillWidth) {
            if (fillWidth)
                setFillWidth(*fillWidth);
            m_taskbarProgress.copied(psb);
        });
    if (!copied) {
        failDownload(file.errorString());
        return;
    }
    // A body that could not be read back whole would leave a short file behind.
    if (!Inet1.errorDescription().isEmpty()) {
        failDownload(Inet1.errorDescription());
        return;
    }
    if (!file.commit(&error)) {
        failDownload(file.errorString());
        return;
    }

    const bool away = lookingElsewhere();
    Downloading = False;
    enterIdleState();
    notifySaved(away, file.path(), folder);
    if (!m_folderNotice.isEmpty() && !m_fallbackNoticeShown) {
        m_fallbackNoticeShown = true;
        warn(m_folderNotice);
    }
    if (!m_options.hooks.openFolder(folder))
        warn(messages::savedAs(file.path()));
}

bool Form1::chooseSaveFolder(QString *error)
{
    m_folderNotice.clear();
    m_saveFolder = m_savePolicy.chooseFolder(&m_folderNotice, error);
    Inet1.setPartFolder(m_saveFolder);
    return !m_saveFolder.isEmpty();
}

void Form1::setFillWidth(float twips)
{
    if (imgPB->setWidth(twips))
        imgPB->repaint();
}

// A download that cannot finish: the user learns why and the window is free again. What arrived of
// a body cut short stays as the video's part, which the next Download of the video continues; a
// half-written video is gone.
void Form1::failDownload(const QString &message)
{
    Inet1.Execute(QStringLiteral("QUIT"));
    notifyFailed(lookingElsewhere(), message);
    warn(message);
    Downloading = False;
    enterIdleState();
}
