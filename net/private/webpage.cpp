#include "net/private/webpage.h"

#include <QByteArray>

#include <algorithm>
#include <optional>

namespace Net {

namespace {

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

enum class Encoding { EightBit, Utf16LittleEndian, Utf16BigEndian };

// By the byte-order mark, else by the first character: markup and white space are ASCII, whose UTF-16
// has a zero byte on one side.
Encoding encodingOf(QByteArrayView *head)
{
    if (head->startsWith("\xEF\xBB\xBF")) {
        *head = head->sliced(3);
        return Encoding::EightBit;
    }
    if (head->startsWith("\xFF\xFE")) {
        *head = head->sliced(2);
        return Encoding::Utf16LittleEndian;
    }
    if (head->startsWith("\xFE\xFF")) {
        *head = head->sliced(2);
        return Encoding::Utf16BigEndian;
    }
    if (head->size() >= 2) {
        const char first = head->at(0);
        const char second = head->at(1);
        if (second == '\0' && (first == '<' || isWhiteSpace(first)))
            return Encoding::Utf16LittleEndian;
        if (first == '\0' && (second == '<' || isWhiteSpace(second)))
            return Encoding::Utf16BigEndian;
    }
    return Encoding::EightBit;
}

// The characters that decide, one byte each: UTF-16 code units beyond ASCII become a byte that no
// marker holds, and an odd last byte is dropped.
QByteArray asciiView(QByteArrayView head, Encoding encoding)
{
    if (encoding == Encoding::EightBit)
        return head.toByteArray();
    const bool littleEndian = encoding == Encoding::Utf16LittleEndian;
    QByteArray text;
    text.reserve(head.size() / 2);
    for (qsizetype i = 0; i + 1 < head.size(); i += 2) {
        const auto low = static_cast<unsigned char>(head[littleEndian ? i : i + 1]);
        const auto high = static_cast<unsigned char>(head[littleEndian ? i + 1 : i]);
        text.append(high == 0 && low < 0x80 ? char(low) : '\x80');
    }
    return text;
}

// Whether `text` begins with `marker` in any letter case, followed by a character that ends a name:
// true or false once it can tell, nothing while `text` is a mere beginning of it.
std::optional<bool> startsWithName(QByteArrayView text, QByteArrayView marker)
{
    const qsizetype compared = std::min(text.size(), marker.size());
    if (text.first(compared).compare(marker.first(compared), Qt::CaseInsensitive) != 0)
        return false;
    if (text.size() <= marker.size())
        return std::nullopt;
    const char next = text[marker.size()];
    return isWhiteSpace(next) || next == '>' || next == '/';
}

} // namespace

bool isWebPageType(QByteArrayView contentType)
{
    const qsizetype semicolon = contentType.indexOf(';');
    const QByteArray type =
        (semicolon < 0 ? contentType : contentType.first(semicolon)).trimmed().toByteArray().toLower();
    return type == "text/html" || type == "application/xhtml+xml";
}

WebPageSniff sniffWebPage(QByteArrayView head, bool complete)
{
    const bool mayGrow = !complete && head.size() < webPageSniffLimit;
    // What cannot be told yet is no page once no more can come.
    const WebPageSniff undecided = mayGrow ? WebPageSniff::NeedMore : WebPageSniff::NotWebPage;
    // A byte-order mark and the first character's zero byte decide how the rest is read.
    if (mayGrow && head.size() < 4)
        return WebPageSniff::NeedMore;
    QByteArrayView bytes = head.first(std::min(head.size(), webPageSniffLimit));
    const Encoding encoding = encodingOf(&bytes);
    const QByteArray text = asciiView(bytes, encoding);
    QByteArrayView rest(text);

    // What may come before the markup: white space, comments and processing instructions such as the
    // XML prolog, in any order.
    for (;;) {
        while (!rest.isEmpty() && isWhiteSpace(rest.front()))
            rest = rest.sliced(1);
        QByteArrayView opening;
        QByteArrayView closing;
        if (rest.startsWith("<!--")) {
            opening = "<!--";
            closing = "-->";
        } else if (rest.startsWith("<?")) {
            opening = "<?";
            closing = "?>";
        } else {
            break;
        }
        const qsizetype at = rest.indexOf(closing, opening.size());
        if (at < 0)
            return undecided;
        rest = rest.sliced(at + closing.size());
    }
    if (rest.isEmpty() || QByteArrayView("<!--").startsWith(rest))
        return undecided;
    bool maybe = false;
    for (const QByteArrayView marker :
         {QByteArrayView("<!doctype html"), QByteArrayView("<html"), QByteArrayView("<head")}) {
        const std::optional<bool> found = startsWithName(rest, marker);
        if (!found)
            maybe = true;
        else if (*found)
            return WebPageSniff::WebPage;
    }
    return maybe ? undecided : WebPageSniff::NotWebPage;
}

} // namespace Net
