#include "commandline/byterate.h"

#include <cmath>

namespace {

constexpr double kibi = 1024.0;
// A terabyte a second is beyond any link; the bound keeps the product well inside qint64.
constexpr double fastestRate = kibi * kibi * kibi * kibi;

double multiplierOf(QChar suffix)
{
    switch (suffix.toUpper().unicode()) {
    case u'K':
        return kibi;
    case u'M':
        return kibi * kibi;
    case u'G':
        return kibi * kibi * kibi;
    default:
        return 0;
    }
}

} // namespace

std::optional<qint64> parseByteRate(const QString &text)
{
    QString number = text.trimmed();
    double multiplier = 1;
    if (!number.isEmpty() && number.back().isLetter()) {
        multiplier = multiplierOf(number.back());
        number.chop(1);
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || multiplier == 0 || !std::isfinite(value))
        return std::nullopt;
    // 0 is no limit, as in curl and wget; a rate that rounds to 0 is a mistake.
    if (value == 0)
        return 0;
    const double rate = std::round(value * multiplier);
    if (!(rate >= 1 && rate <= fastestRate))
        return std::nullopt;
    return static_cast<qint64>(rate);
}
