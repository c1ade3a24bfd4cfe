// How often each fault id has been answered, for the faults that change from one answer to the next.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class AnswerCounts final
{
public:
    // Counts one more answer for id and returns how many came before it. Safe from any thread.
    std::uint64_t count(const std::string &id);

private:
    std::mutex m_mutex;
    std::map<std::string, std::uint64_t, std::less<>> m_counts;
};
