#pragma once
// One file in a private temporary folder, rewritten for every input, for
// parsers that can only be reached through a file. The folder is removed
// when the fuzzer exits. It lives in memory (/dev/shm) where there is one:
// the saves under test flush to disk, which on a real disk would slow the
// fuzzer down to a few dozen inputs a second.
#include "FuzzCheck.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace brickvault::fuzz {

class ScratchFile {
public:
    explicit ScratchFile(const std::string& name)
    {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
        std::string pattern = (base / "brickvault-fuzz-XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        folder_ = pattern;
        path_ = (folder_ / name).string();
    }
    ~ScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }

    void Write(const std::uint8_t* data, std::size_t size) const
    {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        FUZZ_CHECK(out.good());
    }

private:
    std::filesystem::path folder_;
    std::string path_;
};

} // namespace brickvault::fuzz
