// The small documents and address pieces that the service sends.
#pragma once

#include <string>
#include <string_view>

// Keeps only unreserved characters as they are, so any id can go into an address.
std::string percentEncoded(std::string_view text);

std::string watchPage(std::string_view id);
std::string playerPage(std::string_view id);

// What a service sends in place of a video when it wants a person's consent first.
std::string consentPage();
// The same kind of page as a careless server labels it: a byte-order mark and blank lines before a
// doctype in odd letter case, so only a look past them shows HTML.
std::string sniffedConsentPage();
