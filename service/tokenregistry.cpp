/*
 * Issues random 24-character tokens, each recorded with its video id and an expiry of now plus the
 * lifetime on the steady clock, and checks later requests against that table. One mutex guards
 * both the table and the generator, so issue and accepts can be called from any thread.
 */
#include "service/tokenregistry.h"

#include <algorithm>
#include <iterator>

TokenRegistry::TokenRegistry(std::chrono::seconds lifetime)
    : m_lifetime(lifetime), m_random(std::random_device{}())
{}

std::string TokenRegistry::issue(const std::string &id)
{
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const auto now = Clock::now();
    std::lock_guard lock(m_mutex);
    // Expired grants go here, so the table stays as small as the traffic of one lifetime.
    std::erase_if(m_grants, [now](const auto &grant) { return grant.second.expiry <= now; });
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string token;
    // Redrawn while the token is already taken, so a live grant is never replaced.
    do {
        token.clear();
        std::generate_n(std::back_inserter(token), 24, [&] { return alphabet[pick(m_random)]; });
    } while (m_grants.contains(token));
    m_grants.emplace(token, Grant{id, now + m_lifetime});
    return token;
}

bool TokenRegistry::accepts(const std::string &id, const std::string &token) const
{
    std::lock_guard lock(m_mutex);
    const auto grant = m_grants.find(token);
    return grant != m_grants.end() && grant->second.id == id && Clock::now() < grant->second.expiry;
}
