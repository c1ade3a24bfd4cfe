// One line per answered request, so that tests can see what a client asked for.
#pragma once

#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

class RequestLog final
{
public:
    // An empty path keeps no log. Throws std::system_error with the cause when the file cannot be opened.
    explicit RequestLog(const std::filesystem::path &path);

    // Appends "METHOD TARGET RANGE IF-RANGE STATUS", tab-separated, "-" for a missing header, and
    // hands it to the system before returning. Safe from any thread.
    void record(const httplib::Request &request, int status);

private:
    struct Closer
    {
        void operator()(std::FILE *file) const { std::fclose(file); }
    };

    std::mutex m_mutex;
    std::unique_ptr<std::FILE, Closer> m_file;
};
