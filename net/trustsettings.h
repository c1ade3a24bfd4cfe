// Which certificate authorities a secure connection trusts: those of --cacert and --capath, else
// those the variables name that the curl tool reads, else the system's own, wherever libcurl was
// built to find them.
#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace Net {

struct TrustSettings
{
    QString authorityFile{};   // a PEM bundle of CA certificates, absolute; empty: the system's
    QString authorityFolder{}; // CA certificates named by hash (openssl rehash); empty: the system's
};

// `fileOption` is --cacert, `folderOption` --capath, when given. As the curl tool does, either option
// leaves every variable unread; without them, CURL_CA_BUNDLE names the bundle, else SSL_CERT_FILE the
// bundle and SSL_CERT_DIR the folder. An empty variable counts as unset. An option's bundle that cannot
// be read, folder that is none, or folder where the system's TLS library takes none (Windows) is
// refused: *error names the option and what is wrong. A variable naming such a thing is passed over.
TrustSettings readTrustSettings(const std::optional<QString> &fileOption,
                                const std::optional<QString> &folderOption,
                                const QProcessEnvironment &environment, QString *error);

} // namespace Net
