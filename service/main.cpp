// vantrel-service: serves the video files of a folder the way the video service did, with fault modes.
#include "service/serviceoptions.h"
#include "service/videoservice.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <pthread.h>
#include <thread>

namespace {

std::string baseAddress(const std::string &host, int port)
{
    const bool ipv6 = host.find(':') != std::string::npos;
    return "http://" + (ipv6 ? '[' + host + ']' : host) + ':' + std::to_string(port);
}

} // namespace

int main(int argc, char **argv)
{
    const ParsedArguments parsed = parseArguments(argc, argv);
    if (parsed.helpWanted) {
        std::cout << usageText();
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "vantrel-service: " << parsed.error << "\n\n" << usageText();
        return 2;
    }
    const ServiceOptions &options = parsed.options;
    std::error_code error;
    if (!std::filesystem::is_directory(options.videoDirectory, error)) {
        std::cerr << "vantrel-service: " << options.videoDirectory << " is not a folder\n";
        return 1;
    }

    // The stop signals are blocked before any thread starts, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that goes away mid-body must cost a failed write, not the process.
    std::signal(SIGPIPE, SIG_IGN);

    std::optional<VideoService> service;
    try {
        service.emplace(options);
    } catch (const std::system_error &error) {
        std::cerr << "vantrel-service: " << error.what() << '\n';
        return 1;
    }
    const int port = service->bind();
    if (port <= 0) {
        const int cause = errno;
        std::cerr << "vantrel-service: cannot listen on " << options.host << " port " << options.port << ": "
                  << std::strerror(cause);
        if (cause == EADDRINUSE)
            std::cerr << " (another program, perhaps another vantrel-service, listens there; stop it or "
                         "choose another --port)";
        std::cerr << '\n';
        return 1;
    }
    // Connections queue on the bound socket until the server thread accepts them, so the address can be
    // announced now. endl flushes: scripts and tests wait for this line.
    std::cout << baseAddress(options.host, port) << std::endl;

    std::atomic<bool> failed = false;
    std::thread serving([&] {
        if (!service->run()) {
            failed = true;
            kill(getpid(), SIGTERM);
        }
    });
    int received = 0;
    sigwait(&stopSignals, &received);
    service->stop();
    serving.join();
    if (failed) {
        std::cerr << "vantrel-service: the server stopped unexpectedly\n";
        return 1;
    }
    return 0;
}
