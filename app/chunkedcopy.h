// The copy of a received body into the saved video, in 1024-byte passes that drive the counter and the fill.
#pragma once

#include "app/progresscounter.h"

#include <QByteArray>

#include <functional>
#include <optional>

// Hands out the body's next bytes, at most `size`; fewer than two bytes mean the end.
using ChunkSource = std::function<QByteArray(qint64 size)>;
// Writes a chunk on; false stops the copy.
using ChunkSink = std::function<bool(const QByteArray &chunk)>;
// Called after each pass, with the fill's new width in twips (empty when the counter has no Max).
using PassDone = std::function<void(std::optional<float> fillWidth)>;

// Each pass writes a chunk, advances `psb`, fetches the next chunk and then reports the pass. A chunk
// of fewer than two bytes ends the loop and is written afterwards, neither counted nor shown. False as
// soon as a write fails; nothing more is read then.
bool copyInChunks(ProgressCounter &psb, const ChunkSource &nextChunk, const ChunkSink &write,
                  const PassDone &passDone);
