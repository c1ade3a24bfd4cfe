// What became of one address of the command line.
#pragma once

#include <QString>

// The path of a video written to standard output.
inline const QString standardOutputPath = QStringLiteral("-");

struct AddressOutcome
{
    QString address{};     // as given
    QString videoId{};     // empty when the address holds none
    QString path{};        // of the saved video; empty when nothing was saved
    qint64 bytes = 0;      // of the video saved, or of the body received before the failure
    double seconds = 0;    // from the first request to the end, tries and pauses included
    QString error{};       // why it failed; empty on success
    bool archived = false; // skipped: its id was in the download archive
    QString alreadyAt{};   // skipped: a file of the video's name is there, at this path

    bool succeeded() const { return error.isEmpty(); }
};
