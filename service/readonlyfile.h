// A file opened for reading at any offset; closed when the object goes.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>

class ReadOnlyFile final
{
public:
    // Throws std::system_error with the cause when the file cannot be opened.
    explicit ReadOnlyFile(const std::filesystem::path &path);
    ~ReadOnlyFile();
    ReadOnlyFile(ReadOnlyFile &&other) noexcept;
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(ReadOnlyFile &&) = delete;

    std::uint64_t size() const { return m_size; }
    // Size and time are taken together when the file opens, so they describe the same contents.
    std::chrono::system_clock::time_point modified() const { return m_modified; }

    // Fills buffer[0, length) from offset; false (errno set) on a read error or an early end of file.
    bool readAt(std::uint64_t offset, char *buffer, std::size_t length) const;

private:
    int m_descriptor = -1;
    std::uint64_t m_size = 0;
    std::chrono::system_clock::time_point m_modified;
};
