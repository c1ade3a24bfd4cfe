/*
 * Runs a minimal SOCKS5 server on a loopback port. One thread accepts clients, and each client
 * gets a thread of its own that does the handshake, connects to the named target and relays bytes.
 * A relay ends when either side closes or both stay silent. The target list and the thread list
 * share one mutex, which targets() also takes from the test's thread. The destructor stops the
 * acceptor first and then joins every relay thread, so it waits for open relays to end.
 */
#include "tests/support/socksproxy.h"

#include <QString>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <string>

namespace {

// recv may return fewer bytes than asked, so this loops until `size` bytes are in; a closed
// connection or an error gives false.
bool readExactly(int socket, unsigned char *buffer, size_t size)
{
    for (size_t done = 0; done < size;) {
        const ssize_t count = ::recv(socket, buffer + done, size - done, 0);
        if (count <= 0)
            return false;
        done += size_t(count);
    }
    return true;
}

bool writeAll(int socket, const unsigned char *data, size_t size)
{
    for (size_t done = 0; done < size;) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE
        // that would end the test process.
        const ssize_t count = ::send(socket, data + done, size - done, MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        done += size_t(count);
    }
    return true;
}

// Resolves a name or a numeric address and tries each result in turn until one connects; gives -1
// when resolution fails or none connects.
int connectTo(const std::string &host, int port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    int socket = -1;
    for (addrinfo *candidate = found; candidate && socket < 0; candidate = candidate->ai_next) {
        socket = ::socket(candidate->ai_family, candidate->ai_socktype, candidate->ai_protocol);
        if (socket >= 0 && ::connect(socket, candidate->ai_addr, candidate->ai_addrlen) != 0) {
            ::close(socket);
            socket = -1;
        }
    }
    ::freeaddrinfo(found);
    return socket;
}

// Passes bytes both ways until either side closes.
void relay(int a, int b)
{
    std::array<unsigned char, 64 * 1024> buffer{};
    std::array<pollfd, 2> sides{pollfd{a, POLLIN, 0}, pollfd{b, POLLIN, 0}};
    for (;;) {
        // Ten seconds without traffic on either side, or a failed poll, ends the relay.
        if (::poll(sides.data(), sides.size(), 10'000) <= 0)
            return;
        for (size_t i = 0; i < 2; ++i) {
            // A hang-up or error is read as well, so that recv's 0 or -1 ends the relay instead of
            // leaving the loop spinning on that event.
            if (!(sides[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t count = ::recv(sides[i].fd, buffer.data(), buffer.size(), 0);
            // Whatever one side sends goes whole to the other; a closed side or a failed write
            // ends both directions.
            if (count <= 0 || !writeAll(sides[1 - i].fd, buffer.data(), size_t(count)))
                return;
        }
    }
}

} // namespace

SocksProxy::SocksProxy()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Binding to port 0 lets the system choose, and getsockname reads the chosen port back. On any
    // failure port() stays 0 and no acceptor starts.
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::listen(m_listener, 16) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { acceptLoop(); });
}

SocksProxy::~SocksProxy()
{
    // The flag and the shutdown together end acceptLoop: a failing accept returns at once, and a
    // succeeding one ends the loop at its next check.
    m_stopping = true;
    ::shutdown(m_listener, SHUT_RDWR);
    if (m_acceptor.joinable())
        m_acceptor.join();
    ::close(m_listener);
    // Relays are joined only after the acceptor has ended, so no thread is added to the list while
    // it is walked.
    for (std::thread &relay : m_relays)
        relay.join();
}

QStringList SocksProxy::targets() const
{
    const std::lock_guard lock(m_mutex);
    return m_targets;
}

void SocksProxy::acceptLoop()
{
    while (!m_stopping) {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        // The relay list changes under the same mutex that targets() takes.
        const std::lock_guard lock(m_mutex);
        m_relays.emplace_back([this, client] {
            serve(client);
            ::close(client);
        });
    }
}

// RFC 1928: a greeting that offers "no authentication", then a CONNECT to an IPv4 address, a name or
// an IPv6 address.
void SocksProxy::serve(int client)
{
    // One buffer serves every step; each length read from the client is a single byte, at most
    // 255, which fits.
    std::array<unsigned char, 262> buffer{};
    // Greeting: version 5, a count of methods and the methods themselves, which are read but not
    // checked; the answer is always "no authentication".
    if (!readExactly(client, buffer.data(), 2) || buffer[0] != 5 ||
        !readExactly(client, buffer.data(), buffer[1]))
        return;
    const std::array<unsigned char, 2> noAuthentication{5, 0};
    // Request header: version, command, a reserved byte and the address type; any command other
    // than 1 (CONNECT) ends the session.
    if (!writeAll(client, noAuthentication.data(), noAuthentication.size()) ||
        !readExactly(client, buffer.data(), 4) || buffer[1] != 1)
        return;
    std::string host;
    const unsigned char kind = buffer[3];
    // Type 1 carries four address bytes and type 4 sixteen, both turned into text; type 3 carries
    // a length byte and a name, kept as sent so that targets() shows the name.
    if (kind == 1 || kind == 4) {
        const int family = kind == 1 ? AF_INET : AF_INET6;
        const size_t size = kind == 1 ? 4 : 16;
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (!readExactly(client, buffer.data(), size) ||
            !::inet_ntop(family, buffer.data(), text.data(), text.size()))
            return;
        host = text.data();
    } else if (kind == 3) {
        if (!readExactly(client, buffer.data(), 1))
            return;
        const size_t size = buffer[0];
        if (!readExactly(client, buffer.data(), size))
            return;
        host.assign(reinterpret_cast<const char *>(buffer.data()), size);
    } else {
        return;
    }
    if (!readExactly(client, buffer.data(), 2))
        return;
    // The port comes in network order, e.g. bytes 0x1F 0x90 give 31 * 256 + 144 = 8080.
    const int port = buffer[0] * 256 + buffer[1];
    {
        const std::lock_guard lock(m_mutex);
        // Recorded before connecting, so a target that refuses the connection still appears.
        m_targets << QString::fromStdString(host) + u':' + QString::number(port);
    }
    const int server = connectTo(host, port);
    // Succeeded (0) or refused (5), bound to 0.0.0.0:0, which no client of ours reads.
    const std::array<unsigned char, 10> reply{
        5, static_cast<unsigned char>(server < 0 ? 5 : 0), 0, 1, 0, 0, 0, 0, 0, 0};
    // A refused target still gets its reply, and the calling thread then closes the client;
    // relaying starts only after a successful reply for a connected target.
    if (writeAll(client, reply.data(), reply.size()) && server >= 0)
        relay(client, server);
    if (server >= 0)
        ::close(server);
}
