#pragma once
// Pictures by resource path, decoded once, with textures pre-scaled to the sizes they are
// drawn at so the software renderer only ever copies pixels one to one.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/log.h"
#include "platform/sdl/pixel_image.h"
#include "platform/sdl/sdl_handles.h"

namespace korvallo {

class PictureCache {
  public:
    PictureCache(SDL_Renderer* renderer, std::filesystem::path assetDir, Log& log);

    // Starts a frame: old scaled textures may go and data-folder pictures are re-checked.
    void BeginFrame();
    // Scaled textures of the old output size are of no use after a resize.
    void DropScaled();

    // Native pixel size; {0,0} when the picture is missing.
    Vec2 Size(const std::string& sprite);

    struct Texture {
        SDL_Texture* texture = nullptr;
        bool exact = false;  // already at the asked size (and slicing)
        int width = 0;       // of `texture`
        int height = 0;
    };
    // The picture at `width` x `height` output pixels, nine-sliced with `destBorder` output
    // pixels when `sourceBorder` > 0. When this frame's scaling budget is spent the native
    // texture comes back with exact=false and the caller stretches it.
    Texture At(const std::string& sprite, int width, int height, float sourceBorder,
               float destBorder);

    size_t ScaledBytes() const { return scaledBytes_; }

  private:
    struct Scaled {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
        size_t bytes = 0;
    };
    using ScaledKey = std::tuple<int, int, int, int>;  // width, height, borders x 16
    struct Picture {
        bool missing = true;
        PixelImage pixels;
        TexturePtr native;
        std::filesystem::file_time_type mtime{};
        std::uint64_t checkedFrame = 0;
        std::map<ScaledKey, Scaled> scaled;
    };

    Picture* Find(const std::string& sprite);
    void Load(const std::string& sprite, Picture& picture);
    std::filesystem::path Resolve(const std::string& sprite) const;
    SDL_Texture* Native(Picture& picture);
    void Forget(Picture& picture);
    void Evict();

    SDL_Renderer* renderer_;
    std::filesystem::path assetDir_;
    Log& log_;
    std::unordered_map<std::string, Picture> pictures_;
    std::set<std::string> reported_;
    std::uint64_t frame_ = 1;
    std::int64_t budgetPixels_ = 0;
    size_t scaledBytes_ = 0;
};

}  // namespace korvallo
