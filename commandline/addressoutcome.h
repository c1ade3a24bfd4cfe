// What became of one address of the command line.
#pragma once

#include <QString>

// The path of a video written to standard output.
inline const QString standardOutputPath = QStringLiteral("-");

struct AddressOutcome
{
    enum class Status {
        Saved,
        Skipped,     // its id was in the download archive, or a file of its name is there already
        Failed,      // see `error`
        Interrupted, // the run stopped before the address was done: Ctrl-C, or --abort-on-error
    };

    QString address{};        // as given
    QString videoId{};        // empty when the address holds none
    QString path{};           // of the saved video; empty when nothing was saved
    qint64 bytes = 0;         // of the video saved, or of the body received before the failure
    double seconds = 0;       // from the first request to the end, tries and pauses included
    QString error{};          // why it failed; empty on success
    int httpStatus = 0;       // of the video's answer, else of the last answer; 0 when none came
    bool archived = false;    // skipped: its id was in the download archive
    QString alreadyAt{};      // skipped: a file of the video's name is there, at this path
    bool interrupted = false; // the run stopped before it was done

    bool succeeded() const { return error.isEmpty(); }
    // A failure outweighs all else: a saved video whose id could not be added to the archive failed.
    Status status() const
    {
        if (!succeeded())
            return Status::Failed;
        if (interrupted)
            return Status::Interrupted;
        return archived || !alreadyAt.isEmpty() ? Status::Skipped : Status::Saved;
    }
};
