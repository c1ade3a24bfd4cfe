// Certificates made with openssl for one test, in a temporary folder of their own: an authority, and
// server certificates it signs or that sign themselves. Nothing of the system's trust is involved.
#pragma once

#include <QString>
#include <QTemporaryDir>

// A server's certificate and its private key, as PEM files.
struct ServerIdentity
{
    QString certificate;
    QString key;
};

class TestCertificates final
{
public:
    enum class Server {
        Trusted,    // signed by the authority, for 127.0.0.1 and localhost, valid for two days
        Expired,    // the same, but it expired yesterday
        OtherName,  // signed by the authority, for another host only
        SelfSigned, // for 127.0.0.1 and localhost, signed by itself
    };

    // Throws std::runtime_error with openssl's words when a step fails.
    TestCertificates();

    // The authority as a bundle, for --cacert, and as a folder named by hash, for --capath.
    QString authorityFile() const;
    QString authorityFolder() const;
    ServerIdentity server(Server which) const;

private:
    QTemporaryDir m_folder;
};
