// The video files of one folder, each known by its file name without extension.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

class VideoLibrary final
{
public:
    explicit VideoLibrary(std::filesystem::path directory);

    // Looked up on every call, so files added while the service runs are served too. When several
    // files share the id, the one whose name sorts first wins.
    std::optional<std::filesystem::path> find(std::string_view id) const;

private:
    std::filesystem::path m_directory;
};
