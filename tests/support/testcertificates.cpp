/*
 * Builds a private certificate authority and four server identities by running the openssl command
 * in a temporary folder, one step at a time; a failing step throws with openssl's output. The
 * authority comes first, because signing each server certificate uses its certificate and key. The
 * folder form comes last: the authority is copied in and openssl rehash names it. The accessors
 * only build paths into that folder.
 */
#include "tests/support/testcertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Each openssl run gets this long to start and the same again to finish.
constexpr int opensslWaitMs = 30'000;

// Runs openssl in `folder`; throws with what it said when it fails.
void openssl(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Merged channels put openssl's messages and errors in one stream, which the exception quotes.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(u"openssl"_s, arguments);
    const bool finished = process.waitForStarted(opensslWaitMs) && process.waitForFinished(opensslWaitMs);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // A run that timed out is killed and reaped before the throw, so no openssl process is
        // left behind.
        process.kill();
        process.waitForFinished(opensslWaitMs);
        throw std::runtime_error(
            u"openssl %1 failed: %2 %3"_s
                .arg(arguments.join(u' '), process.errorString(), QString::fromLocal8Bit(process.readAll()))
                .toStdString());
    }
}

void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error(u"cannot write %1: %2"_s.arg(path, file.errorString()).toStdString());
}

// A new P-256 key in NAME.key and a request for it.
QStringList newKeyAndRequest(const QString &name)
{
    // -nodes leaves the key unencrypted, so a test server can load it without a passphrase.
    return {u"req"_s,     u"-new"_s,       u"-newkey"_s,
            u"ec"_s,      u"-pkeyopt"_s,   u"ec_paramgen_curve:prime256v1"_s,
            u"-nodes"_s,  u"-subj"_s,      u"/CN="_s + name,
            u"-keyout"_s, name + u".key"_s};
}

const QString serverExtensions = u"basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"_s;
const QString loopbackNames = u"subjectAltName=IP:127.0.0.1,DNS:localhost\n"_s;

// A value outside the four listed also gives "selfsigned".
QString fileName(TestCertificates::Server which)
{
    switch (which) {
    case TestCertificates::Server::Trusted:
        return u"trusted"_s;
    case TestCertificates::Server::Expired:
        return u"expired"_s;
    case TestCertificates::Server::OtherName:
        return u"othername"_s;
    case TestCertificates::Server::SelfSigned:
        break;
    }
    return u"selfsigned"_s;
}

} // namespace

TestCertificates::TestCertificates()
{
    if (!m_folder.isValid())
        throw std::runtime_error("no temporary folder: " + m_folder.errorString().toStdString());
    const QString folder = m_folder.path();
    openssl(folder, newKeyAndRequest(u"authority"_s) +
                        QStringList{u"-x509"_s, u"-days"_s, u"2"_s, u"-out"_s, u"authority.pem"_s,
                                    u"-addext"_s, u"basicConstraints=critical,CA:TRUE"_s, u"-addext"_s,
                                    u"keyUsage=critical,keyCertSign,cRLSign"_s});
    // Signed by the authority: `days` from now on, a negative count ending before now.
    const auto sign = [&folder](Server which, const QString &names, int days) {
        const QString name = fileName(which);
        // Each server gets NAME.key and NAME.csr here, then NAME.ext and, from the signing,
        // NAME.pem; -CAcreateserial makes the authority's serial file on the first signing and
        // reuses it after.
        openssl(folder, newKeyAndRequest(name) + QStringList{u"-out"_s, name + u".csr"_s});
        write(folder + u'/' + name + u".ext"_s, (names + serverExtensions).toLatin1());
        openssl(folder,
                {u"x509"_s, u"-req"_s, u"-in"_s, name + u".csr"_s, u"-CA"_s, u"authority.pem"_s, u"-CAkey"_s,
                 u"authority.key"_s, u"-CAcreateserial"_s, u"-days"_s, QString::number(days), u"-extfile"_s,
                 name + u".ext"_s, u"-out"_s, name + u".pem"_s});
    };
    sign(Server::Trusted, loopbackNames, 2);
    sign(Server::Expired, loopbackNames, -1);
    sign(Server::OtherName, u"subjectAltName=DNS:elsewhere.invalid\n"_s, 2);
    // The self-signed certificate takes its names through -addext, whose value is a single line,
    // so the trailing newline is trimmed off.
    openssl(folder, newKeyAndRequest(fileName(Server::SelfSigned)) +
                        QStringList{u"-x509"_s, u"-days"_s, u"2"_s, u"-out"_s, u"selfsigned.pem"_s,
                                    u"-addext"_s, loopbackNames.trimmed()});
    // The folder form: the authority under the hash of its subject, as OpenSSL looks it up.
    QDir(folder).mkdir(u"authorities"_s);
    if (!QFile::copy(authorityFile(), authorityFolder() + u"/authority.pem"_s))
        throw std::runtime_error("cannot copy the authority into its folder");
    // rehash adds the hash-named links that make the folder usable for --capath.
    openssl(folder, {u"rehash"_s, authorityFolder()});
}

QString TestCertificates::authorityFile() const
{
    return m_folder.filePath(u"authority.pem"_s);
}

QString TestCertificates::authorityFolder() const
{
    return m_folder.filePath(u"authorities"_s);
}

ServerIdentity TestCertificates::server(Server which) const
{
    const QString name = fileName(which);
    // Paths only, e.g. Expired gives expired.pem and expired.key in the folder.
    return {.certificate = m_folder.filePath(name + u".pem"_s), .key = m_folder.filePath(name + u".key"_s)};
}
