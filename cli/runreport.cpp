/*
 * Forwards the download core's reports to the terminal, tagged with the address that
 * beginAddress() set, which must come before the reports about that address. Reports meant only
 * for verbose runs are dropped here, and the progress line carries the label given there.
 */
#include "cli/runreport.h"

#include "commandline/messages_commandline.h"
#include "commandline/terminal.h"
#include "net/network.h"

RunReport::RunReport(Terminal &terminal, const Net::Network &network, bool verbose)
    : m_terminal(terminal), m_network(network), m_verbose(verbose)
{}

void RunReport::beginAddress(const QString &address, const QString &label, const QString &service)
{
    m_address = address;
    m_label = label;
    m_service = service;
}

void RunReport::serviceChosen(const QString &text)
{
    // The reason for another service is shown only when verbose.
    if (m_verbose)
        m_terminal.aboutAddress(m_address, text);
}

void RunReport::answered(const QUrl &url, int status)
{
    if (!m_verbose)
        return;
    // The proxy named is the one Net::proxyFor picks for this url from the network's own settings.
    m_terminal.request(url, status, Net::proxyFor(m_network.proxies(), url));
    // Header lines of the user's that went with that request.
    const QList<QByteArray> sent = m_network.requestHeaders().shownFor(url, QUrl(m_service));
    if (!sent.isEmpty())
        m_terminal.sentHeaders(sent);
}

void RunReport::videoStarted(qint64 resumedFrom)
{
    // The label stored by beginAddress() heads this address's progress line.
    m_terminal.beginProgress(m_label, resumedFrom);
}

void RunReport::progress(qint64 received, qint64 total)
{
    m_terminal.progress(received, total);
}

void RunReport::videoEnded()
{
    m_terminal.endProgress();
}

void RunReport::note(const QString &text)
{
    // Unlike remark(), a note is prefixed with the address under way.
    m_terminal.note(messages::aboutAddress(m_address, text));
}

void RunReport::remark(const QString &text)
{
    m_terminal.note(text);
}

void RunReport::retrying(const QString &text)
{
    m_terminal.retrying(m_address, text);
}

void RunReport::ended(const Download::VideoDownloadResult &) {}
