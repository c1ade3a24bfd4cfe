// Table rows both modes share, so that the window and the headless program face the same faults.
#pragma once

#include <QByteArray>

// Faults of the stand-in service a download gets through, as rows of a table with the columns "id"
// (QString, the video's id) and "video" (QByteArray, what is saved). `clip` is the video "clip", `markup`
// the video "markup".
void addSurvivableFaultRows(const QByteArray &clip, const QByteArray &markup);
