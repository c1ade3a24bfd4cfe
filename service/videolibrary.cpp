/*
 * Finds a video file by scanning its folder on each lookup, matching each entry's name without
 * extension against the id.
 */
#include "service/videolibrary.h"

#include <system_error>

VideoLibrary::VideoLibrary(std::filesystem::path directory) : m_directory(std::move(directory)) {}

std::optional<std::filesystem::path> VideoLibrary::find(std::string_view id) const
{
    if (id.empty())
        return std::nullopt;
    std::optional<std::filesystem::path> found;
    // A folder that cannot be opened yields no entries, so find returns nullopt instead of
    // throwing.
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(m_directory, error)) {
        if (entry.path().stem() != id || !entry.is_regular_file(error))
            continue;
        if (!found || entry.path().filename() < found->filename())
            found = entry.path();
    }
    return found;
}
