#include "net/private/curltrust.h"

#include <QDir>
#include <QFile>

namespace Net {

namespace {

bool setPath(CURL *handle, CURLoption option, const QString &path)
{
    if (path.isEmpty())
        return true;
    // curl copies the string, and opens it as the system names files.
    const QByteArray name = QFile::encodeName(QDir::toNativeSeparators(path));
    return curl_easy_setopt(handle, option, name.constData()) == CURLE_OK;
}

} // namespace

bool setTrust(CURL *handle, const TrustSettings &trust)
{
    return setPath(handle, CURLOPT_CAINFO, trust.authorityFile) &&
           setPath(handle, CURLOPT_PROXY_CAINFO, trust.authorityFile) &&
           setPath(handle, CURLOPT_CAPATH, trust.authorityFolder) &&
           setPath(handle, CURLOPT_PROXY_CAPATH, trust.authorityFolder);
}

} // namespace Net
