#pragma once
// The SDL side of picture files: decoding into surfaces and saving surfaces atomically.

#include <filesystem>
#include <string>

#include "platform/sdl/pixel_image.h"
#include "platform/sdl/sdl_handles.h"

namespace korvallo {

// A straight-alpha RGBA32 surface, or null with `error` set.
SurfacePtr DecodePictureFile(const std::filesystem::path& path, std::string& error);
// The same pixels as DecodePictureFile, converted once straight into the image; empty with
// `error` set when the file cannot be read.
PixelImage DecodePictureImage(const std::filesystem::path& path, std::string& error);

PixelImage SurfaceToImage(SDL_Surface* surface);
// A surface over a copy of the image's pixels.
SurfacePtr ImageToSurface(const PixelImage& image);

// Writes a screenshot of an RGBA32 surface as PNG, atomically, with the quick encoder.
bool SaveScreenshotPng(SDL_Surface* rgba, const std::filesystem::path& dest, std::string& error);

enum class PictureCodec { kPng, kJpeg };
bool SaveSurface(SDL_Surface* surface, const std::filesystem::path& dest, PictureCodec codec,
                 int quality, std::string& error);

}  // namespace korvallo
