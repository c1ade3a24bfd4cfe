/*
 * Every notification but ended() does nothing here, so an observer overrides only the ones it
 * shows, while ended() must be written.
 */
#include "download/downloadobserver.h"

namespace Download {

void DownloadObserver::answered(const QUrl &, int) {}
void DownloadObserver::videoStarted(qint64) {}
void DownloadObserver::progress(qint64, qint64) {}
void DownloadObserver::videoEnded() {}
void DownloadObserver::note(const QString &) {}
void DownloadObserver::remark(const QString &) {}
void DownloadObserver::retrying(const QString &) {}

} // namespace Download
