#pragma once
// What every fuzz target provides: libFuzzer's entry point, and the valid inputs the seeded
// mutation loop starts from (libFuzzer builds take them as a corpus written by that loop).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace korvallo::fuzz {

std::vector<std::string> Seeds();

// A folder of this process for the files a target writes: in memory where the system has
// it, since the store's syncs and picture writes on a disk cost more than the rest.
inline std::filesystem::path Scratch(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto base =
        std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    return base / ("korvallo-fuzz-" + std::to_string(getpid()) + "-" + name);
}

}  // namespace korvallo::fuzz
