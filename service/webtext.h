// The small documents and address pieces that the service sends.
#pragma once

#include <string>
#include <string_view>

// Keeps only unreserved characters as they are, so any id can go into an address.
std::string percentEncoded(std::string_view text);

std::string watchPage(std::string_view id);
std::string playerPage(std::string_view id);
