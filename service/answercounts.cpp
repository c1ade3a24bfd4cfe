/*
 * Counts under a mutex; an unseen id starts at zero.
 */
#include "service/answercounts.h"

std::uint64_t AnswerCounts::count(const std::string &id)
{
    const std::lock_guard lock(m_mutex);
    return m_counts[id]++;
}
