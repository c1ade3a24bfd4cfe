/*
 * Builds the HTML pages and address pieces the service sends. An id shown in page text goes
 * through htmlEscaped, and an id put into a link goes through percentEncoded. page() wraps an
 * already escaped title and body in one fixed document shell. The consent pages are fixed text and
 * take no input.
 */
#include "service/webtext.h"

#include <cctype>
#include <cstdio>

namespace {

// Replaces &, <, > and the double quote with entities and copies every other byte unchanged,
// multi-byte UTF-8 sequences included.
std::string htmlEscaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Title and body are inserted as given, so callers escape any id before passing it.
std::string page(std::string_view title, std::string_view body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + std::string(title) +
           "</title></head>\n<body>" + std::string(body) + "</body></html>\n";
}

} // namespace

std::string percentEncoded(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        // The cast keeps bytes above 127 non-negative, as std::isalnum requires, so such bytes
        // reach the escaping branch without undefined behaviour.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // Room for '%', two hex digits and the terminator: a space, byte 0x20, becomes %20 and
            // byte 0xE9 becomes %E9, always in upper-case hex.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            encoded += escape;
        }
    }
    return encoded;
}

std::string watchPage(std::string_view id)
{
    const std::string shown = htmlEscaped(id);
    // The heading shows the escaped id while the link carries the percent-encoded one, so the id
    // a&b shows as a&amp;b and links to /v/a%26b.
    return page("Video " + shown,
                "<h1>Video " + shown + "</h1>\n<p><a href=\"/v/" + percentEncoded(id) + "\">Play</a></p>\n");
}

std::string playerPage(std::string_view id)
{
    return page("Player", "<p>Playing " + htmlEscaped(id) + "</p>\n");
}

std::string consentPage()
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Before you continue</title></head>\n"
           "<body><h1>Before you continue</h1>\n<p>This is a consent page: we use cookies to deliver our "
           "services.</p>\n<form action=\"/consent\" method=\"post\"><button>Accept all</button></form>\n"
           "</body></html>\n";
}

std::string sniffedConsentPage()
{
    return "\xEF\xBB\xBF \n\n  <!doctype HTML><html><head><title>Before you continue</title></head>"
           "<body><p>This is a consent page.</p></body></html>\n";
}
