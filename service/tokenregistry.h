// Tokens handed out at /v/ID: each one is bound to the id it was made for and expires.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <string>

class TokenRegistry final
{
public:
    explicit TokenRegistry(std::chrono::seconds lifetime);

    std::string issue(const std::string &id);
    bool accepts(const std::string &id, const std::string &token) const;

private:
    using Clock = std::chrono::steady_clock;
    struct Grant
    {
        std::string id;
        Clock::time_point expiry;
    };

    std::chrono::seconds m_lifetime;
    mutable std::mutex m_mutex;
    std::mt19937_64 m_random;
    std::map<std::string, Grant, std::less<>> m_grants;
};
