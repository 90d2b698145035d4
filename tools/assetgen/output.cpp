/*
 * Encodes a drawn picture or a sound track once and stores the same bytes under each requested
 * path. Picture and Sound both end in Bytes, which writes the file first and records it
 * afterwards, so a path whose write threw does not enter the list. The mutex guards only that
 * list, not the disk work, so jobs sharing one Output have to write different files.
 */
#include "output.h"

#include "picture_format.h"
#include "sound_format.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace korvallo {

namespace {

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // The error-code form does not throw for a folder that cannot be made; the stream check below
    // then reports the file.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

void Output::Picture(const Canvas& canvas, std::initializer_list<std::string> resourcePaths) {
    Picture(canvas, std::vector<std::string>(resourcePaths));
}

void Output::Picture(const Canvas& canvas, const std::vector<std::string>& resourcePaths) {
    const SurfacePtr picture = FitInside(canvas);
    const StoredPicture stored = StorePicture(
        picture.get(), exact_, canvas.ShownMoving() ? Viewing::kMoving : Viewing::kStill);
    for (const std::string& path : resourcePaths) {
        Bytes(path + ".webp", stored.bytes);
    }
}

void Output::Sound(const Track& track, const std::vector<std::string>& resourcePaths) {
    if (resourcePaths.empty()) {
        return;
    }
    // Keeping the low 31 bits makes the value fit a non-negative int. Only the first path decides
    // the serial, so reordering the paths changes it.
    const auto serial = static_cast<int>(SeedFor(resourcePaths.front()) & 0x7FFFFFFF);
    const StoredSound stored = StoreSound(track.Pcm16(), kSampleRate, track.Wav(), serial);
    for (const std::string& path : resourcePaths) {
        Bytes(path + stored.extension, stored.bytes);
    }
}

void Output::Bytes(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    WriteFile(std::filesystem::path(root_) / file, bytes);
    Record(file);
}

void Output::Record(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    written_.push_back(file);
}

std::vector<std::string> Output::Written() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

std::uint64_t SeedFor(const std::string& name) {
    // FNV-1a: fixed across runs and platforms, unlike std::hash.
    std::uint64_t h = 1469598103934665603ULL;
    // Unsigned, so a byte above 127 is not sign-extended into the upper bits.
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

}  // namespace korvallo
