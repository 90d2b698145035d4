#pragma once
// Reading and writing picture files with the safety limits every picture from disk gets:
// at most 16 MiB and 4096 pixels a side, and never a crash on bytes that are no picture.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdl/pixel_image.h"
#include "platform/video.h"

namespace korvallo {

// Nothing when the file is missing, refused or undecodable; `error` then says why.
std::optional<PixelImage> ReadPicture(const std::filesystem::path& path,
                                      std::string* error = nullptr);

// Both write next to `dest` first and rename, so a reader never sees half a file.
bool WritePng(const PixelImage& image, const std::filesystem::path& dest,
              std::string* error = nullptr);
bool WriteJpeg(const PixelImage& image, const std::filesystem::path& dest, int quality = 75,
               std::string* error = nullptr);

// Re-encodes any supported picture as JPEG (the profile photo is always stored as one).
bool WritePictureAsJpeg(const std::filesystem::path& source, const std::filesystem::path& dest,
                        int quality = 75, std::string* error = nullptr);

// The same, telling a picture over the limits (checked from the file's size and header before
// any decoding) from one that cannot be read or written.
PictureCopy CopyPictureAsJpeg(const std::filesystem::path& source,
                              const std::filesystem::path& dest, int quality, std::string& error);

}  // namespace korvallo
