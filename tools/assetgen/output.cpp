#include "output.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace korvallo {

namespace {

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* buffer = static_cast<std::vector<std::uint8_t>*>(closure);
    buffer->insert(buffer->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

void Output::Png(const Canvas& canvas, std::initializer_list<std::string> resourcePaths) {
    Png(canvas, std::vector<std::string>(resourcePaths));
}

void Output::Png(const Canvas& canvas, const std::vector<std::string>& resourcePaths) {
    cairo_surface_flush(canvas.Surface());
    std::vector<std::uint8_t> bytes;
    if (cairo_surface_write_to_png_stream(canvas.Surface(), AppendBytes, &bytes) !=
        CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode " + resourcePaths.begin()[0]);
    }
    for (const std::string& path : resourcePaths) {
        Bytes(path + ".png", bytes);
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
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

}  // namespace korvallo
