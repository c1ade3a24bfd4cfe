// Runs a fuzz target once on each input file given, or on each file in a folder given, so that the
// seed corpus and the saved crash inputs are checked in the ordinary test run without libFuzzer.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// A missing folder holds no inputs: git keeps no empty regression folder.
std::vector<fs::path> inputsAt(const fs::path &path)
{
    if (!fs::is_directory(path))
        return fs::exists(path) ? std::vector<fs::path>{path} : std::vector<fs::path>{};
    std::vector<fs::path> files;
    for (const fs::directory_entry &entry : fs::directory_iterator(path)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool replay(const fs::path &file)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    std::vector<char> bytes(error ? 0 : size);
    std::ifstream in(file, std::ios::binary);
    if (error || !in.read(bytes.data(), std::streamsize(bytes.size()))) {
        std::cerr << "Cannot read " << file << ": " << (error ? error.message() : std::strerror(errno))
                  << '\n';
        return false;
    }
    // Named first, so that the input behind a failure or crash shows right above it.
    std::cout << "Replaying " << file.string() << std::endl;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "Usage: " << argv[0] << " FILE_OR_FOLDER...\n";
        return 2;
    }
    std::size_t replayed = 0;
    for (int at = 1; at < argc; ++at) {
        for (const fs::path &file : inputsAt(argv[at])) {
            if (!replay(file))
                return 1;
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::cerr << "No inputs found\n";
        return 1;
    }
    std::cout << replayed << " inputs passed\n";
    return 0;
}
