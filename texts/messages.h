// Every text a person reads, by layer: the download's own texts here, which both programs show, and
// the causes that the network (messages_network.h) and the disk (messages_files.h) give; the
// command line's texts are in commandline/messages_commandline.h, the window's in app/messages_window.h.
// One casing (a capital first letter), and every path quoted with the system's separators.
#pragma once

#include "texts/messages_files.h"
#include "texts/messages_network.h"

#include <QString>

#include <chrono>

namespace messages {

// How every text shows a path: "C:\\Videos\\3_7_9_5_3.flv".
QString quotedPath(const QString &path);
// The address box is empty.
QString enterAddress();
// The address does not begin with "http" in any letter case.
QString notHttp();
// No video id in the watch address, or no token in the address the browser reached.
QString noVideo();
// The token address could not be loaded; `cause` as the network layer describes it.
QString noVideo(const QString &cause);
// The request for the video file failed; `cause` as the network layer or the disk describes it.
QString downloadFailed(const QString &cause);
// A service address that cannot be used, as given, and why.
enum class ServiceFault {
    NotHttp,
    NoHost,
    Extras, // user details, a query or a fragment, after which no request path could follow
};
QString unsupportedService(const QString &given, ServiceFault fault);
// An argument that is neither a watch address nor a video id.
// `watchAddressForm` shows how a watch address is written.
QString notWatchAddress(const QString &watchAddressForm);
// A watch address whose id holds whitespace or a control character.
QString idWithSpaceOrControl();
// Said after what is in the way of a video's file, when --force-overwrites would replace it.
QString replacedByForcing();
// A download kept for the next run.
QString partKept(qint64 bytes, const QString &partPath);
// -o -: bytes of the video went out before `cause` ended it, and cannot be taken back.
QString failedAfterStandardOutput(const QString &cause, qint64 written);
// A kept part that is refused and left as it is.
QString startingOver(const QString &refusal);
// A "NAME.part" with no details beside it: another program's, left as it is; and how the command
// line replaces it.
QString partWithoutDetails(const QString &partPath);
// "ID: resuming at 31% (5.7 MiB kept in "NAME.part")": a download continues what an earlier one kept.
QString resuming(const QString &videoId, qint64 kept, qint64 total, const QString &partPath);
QString retrying(const QString &cause, std::chrono::milliseconds pause);
// Rounded down, so that 100 means done.
int wholePercent(qint64 part, qint64 whole);
// "59 B", "200 KiB" from 100 of a unit on, "3.1 MiB" below.
QString byteSize(double bytes);

} // namespace messages
