// Picture files from disk (the profile photo): the header check and the decoder must refuse
// any bytes without crashing, and what they accept must fit the limits.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "fuzz_target.h"
#include "platform/sdl/picture_file.h"
#include "platform/sdl/picture_header.h"

namespace {

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

namespace korvallo::fuzz {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    PixelImage image(9, 7, {200, 30, 90, 255});
    image.FillRect(2, 2, 3, 3, {0, 0, 0, 0});
    const auto png = Scratch("seed.png");
    const auto jpg = Scratch("seed.jpg");
    if (WritePng(image, png))
        seeds.push_back(FileBytes(png));
    if (WriteJpeg(image, jpg))
        seeds.push_back(FileBytes(jpg));
    std::filesystem::remove(png);
    std::filesystem::remove(jpg);
    seeds.push_back(
        "GIF89a\x08\x00\x08\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00"
        "\x00\x00\x00,\x00\x00\x00\x00\x08\x00\x08\x00\x00\x02\x07\x84\x8f\xa9\xcb\xed"
        "\x0f\x00;");
    return seeds;
}

}  // namespace korvallo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvallo;
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto header = ReadPictureHeader(bytes)) {
        if (header->width < 0 || header->height < 0)
            std::abort();
    }
    const bool allowed = CheckPictureBytes(bytes).empty();
    static const auto path = fuzz::Scratch("input");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string why;
    const auto picture = ReadPicture(path, &why);
    std::filesystem::remove(path);
    if (picture) {
        // Only bytes the header check lets through reach a decoded picture, within limits.
        if (!allowed || picture->width > kMaxPictureSide || picture->height > kMaxPictureSide ||
            picture->rgba.size() != static_cast<size_t>(picture->width) * picture->height * 4) {
            std::fprintf(stderr, "accepted %dx%d, header check: %s\n", picture->width,
                         picture->height, CheckPictureBytes(bytes).c_str());
            std::abort();
        }
    } else if (why.empty()) {
        std::fprintf(stderr, "refused without a reason\n");
        std::abort();  // a refusal always says why
    }
    return 0;
}
