// What the engine reads out of an answer's headers itself: the announced length, the range of a 206,
// and whether a value may go back into a request.
#include "fuzz/fuzzsupport.h"
#include "net/private/answerheaders.h"

#include <QByteArray>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

QString shown(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

// Blanks around digits alone, read digit by digit; nothing beyond 63 bits.
std::optional<qint64> modelNumber(QByteArray text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        // The bound keeps value*10+digit within qint64. For the digit 7 the largest allowed value
        // is 922337203685477580, which gives exactly the maximum; for the digit 8 the bound is
        // 922337203685477579, so the same value is refused.
        if (c < '0' || c > '9' || value > (std::numeric_limits<qint64>::max() - (c - '0')) / 10)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

void checkLength(const QByteArray &field)
{
    const std::optional<qint64> length = Net::announcedLength({field});
    qint64 model = -1;
    bool valid = true;
    // The model splits on commas, reads each part as a plain number, and requires every part to
    // equal the first. "5, 5" gives 5, while "5,6" and "5," are refused: the latter's empty part
    // has no number.
    for (const QByteArray &part : field.split(',')) {
        const std::optional<qint64> value = modelNumber(part);
        valid = value && (model < 0 || model == *value);
        if (!valid)
            break;
        model = *value;
    }
    fuzz::require(length.has_value() == valid && (!valid || *length == model),
                  "the length is the one plain number every part repeats",
                  {{"field", shown(field)}, {"length", QString::number(length.value_or(-2))}});
    // An empty field list must give an engaged -1, not an empty optional.
    fuzz::require(Net::announcedLength({}) == -1, "no field announces no length", {});
}

void checkRange(const QByteArray &value)
{
    const std::optional<Net::ContentRange> range = Net::parseContentRange(value);
    // Only values the parser accepts are checked; a refusal is never a failure here.
    if (!range)
        return;
    const QString text = shown(value);
    const QString read = QStringLiteral("%1-%2/%3").arg(range->first).arg(range->last).arg(range->total);
    fuzz::require(range->first >= 0 && range->first <= range->last, "a range runs forwards",
                  {{"value", text}, {"range", read}});
    // A total of -1 is the unknown whole, written "*" below.
    fuzz::require(range->total == -1 || range->last < range->total, "a range lies within its whole",
                  {{"value", text}, {"range", read}});
    // The range is written out in canonical form, so padding or blanks in the input must not
    // change what is read back.
    const QByteArray written = "bytes " + QByteArray::number(range->first) + '-' +
                               QByteArray::number(range->last) + '/' +
                               (range->total < 0 ? QByteArray("*") : QByteArray::number(range->total));
    const std::optional<Net::ContentRange> again = Net::parseContentRange(written);
    fuzz::require(again && again->first == range->first && again->last == range->last &&
                      again->total == range->total,
                  "a range written out reads back the same", {{"value", text}, {"range", read}});
}

void checkSafety(const QByteArray &value)
{
    // Bytes from 0x80 up count as safe, because each byte is compared as unsigned; only bytes
    // below 0x20 and DEL make a value unsafe.
    bool model = !value.isEmpty();
    for (const char c : value)
        model = model && static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
    fuzz::require(Net::isSafeHeaderValue(value) == model, "safe means not empty and without control bytes",
                  {{"value", shown(value)}});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    // The same raw bytes feed all three checks, each with its own independent model.
    checkLength(input);
    checkRange(input);
    checkSafety(input);
    return 0;
}
