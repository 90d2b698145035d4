/*
 * Moves pictures between files and PixelImage, with an SDL surface as the step in between. Reading
 * decodes a file to a surface and then to pixels; writing goes the other way, and the JPEG path
 * first removes the alpha. The functions that turn one file into a JPEG feed the result of
 * ReadPicture straight into WriteJpeg, and CopyPictureAsJpeg looks at size and header beforehand
 * to tell the failures apart.
 */
#include "platform/sdl/picture_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/sdl/picture_header.h"

#include "platform/sdl/surface_io.h"

namespace korvallo {

std::optional<PixelImage> ReadPicture(const std::filesystem::path& path, std::string* error) {
    std::string why;
    SurfacePtr surface = DecodePictureFile(path, why);
    if (!surface) {
        // Callers may pass a null `error`, so the reason is gathered in a local string and copied
        // out on failure.
        if (error)
            *error = why;
        return std::nullopt;
    }
    return SurfaceToImage(surface.get());
}

bool WritePng(const PixelImage& image, const std::filesystem::path& dest, std::string* error) {
    std::string why;
    SurfacePtr surface = ImageToSurface(image);
    const bool ok = SaveSurface(surface.get(), dest, PictureCodec::kPng, 0, why);
    if (!ok && error)
        *error = why;
    return ok;
}

bool WriteJpeg(const PixelImage& image, const std::filesystem::path& dest, int quality,
               std::string* error) {
    std::string why;
    // JPEG has no alpha: flatten onto white so transparent parts do not turn black.
    PixelImage flat = image;
    // Adding 127 before dividing by 255 rounds to the nearest value. Black at alpha 128 becomes (0
    // + 255 * 127 + 127) / 255 = 127, and at alpha 0 the result is 255 whatever the colour was.
    for (size_t i = 0; i + 3 < flat.rgba.size(); i += 4) {
        const unsigned a = flat.rgba[i + 3];
        for (size_t c = 0; c < 3; ++c)
            flat.rgba[i + c] =
                static_cast<std::uint8_t>((flat.rgba[i + c] * a + 255 * (255 - a) + 127) / 255);
        flat.rgba[i + 3] = 255;
    }
    SurfacePtr rgba = ImageToSurface(flat);
    SurfacePtr rgb(rgba ? SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    // A quality outside the range is pulled to its nearest end: 0 becomes 1 and 250 becomes 100.
    const bool ok =
        SaveSurface(rgb.get(), dest, PictureCodec::kJpeg, std::clamp(quality, 1, 100), why);
    if (!ok && error)
        *error = why;
    return ok;
}

bool WritePictureAsJpeg(const std::filesystem::path& source, const std::filesystem::path& dest,
                        int quality, std::string* error) {
    auto image = ReadPicture(source, error);
    if (!image)
        return false;
    return WriteJpeg(*image, dest, quality, error);
}

PictureCopy CopyPictureAsJpeg(const std::filesystem::path& source,
                              const std::filesystem::path& dest, int quality, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(source, ec);
    if (ec) {
        error = ec.message();
        return PictureCopy::kUnreadable;
    }
    if (size > kMaxPictureBytes) {
        error = "the file is larger than 16 MiB";
        return PictureCopy::kTooLarge;
    }
    // The size check above bounds this allocation to 16 MiB.
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(source, std::ios::binary);
    // A file that cannot be opened, or that yields fewer bytes than its reported size, ends here.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = "the file cannot be read";
        return PictureCopy::kUnreadable;
    }
    // A side of exactly 4096 passes and 4097 does not. Bytes without a recognised header are not
    // refused here; ReadPicture decides about them, and its failure counts as unreadable.
    if (const auto header = ReadPictureHeader(bytes);
        header && (header->width > kMaxPictureSide || header->height > kMaxPictureSide)) {
        error = "the picture is wider or taller than 4096 pixels";
        return PictureCopy::kTooLarge;
    }
    auto image = ReadPicture(source, &error);
    if (!image) {
        return PictureCopy::kUnreadable;
    }
    return WriteJpeg(*image, dest, quality, &error) ? PictureCopy::kSaved
                                                    : PictureCopy::kNotWritten;
}

}  // namespace korvallo
