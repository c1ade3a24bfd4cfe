/*
 * Formats byte counts in binary units and builds a download's progress line from the bytes
 * received, the total and the speed.
 */
#include "cli/progressline.h"

#include <cmath>

QString byteSizeText(double bytes)
{
    static const char *const units[] = {"B", "KiB", "MiB", "GiB", "TiB"};
    int unit = 0;
    // Divides down to TiB at most: 3,000,000 bytes go 2929.7, then 2.86, shown as "2.9 MiB"; past
    // 1024 TiB the figure just grows.
    while (bytes >= 1024 && unit < 4) {
        bytes /= 1024;
        ++unit;
    }
    // Plain bytes are whole and get no decimal.
    if (unit == 0)
        return QStringLiteral("%1 B").arg(static_cast<qint64>(bytes));
    return QStringLiteral("%1 %2").arg(bytes, 0, 'f', 1).arg(QLatin1StringView(units[unit]));
}

QString progressText(qint64 received, qint64 total, double bytesPerSecond)
{
    const QString speed = byteSizeText(bytesPerSecond) + QStringLiteral("/s");
    if (total <= 0)
        return QStringLiteral("%1 at %2").arg(byteSizeText(double(received)), speed);
    const double percent = 100.0 * double(received) / double(total);
    QString text =
        QStringLiteral("%1% of %2 at %3").arg(percent, 0, 'f', 1).arg(byteSizeText(double(total)), speed);
    // No time left at zero speed or once done; 1000 bytes left at 300 B/s give ceil(3.33) = 4 s.
    if (bytesPerSecond > 0 && received < total) {
        const auto left = static_cast<qint64>(std::ceil(double(total - received) / bytesPerSecond));
        text += QStringLiteral(", %1 s left").arg(left);
    }
    return text;
}
