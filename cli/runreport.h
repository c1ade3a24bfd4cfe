// What a headless run tells on the terminal while an address downloads: the core's reports (see
// DownloadObserver) about the address under way, with the address and its label in the progress line.
#pragma once

#include "download/downloadobserver.h"

#include <QString>

namespace Net {
class Network;
}

class Terminal;

class RunReport final : public Download::DownloadObserver
{
public:
    // With `verbose`, every request and redirection hop, the user's header lines sent with it, and
    // the service an address is asked at where it is not the one the address names.
    RunReport(Terminal &terminal, const Net::Network &network, bool verbose);

    // The address the reports that follow are about, as given; its label in the progress line (empty
    // for none); the service its requests go to.
    void beginAddress(const QString &address, const QString &label, const QString &service);
    // Why the address is asked at another service than the one it names.
    void serviceChosen(const QString &text);

    void answered(const QUrl &url, int status) override;
    void videoStarted(qint64 resumedFrom) override;
    void progress(qint64 received, qint64 total) override;
    void videoEnded() override;
    void note(const QString &text) override;
    void remark(const QString &text) override;
    void retrying(const QString &text) override;
    // Nothing: the address's outcome is told once the queue has made it (Terminal::outcome()).
    void ended(const Download::VideoDownloadResult &result) override;

private:
    Terminal &m_terminal;
    const Net::Network &m_network;
    const bool m_verbose;
    QString m_address;
    QString m_label;
    QString m_service;
};
