// The command line of vantrel-service.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

struct ServiceOptions
{
    std::filesystem::path videoDirectory;
    std::string host = "127.0.0.1";
    int port = 0; // 0: any free port
    std::chrono::seconds tokenLifetime{600};
    std::filesystem::path requestLog; // empty: no log
};

struct ParsedArguments
{
    ServiceOptions options;
    bool helpWanted = false;
    std::string error; // empty when the arguments are usable
};

ParsedArguments parseArguments(int argc, const char *const *argv);
std::string usageText();
