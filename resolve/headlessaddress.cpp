#include "resolve/headlessaddress.h"

#include "resolve/videoservice.h"
#include "texts/messages.h"

#include <QUrl>

#include <algorithm>

namespace Resolve {

using namespace Qt::StringLiterals;

namespace {

bool isIdCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_';
}

bool isBareId(const QString &argument)
{
    return !argument.isEmpty() && std::all_of(argument.cbegin(), argument.cend(), isIdCharacter);
}

bool isWebAddressWithHost(const QString &argument, const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == u"http"_s || scheme == u"https"_s) &&
           argument.startsWith(scheme + u"://"_s, Qt::CaseInsensitive) && !url.host().isEmpty();
}

// The service an address names: its scheme, host and port, never its user details.
QString serviceOf(const QUrl &url)
{
    QUrl service;
    service.setScheme(url.scheme().toLower());
    service.setHost(url.host());
    service.setPort(url.port());
    return service.toString(QUrl::FullyEncoded);
}

// Format characters too: a right-to-left override shows a name other than the one written.
bool holdsSpaceOrControl(QStringView id)
{
    return std::any_of(id.cbegin(), id.cend(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
}

// The query as it stands in the text: from the first "?" to the fragment. A "#" before any "?"
// leaves none.
QStringView rawQuery(const QString &address)
{
    const qsizetype question = address.indexOf(u'?');
    const qsizetype hash = address.indexOf(u'#');
    if (question < 0 || (hash >= 0 && hash < question))
        return {};
    const qsizetype end = hash < 0 ? address.size() : hash;
    return QStringView(address).sliced(question + 1, end - question - 1);
}

} // namespace

HeadlessAddress parseHeadlessAddress(const QString &given)
{
    const QString argument = given.trimmed();
    if (isBareId(argument))
        return {argument, {}, {}};
    const QUrl url(argument);
    if (isWebAddressWithHost(argument, url)) {
        const QString idPrefix = VideoService::idParameter + u'=';
        for (const QStringView parameter : rawQuery(argument).split(u'&')) {
            if (!parameter.startsWith(idPrefix) || parameter.size() <= idPrefix.size())
                continue;
            const QStringView id = parameter.sliced(idPrefix.size());
            if (holdsSpaceOrControl(id))
                return {{}, messages::idWithSpaceOrControl(), {}};
            return {id.toString(), {}, serviceOf(url)};
        }
    }
    return {{}, messages::notWatchAddress(VideoService::watchAddressForm()), {}};
}

} // namespace Resolve
