#include "app/droppedlink.h"

#include "net/webaddress.h"

#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {

// Longer than any watch address; text beyond it is no address the box should take.
constexpr qsizetype longestLink = 4096;

// The addresses of a text/uri-list, whose lines starting with "#" are comments; QMimeData::urls()
// would take a comment for an address.
QList<QUrl> listedUrls(const QMimeData &data)
{
    const QByteArray list = data.data(QStringLiteral("text/uri-list"));
    if (list.isEmpty())
        return data.urls();
    QList<QUrl> urls;
    for (const QByteArray &line : list.split('\n')) {
        const QByteArray entry = line.trimmed();
        if (!entry.isEmpty() && !entry.startsWith('#'))
            urls.append(QUrl::fromEncoded(entry, QUrl::StrictMode));
    }
    return urls;
}

} // namespace

std::optional<QString> droppedLink(const QMimeData &data)
{
    // A file manager offers files as both a list of file:// addresses and their paths as text: the
    // list alone decides.
    if (data.hasUrls()) {
        const QList<QUrl> urls = listedUrls(data);
        if (urls.size() != 1 || !Net::isWebAddress(urls.constFirst()))
            return std::nullopt;
        const QString link = urls.constFirst().toString();
        return link.size() <= longestLink ? std::optional(link) : std::nullopt;
    }
    if (!data.hasText())
        return std::nullopt;
    const QString text = data.text().trimmed();
    const auto unfit = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    if (text.isEmpty() || text.size() > longestLink || std::any_of(text.cbegin(), text.cend(), unfit))
        return std::nullopt;
    if (!Net::isWebAddress(QUrl(text, QUrl::StrictMode)))
        return std::nullopt;
    return text;
}
