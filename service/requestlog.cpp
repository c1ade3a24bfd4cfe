#include "service/requestlog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

namespace {

// Keeps a line one line with five fields, whatever a client put in its headers.
std::string field(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text.empty() ? "-" : text;
}

} // namespace

RequestLog::RequestLog(const std::filesystem::path &path)
{
    if (path.empty())
        return;
    // Appending, so that several services or runs can share one log.
    m_file.reset(std::fopen(path.c_str(), "ae"));
    if (!m_file)
        throw std::system_error(errno, std::generic_category(),
                                "cannot open the request log " + path.string());
}

void RequestLog::record(const httplib::Request &request, int status)
{
    if (!m_file)
        return;
    const std::string line = field(request.method) + '\t' + field(request.target) + '\t' +
                             field(request.get_header_value("Range")) + '\t' +
                             field(request.get_header_value("If-Range")) + '\t' + std::to_string(status) +
                             '\n';
    const std::lock_guard lock(m_mutex);
    if (std::fputs(line.c_str(), m_file.get()) < 0 || std::fflush(m_file.get()) != 0)
        std::cerr << "vantrel-service: cannot write the request log: " << std::strerror(errno) << '\n';
}
