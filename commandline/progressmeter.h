// The figures of one video's progress line, from the bytes of this run alone.
#pragma once

#include <QString>

class ProgressMeter final
{
public:
    // For a body that continues `resumedFrom` bytes kept before, by an earlier run or try: they count
    // towards the share done, never towards the speed or the time left.
    explicit ProgressMeter(qint64 resumedFrom = 0);

    // "41% of 210 MiB at 3.1 MiB/s, 1:02 left" for `received` bytes of `total` (-1: not known),
    // `elapsedMs` after the body was asked for. Fewer bytes than were kept mean that the server sent
    // the whole body again: from then on every byte is of this run.
    QString figures(qint64 received, qint64 total, qint64 elapsedMs);

private:
    qint64 m_resumedFrom;
};
