/*
 * Pulls chunks from the source until one is under two bytes, writing each and reporting the fill
 * after every counted pass.
 */
#include "app/chunkedcopy.h"

bool copyInChunks(ProgressCounter &psb, const ChunkSource &nextChunk, const ChunkSink &write,
                  const PassDone &passDone)
{
    QByteArray chunk = nextChunk(chunkSize);
    while (chunk.size() >= 2) {
        if (!write(chunk))
            return false;
        advanceCounter(psb);
        chunk = nextChunk(chunkSize);
        passDone(fillWidthTwips(psb));
    }
    return write(chunk);
}
