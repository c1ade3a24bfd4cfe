// The fault table both modes face: every way the service or the way to it can fail a download, and
// every fault a download must get through, one row each, with what each mode makes of it.
#pragma once

#include <QByteArray>
#include <QString>

// What the rows are built from: the stand-in service's fixture and the mode's time-out.
struct FaultFixture
{
    QString service;      // the stand-in service, "http://127.0.0.1:PORT"
    int silentPort = 0;   // a loopback port that takes connections and never answers
    QByteArray clip;      // the video "clip"
    QByteArray markup;    // the video "markup"
    QString timedOut;     // the cause a time-out gives, e.g. "Timed out after 2 s"
    QString slowId;       // a video throttled to take longer in all than the time-out, never stalling
    QByteArray slowVideo; // its bytes
};

// Adds the rows, with the columns
//   "service" (QString): where the download goes; empty for the stand-in service;
//   "id" (QString): the video's id;
//   "options" (QStringList): what the command line adds to its own (the window takes none);
//   "video" (QByteArray): what is saved; empty when the download fails;
//   "windowMessage" (QString): a pattern for the whole of the window's warning; empty when saved;
//   "cause" (QString): a pattern for the whole of the command line's failure ("vantrel: ADDRESS: "
//   left out), after which it ends with exit status 1; empty when saved, with exit status 0.
void addFaultRows(const FaultFixture &fixture);
