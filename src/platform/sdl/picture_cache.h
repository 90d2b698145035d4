#pragma once
// Pictures by resource path, with textures pre-scaled to the sizes they are drawn at so the
// software renderer only ever copies pixels one to one. The decoded originals are only
// needed to make those copies: a few recently used ones are kept, the rest are let go and
// decoded again if a new size is ever asked for.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/asset_files.h"
#include "platform/log.h"
#include "platform/sdl/drawable.h"
#include "platform/sdl/pixel_image.h"
#include "platform/sdl/sdl_handles.h"

namespace korvallo {

class PictureCache {
  public:
    // `keepPixels` keeps every picture's pixels for direct blits on a headless surface.
    PictureCache(SDL_Renderer* renderer, std::filesystem::path assetDir, Log& log, bool keepPixels);

    // Starts a frame: old scaled textures may go and data-folder pictures are re-checked.
    void BeginFrame();
    // Ends a drawn frame: originals over their budget go, and the first frame after
    // ScreenChanged() lets go of every picture it did not draw, since those belong to screens
    // that are gone.
    void EndFrame();
    // Scaled textures of the old output size are of no use after a resize.
    void DropScaled();
    // A new screen replaced the old one.
    void ScreenChanged() { sweepPending_ = true; }
    // Nothing is drawn until the picture changes: every size an animation passed through and
    // every picture the last frame did not draw goes now.
    void Settled() { Sweep(); }

    // Native pixel size; {0,0} when the picture is missing.
    Vec2 Size(const std::string& sprite);
    // The box of the pixels at least half opaque; {0,0,0,0} when the picture is missing.
    RectF VisibleBounds(const std::string& sprite);
    // Every pixel fully opaque (a background that hides whatever was under it).
    bool IsOpaque(const std::string& sprite);

    struct Texture {
        Drawable* drawable = nullptr;
        bool exact = false;  // already at the asked size (and slicing)
        int width = 0;       // of `drawable`
        int height = 0;
        bool tinted = false;  // the tint's colour is in the pixels already
    };
    // The picture at `width` x `height` output pixels, nine-sliced with `destBorder` output
    // pixels when `sourceBorder` > 0. When this frame's scaling budget is spent the native
    // texture comes back with exact=false and the caller stretches and tints it. The tint's
    // colour (not its alpha) is multiplied into the pixels, since the software renderer
    // modulates several times slower than it copies.
    // With `round` the picture keeps only the circle inscribed in it, with a smooth edge; it
    // is always made at the asked size, whatever the budget.
    Texture At(const std::string& sprite, int width, int height, float sourceBorder,
               float destBorder, Color tint, bool round = false);

    size_t ScaledBytes() const { return scaledBytes_; }
    // Decoded originals held right now.
    size_t OriginalBytes() const { return originalBytes_; }
    // Pictures kept at their own size for drawing.
    size_t NativeBytes() const { return nativeBytes_; }

  private:
    struct Scaled {
        std::unique_ptr<Drawable> drawable;
        std::uint64_t lastUsed = 0;
        size_t bytes = 0;
    };
    // size, borders x 16, tint, round
    using ScaledKey = std::tuple<int, int, int, int, std::uint32_t, bool>;
    struct Picture {
        bool missing = true;
        bool opaque = false;
        int width = 0;  // of the decoded picture, known even while `pixels` is let go
        int height = 0;
        PixelImage pixels;  // the decoded original; empty while let go
        std::uint64_t pixelsUsed = 0;
        std::unique_ptr<Drawable> native;
        std::uint64_t nativeUsed = 0;
        std::filesystem::file_time_type mtime{};
        std::uint64_t checkedFrame = 0;
        std::optional<RectF> visible;
        std::map<ScaledKey, Scaled> scaled;
    };

    Picture* Find(const std::string& sprite);
    void Load(const std::string& sprite, Picture& picture);
    std::filesystem::path Resolve(const std::string& sprite) const;
    // The picture's pixels as the cache keeps them (data-folder pictures shrunk to fit).
    PixelImage Decode(const std::string& sprite, std::string& why) const;
    // The decoded original, decoded again when it was let go; null if that fails.
    const PixelImage* Original(const std::string& sprite, Picture& picture);
    void DropOriginal(Picture& picture);
    // Lets go of the least recently used originals, other than `keep`, over the budget.
    void TrimOriginals(const Picture* keep);
    Drawable* Native(const std::string& sprite, Picture& picture);
    void Forget(Picture& picture);
    void Evict();
    // Lets go of every texture and original not used in this frame.
    void Sweep();

    SDL_Renderer* renderer_;
    bool keepPixels_;
    AssetFiles assets_;
    Log& log_;
    std::unordered_map<std::string, Picture> pictures_;
    std::set<std::string> reported_;
    std::uint64_t frame_ = 1;
    std::int64_t budgetPixels_ = 0;
    size_t scaledBytes_ = 0;
    size_t originalBytes_ = 0;
    size_t nativeBytes_ = 0;
    bool sweepPending_ = false;
};

}  // namespace korvallo
