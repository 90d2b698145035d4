/*
 * Reads picture files into surfaces or plain pixel images, and writes surfaces out as PNG or JPEG.
 * Both decoders go through DecodeChecked, which tests the file size and the header before a codec
 * runs and the pixel size after it; they differ in how they reach RGBA32. Both savers write a
 * ".part" file beside the destination and hand it to MoveIntoPlace, which renames it or deletes
 * it. Decoding and saving explain a failure in `error`; the conversions between surface and image
 * just return null or empty.
 */
#include "platform/sdl/surface_io.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/sdl/picture_header.h"
#include "platform/sdl/png_encoder.h"

namespace korvallo {

namespace {

// The comma expression makes the static true whatever IMG_Init returns, and its initialiser runs
// on the first call only, so callers can invoke this before each use of a codec.
void InitImageCodecs() {
    // Loaded once for the process; IMG_Quit is never called because other users may
    // still be decoding.
    static const bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP), true);
    (void)ready;
}

bool ReadBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& out,
               std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status)) {
        error = "no such file";
        return false;
    }
    // The size is tested before the buffer is allocated, so an oversized file costs no memory.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "unreadable";
        return false;
    }
    // The message spells out the limit, so it has to change together with kMaxPictureBytes.
    if (size > kMaxPictureBytes) {
        error = "larger than 16 MiB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    out.resize(static_cast<size_t>(size));
    // A file that shrank after its size was taken gives a short read and fails here. An empty file
    // passes, since reading zero bytes succeeds, and is left to CheckPictureBytes.
    if (!in || !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
        error = "unreadable";
        return false;
    }
    return true;
}

}  // namespace

namespace {

// The decoder's own surface, checked against the limits, in whatever format it chose.
SurfacePtr DecodeChecked(const std::filesystem::path& path, std::string& error) {
    InitImageCodecs();
    std::vector<std::uint8_t> bytes;
    if (!ReadBytes(path, bytes, error))
        return nullptr;
    error = CheckPictureBytes(bytes);
    if (!error.empty())
        return nullptr;
    const auto header = ReadPictureHeader(bytes);
    // SDL reads from `bytes` without copying, so the vector has to live until the decode is done.
    // The 1 passed to the loader makes it close `rw`, also when decoding fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, header->type.c_str()));
    if (!decoded) {
        error = "cannot be decoded";
        return nullptr;
    }
    // A decoder may still disagree with the header it was shown.
    if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxPictureSide ||
        decoded->h > kMaxPictureSide) {
        error = "wider or taller than 4096 pixels";
        return nullptr;
    }
    return decoded;
}

}  // namespace

SurfacePtr DecodePictureFile(const std::filesystem::path& path, std::string& error) {
    SurfacePtr decoded = DecodeChecked(path, error);
    if (!decoded)
        return nullptr;
    // Most pictures decode as RGBA already; converting them would only copy every pixel.
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32)
        return decoded;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        error = "cannot be decoded";
    return rgba;
}

// Tries the cheapest route first: RGBA32 is copied by rows, plain RGB24 gets its alpha filled in,
// other direct-colour formats are converted by SDL into the image, and the rest go through a
// second surface.
PixelImage DecodePictureImage(const std::filesystem::path& path, std::string& error) {
    SurfacePtr decoded = DecodeChecked(path, error);
    if (!decoded)
        return {};
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32)
        return SurfaceToImage(decoded.get());
    // Converted once, straight into the image, instead of through a second surface: a
    // 1080x1920 background is 8 MB a copy. Palettes and colour keys need the surface
    // conversion, which turns the key into transparency.
    if (decoded->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(decoded.get())) {
        // Opaque pictures (backgrounds) come as RGB; SDL's general converter is several
        // times slower than filling in the alpha here.
        PixelImage image(decoded->w, decoded->h);
        for (int y = 0; y < decoded->h; ++y) {
            // Surface rows can be padded, so each one is found through the pitch: 101 RGB pixels
            // take 303 bytes but usually sit 304 apart. The image's rows are packed, here 404
            // bytes each.
            const auto* in = static_cast<const std::uint8_t*>(decoded->pixels) +
                             static_cast<ptrdiff_t>(y) * decoded->pitch;
            std::uint8_t* out = &image.rgba[static_cast<size_t>(y) * decoded->w * 4];
            for (int x = 0; x < decoded->w; ++x, in += 3, out += 4) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                out[3] = 255;
            }
        }
        return image;
    }
    if (!SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) && !SDL_HasColorKey(decoded.get())) {
        PixelImage image(decoded->w, decoded->h);
        // A failed conversion is not an error yet: the half-made image is dropped and the surface
        // conversion below gets its turn.
        if (SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels,
                              decoded->pitch, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                              decoded->w * 4) == 0)
            return image;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Freed before SurfaceToImage allocates the image, so at most two copies of the pixels exist
    // at once instead of three.
    decoded.reset();
    if (!rgba) {
        error = "cannot be decoded";
        return {};
    }
    return SurfaceToImage(rgba.get());
}

// The caller keeps ownership of `surface`. Null or a failed conversion gives an empty image.
PixelImage SurfaceToImage(SDL_Surface* surface) {
    if (surface == nullptr)
        return {};
    // Declared outside the block because `surface` may point into it until the rows are copied.
    SurfacePtr converted;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted)
            return {};
        surface = converted.get();
    }
    PixelImage image(surface->w, surface->h);
    // Run-length encoded surfaces have valid `pixels` only while locked.
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&image.rgba[static_cast<size_t>(y) * surface->w * 4],
                    static_cast<const std::uint8_t*>(surface->pixels) +
                        static_cast<ptrdiff_t>(y) * surface->pitch,
                    static_cast<size_t>(surface->w) * 4);
    SDL_UnlockSurface(surface);
    return image;
}

SurfacePtr ImageToSurface(const PixelImage& image) {
    if (image.Empty())
        return nullptr;
    // RGBA32 names the byte order in memory, red first on either endianness, which is how the
    // image stores its pixels; rows can therefore be copied whole.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        return nullptr;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        static_cast<ptrdiff_t>(y) * surface->pitch,
                    &image.rgba[static_cast<size_t>(y) * image.width * 4],
                    static_cast<size_t>(image.width) * 4);
    return surface;
}

namespace {

// The finished file replaces `dest` in one step, so a reader never sees half of it.
bool MoveIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& dest,
                   std::string& error) {
    std::error_code ec;
    // The temporary file sits in the destination's folder, so this is a rename within one file
    // system and replaces an older file of that name.
    std::filesystem::rename(temp, dest, ec);
    if (ec) {
        // The message is taken before the removal, which overwrites `ec`.
        error = ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

bool SaveScreenshotPng(SDL_Surface* rgba, const std::filesystem::path& dest, std::string& error) {
    // EncodePng gets the raw pixels with no format argument, so other layouts are refused here
    // instead of converted.
    if (rgba == nullptr || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        error = "nothing to save";
        return false;
    }
    const std::vector<std::uint8_t> png =
        EncodePng(static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h,
                  static_cast<std::size_t>(rgba->pitch));
    auto temp = dest;
    // Appended rather than swapped for the extension: "shot.png" becomes "shot.png.part".
    temp += ".part";
    std::error_code ec;
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(reinterpret_cast<const char*>(png.data()),
                               static_cast<std::streamsize>(png.size()))) {
            error = "cannot write " + temp.string();
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    return MoveIntoPlace(temp, dest, error);
}

// Takes a surface of another format too, as the SDL_image savers convert it. `quality` matters for
// JPEG only, and the codec comes from `codec`, not from the file name.
bool SaveSurface(SDL_Surface* surface, const std::filesystem::path& dest, PictureCodec codec,
                 int quality, std::string& error) {
    InitImageCodecs();
    if (surface == nullptr) {
        error = "nothing to save";
        return false;
    }
    auto temp = dest;
    temp += ".part";
    const std::string tempName = temp.string();
    const int result = codec == PictureCodec::kPng
                           ? IMG_SavePNG(surface, tempName.c_str())
                           : IMG_SaveJPG(surface, tempName.c_str(), quality);
    std::error_code ec;
    if (result != 0) {
        error = SDL_GetError();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return MoveIntoPlace(temp, dest, error);
}

}  // namespace korvallo
