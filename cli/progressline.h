// The progress line of a download on a terminal, e.g. "42.0% of 180.3 MiB at 35.1 MiB/s, 3 s left".
#pragma once

#include <QString>

// total < 0 when the size is not known.
QString progressText(qint64 received, qint64 total, double bytesPerSecond);

QString byteSizeText(double bytes);
