/*
 * Turns the command line into ServiceOptions by walking argv as pairs of name and value. It stops
 * at the first problem, with helpWanted or an error message set, and main prints usageText in both
 * cases. A repeated option overrides the earlier one, and only --videos is required.
 */
#include "service/serviceoptions.h"

#include <charconv>
#include <string_view>

namespace {

// Accepts only text that from_chars consumes entirely, so "80x" and "" fail instead of giving 80
// or 0; a leading space or plus sign fails too.
bool parseWholeNumber(std::string_view text, long long &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

ParsedArguments parseArguments(int argc, const char *const *argv)
{
    ParsedArguments parsed;
    bool haveVideos = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        // Parsing ends here, so arguments after --help are never checked, though an error earlier
        // on the line has already returned.
        if (name == "--help" || name == "-h") {
            parsed.helpWanted = true;
            return parsed;
        }
        if (name != "--videos" && name != "--host" && name != "--port" && name != "--token-lifetime" &&
            name != "--log") {
            parsed.error = "unknown argument '" + std::string(name) + "'";
            return parsed;
        }
        // A name in last place has no value; this check keeps argv[++i] inside the array.
        if (i + 1 == argc) {
            parsed.error = std::string(name) + " needs a value";
            return parsed;
        }
        // The value is taken whatever it looks like, so "--host --port" sets the host to "--port".
        const std::string_view value = argv[++i];
        long long number = 0;
        if (name == "--videos") {
            parsed.options.videoDirectory = value;
            haveVideos = true;
        } else if (name == "--host") {
            parsed.options.host = value;
        } else if (name == "--log") {
            parsed.options.requestLog = value;
        } else if (name == "--port") {
            if (!parseWholeNumber(value, number) || number < 0 || number > 65535) {
                parsed.error = "--port needs a number from 0 to 65535, not '" + std::string(value) + "'";
                return parsed;
            }
            parsed.options.port = static_cast<int>(number);
        } else {
            // Only the lower bound is checked; with 0, accepts never passes, since it needs now to
            // be before an expiry equal to the moment of issue.
            if (!parseWholeNumber(value, number) || number < 0) {
                parsed.error = "--token-lifetime needs a number of seconds, not '" + std::string(value) + "'";
                return parsed;
            }
            parsed.options.tokenLifetime = std::chrono::seconds(number);
        }
    }
    // Checked after the loop, so --videos may come anywhere on the line.
    if (!haveVideos)
        parsed.error = "--videos DIR is required";
    return parsed;
}

std::string usageText()
{
    return "Usage: vantrel-service --videos DIR [--host 127.0.0.1] [--port N] [--token-lifetime SECONDS]\n"
           "                       [--log FILE]\n"
           "\n"
           "Serves every file in DIR as a video whose id is the file name without extension:\n"
           "  /watch?v=ID                   watch page\n"
           "  /v/ID                         303 to /swf/player.swf?video_id=ID&t=TOKEN&fmt=flv\n"
           "  /get_video?video_id=ID&t=TOKEN  the file, as video/x-flv\n"
           "Ids of the form x_FLAG_FLAG__ID serve ID with faults; see service/README.md.\n"
           "\n"
           "  --videos DIR            folder of the video files (required)\n"
           "  --host ADDRESS          address to listen on (default 127.0.0.1)\n"
           "  --port N                port to listen on; 0 picks a free one (default 0)\n"
           "  --token-lifetime SECONDS  how long a token stays valid (default 600)\n"
           "  --log FILE              append a line per request: method, target, Range, If-Range, status\n"
           "  --help                  show this text\n"
           "\n"
           "When ready, the base address (http://HOST:PORT) is printed as the first line on stdout.\n";
}
