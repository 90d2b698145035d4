/*
 * Ties a scratch directory to the lifetime of one object: the constructor creates it, the helpers
 * read and write files by names relative to it, and the destructor deletes it.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace korvallo {

class TempFolder {
  public:
    TempFolder() {
        // Two random numbers in the name make a clash with another running test unlikely.
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() /
                ("korvallo-sdl-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code form reports a failed removal without throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const auto path = path_ / name;
        // A name may contain subfolders, which ofstream does not create.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<std::uint8_t> ReadBytes(const std::string& name) const {
        // A file that cannot be opened reads as an empty vector, the same as an empty file.
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path path_;
};

}  // namespace korvallo
