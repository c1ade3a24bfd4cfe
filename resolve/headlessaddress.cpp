#include "resolve/headlessaddress.h"

#include "transfer/messages.h"

#include <QUrl>

#include <algorithm>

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

bool isWebAddressWithHost(const QString &argument)
{
    const QUrl url(argument);
    const QString scheme = url.scheme().toLower();
    return (scheme == u"http"_s || scheme == u"https"_s) &&
           argument.startsWith(scheme + u"://"_s, Qt::CaseInsensitive) && !url.host().isEmpty();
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

HeadlessAddress parseHeadlessAddress(const QString &argument)
{
    if (isBareId(argument))
        return {argument, {}};
    if (isWebAddressWithHost(argument)) {
        for (const QStringView parameter : rawQuery(argument).split(u'&')) {
            if (parameter.startsWith(u"v=") && parameter.size() > 2)
                return {parameter.sliced(2).toString(), {}};
        }
    }
    return {{}, messages::notWatchAddress()};
}
