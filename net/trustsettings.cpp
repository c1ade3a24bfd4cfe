#include "net/trustsettings.h"

#include "net/platform/certificatefolder.h"
#include "texts/messages.h"

#include <QFile>
#include <QFileInfo>

namespace Net {

using namespace Qt::StringLiterals;

namespace {

// What is wrong with a bundle of CA certificates; empty when it can be read.
QString bundleFault(const QString &path)
{
    if (QFileInfo(path).isDir())
        return messages::fileFailure("use", path, messages::isNoRegularFile());
    QFile bundle(path);
    if (!bundle.open(QIODevice::ReadOnly))
        return messages::fileFailure("read", path, bundle.errorString());
    return {};
}

// What is wrong with a folder of CA certificates; empty when it can be used.
QString folderFault(const QString &path)
{
    if (!tlsTakesCertificateFolder())
        return messages::noCertificateFolders();
    const QFileInfo folder(path);
    if (!folder.exists())
        return messages::folderFailure("use", path, messages::doesNotExist());
    if (!folder.isDir())
        return messages::folderFailure("use", path, messages::isNoFolder());
    return {};
}

// Takes `path` from `name` into *setting, or says in *error why it cannot be used.
void take(const QString &name, const QString &path, QString (*fault)(const QString &), QString *setting,
          QString *error)
{
    if (!error->isEmpty())
        return;
    if (const QString cause = fault(path); !cause.isEmpty()) {
        *error = messages::badSetting(name, cause);
        return;
    }
    *setting = QFileInfo(path).absoluteFilePath();
}

} // namespace

TrustSettings readTrustSettings(const std::optional<QString> &fileOption,
                                const std::optional<QString> &folderOption,
                                const QProcessEnvironment &environment, QString *error)
{
    TrustSettings trust;
    if (fileOption || folderOption) {
        if (fileOption)
            take(u"--cacert"_s, *fileOption, bundleFault, &trust.authorityFile, error);
        if (folderOption)
            take(u"--capath"_s, *folderOption, folderFault, &trust.authorityFolder, error);
        return trust;
    }
    // A variable is the environment's, not this run's request: one that names nothing usable (left
    // over, or a path of another system, as under wine) is passed over for the system's own, so that it
    // cannot stop every download, plain http included.
    const auto takeVariable = [](const QString &path, QString (*fault)(const QString &), QString *setting) {
        if (fault(path).isEmpty())
            *setting = QFileInfo(path).absoluteFilePath();
    };
    const QString curlBundle = environment.value(u"CURL_CA_BUNDLE"_s);
    if (!curlBundle.isEmpty()) {
        takeVariable(curlBundle, bundleFault, &trust.authorityFile);
        return trust;
    }
    if (const QString bundle = environment.value(u"SSL_CERT_FILE"_s); !bundle.isEmpty())
        takeVariable(bundle, bundleFault, &trust.authorityFile);
    if (const QString folder = environment.value(u"SSL_CERT_DIR"_s); !folder.isEmpty())
        takeVariable(folder, folderFault, &trust.authorityFolder);
    return trust;
}

} // namespace Net
