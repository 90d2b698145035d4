/*
 * Decodes pictures on demand and hands out drawables at the size, border, tint and shape asked
 * for. Find loads an entry once and remembers its size even after the decoded pixels are dropped;
 * Original decodes them again when a new copy needs them. At prefers the native drawable or an
 * existing copy, and builds a new copy within a per-frame pixel budget. BeginFrame and EndFrame
 * bracket the drawing: the frame number stamps what was used, and eviction follows those stamps.
 * Byte totals are kept by hand, so whatever drops pixels or drawables must also adjust its total.
 */
#include "platform/sdl/picture_cache.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cmath>
#include <system_error>
#include <vector>

#include "platform/sdl/nine_slice.h"
#include "platform/sdl/surface_io.h"

namespace korvallo {

namespace {

constexpr std::string_view kFilePrefix = "file:";
// Enough to pre-scale a whole screen of new sizes in one frame, not so much that a
// picture whose size animates every frame is rebuilt on every one of them.
constexpr std::int64_t kScalePixelsPerFrame = 1200 * 1200;
// Evict enforces this at the start of a frame, so copies built during the frame can exceed it for
// a while.
constexpr size_t kScaledBudgetBytes = 64u * 1024u * 1024u;
// A texture not drawn for this many frames is let go even under budget.
constexpr std::uint64_t kScaledIdleFrames = 600;
// Decoded originals kept for making new sizes: room for the small pictures whose size
// animates, while a full-screen background (8 MB at 1080x1920) is let go once its copy is made.
constexpr size_t kOriginalBudgetBytes = 6u * 1024u * 1024u;

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Decoded pictures are the big allocations (8 MB for a full-screen one). glibc raises its
// mmap threshold after the first such buffer is freed, so later ones come from the heap and
// their pages stay resident after they are freed; a fixed threshold hands each one back to
// the system when it goes.
void KeepPictureBuffersOutOfTheHeap() {
#if defined(__GLIBC__)
    // The comma expression turns the call into a static initialiser, so it runs once per process
    // however many caches are made. The setting affects the whole process.
    static const bool done = (mallopt(M_MMAP_THRESHOLD, 256 * 1024), true);
    (void)done;
#endif
}

// A name shorter than the prefix simply compares unequal, so no length check is needed.
bool IsFileSprite(const std::string& sprite) {
    return sprite.compare(0, kFilePrefix.size(), kFilePrefix) == 0;
}

// Data-folder pictures (the player's photo) are drawn at most a few hundred pixels wide;
// a camera photo is shrunk to this once on loading, and that copy is what the cache keeps.
constexpr int kDataPictureMaxSide = 512;

// A 4000x3000 photo gets factor 0.128 and becomes 512x384. The minimum of 1 keeps a very thin
// picture, such as 4000x2, from rounding to no height.
PixelImage FitDataPicture(PixelImage pixels) {
    const int longest = std::max(pixels.width, pixels.height);
    if (longest <= kDataPictureMaxSide)
        return pixels;
    const double factor = static_cast<double>(kDataPictureMaxSide) / longest;
    const int width = std::max(1, static_cast<int>(std::lround(pixels.width * factor)));
    const int height = std::max(1, static_cast<int>(std::lround(pixels.height * factor)));
    return Resample(pixels, width, height);
}

// An unreadable time becomes the default value, so a file that stays missing compares equal in
// Find and is not loaded again, while one that appears later differs.
std::filesystem::file_time_type ModifiedTime(const std::filesystem::path& path) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    return ec ? std::filesystem::file_time_type{} : time;
}

void PastePiece(const PixelImage& piece, PixelImage& into, int x, int y) {
    for (int row = 0; row < piece.height; ++row)
        for (int col = 0; col < piece.width; ++col)
            into.Set(x + col, y + row, piece.At(col, row));
}

// The rectangle must lie inside the image; nothing is clamped here.
PixelImage Crop(const PixelImage& image, int x, int y, int w, int h) {
    PixelImage out(w, h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            out.Set(col, row, image.At(x + col, y + row));
    return out;
}

PixelImage ComposeSliced(const PixelImage& source, int width, int height, float sourceBorder,
                         float destBorder) {
    PixelImage out(width, height);
    const auto pieces =
        NineSlice(static_cast<float>(source.width), static_cast<float>(source.height), sourceBorder,
                  RectF{0, 0, static_cast<float>(width), static_cast<float>(height)}, destBorder);
    for (const SlicePiece& p : pieces) {
        // Edges are rounded before sizes are taken, for source and destination alike. Two pieces
        // meeting at 10.5 both round that edge to 11, so the pasted pieces neither overlap nor
        // leave a seam.
        const int sx = static_cast<int>(std::lround(p.source.x));
        const int sy = static_cast<int>(std::lround(p.source.y));
        const int sw = static_cast<int>(std::lround(p.source.x + p.source.w)) - sx;
        const int sh = static_cast<int>(std::lround(p.source.y + p.source.h)) - sy;
        const int dx = static_cast<int>(std::lround(p.dest.x));
        const int dy = static_cast<int>(std::lround(p.dest.y));
        const int dw = static_cast<int>(std::lround(p.dest.x + p.dest.w)) - dx;
        const int dh = static_cast<int>(std::lround(p.dest.y + p.dest.h)) - dy;
        // Borders that meet leave a middle piece with no size, which cannot be cropped or
        // resampled into anything.
        if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
            continue;
        PastePiece(Resample(Crop(source, sx, sy, sw, sh), dw, dh), out, dx, dy);
    }
    return out;
}

// Keeps the circle inscribed in the picture: each pixel's alpha scales with how much of it
// lies inside, so the edge is smooth at any size.
void MaskRound(PixelImage& image) {
    const float cx = static_cast<float>(image.width) * 0.5f;
    const float cy = static_cast<float>(image.height) * 0.5f;
    const float radius = std::min(cx, cy);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // With radius 50, a pixel centre 50 away gets coverage 0.5, so alpha 200 becomes 100.
            // Centres up to 49.5 away keep their alpha and those from 50.5 on become clear.
            const float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (coverage >= 1.0f)
                continue;
            std::uint8_t& alpha = image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
            alpha = static_cast<std::uint8_t>(std::lround(alpha * coverage));
        }
    }
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path assetDir, Log& log,
                           bool keepPixels)
    : renderer_(renderer), keepPixels_(keepPixels), assets_(std::move(assetDir)), log_(log) {
    // Set before this cache decodes its first picture, so its large buffers fall under the fixed
    // threshold.
    KeepPictureBuffersOutOfTheHeap();
}

// The frame number advances first, because Evict measures idle time against it. No picture is in
// use yet, so the originals are trimmed without an exception.
void PictureCache::BeginFrame() {
    ++frame_;
    budgetPixels_ = kScalePixelsPerFrame;
    Evict();
    TrimOriginals(nullptr);
}

void PictureCache::EndFrame() {
    // The sweep waits for the end of a frame because the usage stamps then show what the frame
    // drew. Run before drawing, it would discard pictures the screen is about to need.
    if (sweepPending_) {
        sweepPending_ = false;
        Sweep();
        return;
    }
    // A window draws only when its picture changed, so a resting screen may draw no next
    // frame that would trim: an 8 MB background decoded for this one goes now.
    TrimOriginals(nullptr);
}

// Drops scaled copies, native drawables and originals not used in the current frame. The entries
// stay with their size and opacity, so Size and IsOpaque still answer without decoding.
void PictureCache::Sweep() {
    for (auto& [name, picture] : pictures_) {
        for (auto it = picture.scaled.begin(); it != picture.scaled.end();) {
            if (it->second.lastUsed == frame_) {
                ++it;
                continue;
            }
            scaledBytes_ -= it->second.bytes;
            it = picture.scaled.erase(it);
        }
        if (picture.native && picture.nativeUsed != frame_) {
            nativeBytes_ -= picture.native->Bytes();
            picture.native.reset();
        }
        if (!picture.pixels.rgba.empty() && picture.pixelsUsed != frame_)
            DropOriginal(picture);
    }
    // The allocator keeps freed pages for itself; a screen's worth of pictures is worth
    // handing back so the resident size follows what the new screen holds.
    ReleaseFreedMemory();
}

// The total is reduced while the buffer still knows its size. With no pixels held it subtracts
// zero, so Forget can call this unconditionally.
void PictureCache::DropOriginal(Picture& picture) {
    originalBytes_ -= picture.pixels.rgba.size();
    picture.pixels = {};
}

// Drops the least recently used originals until the budget holds, sparing `keep`, whose pixels the
// caller is about to use.
void PictureCache::TrimOriginals(const Picture* keep) {
    while (originalBytes_ > kOriginalBudgetBytes) {
        Picture* oldest = nullptr;
        for (auto& [name, picture] : pictures_)
            if (&picture != keep && !picture.pixels.rgba.empty() &&
                (oldest == nullptr || picture.pixelsUsed < oldest->pixelsUsed))
                oldest = &picture;
        // Reached when `keep` alone exceeds the budget, as a full-screen background of about 8 MB
        // does. Without this exit the loop would not end.
        if (oldest == nullptr)
            return;
        DropOriginal(*oldest);
    }
}

// Returns the decoded pixels, reading the file again if they were trimmed. The pointer is for
// immediate use: asking for another picture's original may drop this one.
const PixelImage* PictureCache::Original(const std::string& sprite, Picture& picture) {
    picture.pixelsUsed = frame_;
    if (picture.pixels.rgba.empty()) {
        // The file was read and checked when the picture was first asked for.
        std::string why;
        PixelImage pixels = Decode(sprite, why);
        // A file replaced since Load may have other dimensions. Its pixels would not match the
        // recorded size that callers lay out with, so they are refused.
        if (pixels.width != picture.width || pixels.height != picture.height)
            return nullptr;
        picture.pixels = std::move(pixels);
        originalBytes_ += picture.pixels.rgba.size();
        TrimOriginals(&picture);
    }
    return &picture.pixels;
}

// Native drawables and originals stay. Drawables that At returned from scaled copies are destroyed
// here.
void PictureCache::DropScaled() {
    for (auto& [name, picture] : pictures_)
        picture.scaled.clear();
    scaledBytes_ = 0;
}

void PictureCache::Evict() {
    struct Candidate {
        std::uint64_t lastUsed;
        Picture* picture;
        ScaledKey key;
    };
    std::vector<Candidate> all;
    for (auto& [name, picture] : pictures_)
        for (auto& [key, scaled] : picture.scaled)
            all.push_back({scaled.lastUsed, &picture, key});
    std::sort(all.begin(), all.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    // Candidates run from oldest to newest, so the first one that is neither idle nor over budget
    // ends the search. A copy last used in frame 100 counts as idle from frame 701.
    for (const Candidate& c : all) {
        const bool idle = c.lastUsed + kScaledIdleFrames < frame_;
        if (!idle && scaledBytes_ <= kScaledBudgetBytes)
            break;
        auto it = c.picture->scaled.find(c.key);
        scaledBytes_ -= it->second.bytes;
        c.picture->scaled.erase(it);
    }
}

// Maps a sprite name to a path. Names with the file prefix are taken literally, others are
// confined to the asset folder, and an empty result tells Load the name is not acceptable.
std::filesystem::path PictureCache::Resolve(const std::string& sprite) const {
    if (IsFileSprite(sprite))
        return std::filesystem::path(sprite.substr(kFilePrefix.size()));
    // Resource paths name pictures inside the asset folder and nothing outside it.
    const std::filesystem::path base = assets_.Inside(sprite);
    if (base.empty())
        return {};
    if (base.has_extension()) {
        const auto ext = base.extension();
        if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".webp")
            return base;
    }
    // Names without an extension arrive here, and so do those whose extension is not a listed one,
    // such as "icon.v2".
    auto found = assets_.Find(sprite, {".webp", ".png", ".jpg", ".jpeg"});
    if (!found.empty())
        return found;
    auto fallback = base;
    fallback += ".png";  // does not exist: decoding it reports the picture as missing
    return fallback;
}

// Load and Original both decode through here, so a data picture read a second time is shrunk to
// the same size that Load recorded.
PixelImage PictureCache::Decode(const std::string& sprite, std::string& why) const {
    PixelImage pixels = DecodePictureImage(Resolve(sprite), why);
    return IsFileSprite(sprite) ? FitDataPicture(std::move(pixels)) : pixels;
}

// Returns the entry to the missing state with its bytes taken off the totals. Load starts with
// this, so a failed load leaves no stale pixels, size or bounds behind.
void PictureCache::Forget(Picture& picture) {
    for (auto& [key, scaled] : picture.scaled)
        scaledBytes_ -= scaled.bytes;
    picture.scaled.clear();
    if (picture.native)
        nativeBytes_ -= picture.native->Bytes();
    picture.native.reset();
    DropOriginal(picture);
    picture.width = picture.height = 0;
    picture.visible.reset();
    picture.missing = true;
}

void PictureCache::Load(const std::string& sprite, Picture& picture) {
    Forget(picture);
    const auto path = Resolve(sprite);
    picture.mtime = ModifiedTime(path);
    std::string why = "not a resource path";
    PixelImage pixels = path.empty() ? PixelImage{} : Decode(sprite, why);
    if (pixels.Empty()) {
        // The set lets a failing sprite be logged once instead of on each attempt; Find clears the
        // mark when the file changes.
        if (reported_.insert(sprite).second) {
            if (why == "no such file" || why == "not a resource path")
                log_.Write("Missing picture: " + sprite);
            else
                log_.Write("Picture refused: " + sprite + " (" + why + ")");
        }
        return;
    }
    picture.missing = false;
    picture.width = pixels.width;
    picture.height = pixels.height;
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4. The loop
    // stops at the first value below 255.
    picture.opaque = true;
    for (size_t i = 3; i < pixels.rgba.size() && picture.opaque; i += 4)
        picture.opaque = pixels.rgba[i] == 255;
    picture.pixels = std::move(pixels);
    picture.pixelsUsed = frame_;
    originalBytes_ += picture.pixels.rgba.size();
    TrimOriginals(&picture);
}

// Failed pictures keep their entry too, so a missing asset is not searched for on later calls.
// Asset pictures are loaded once and not checked for changes; file sprites compare their
// modification time.
PictureCache::Picture* PictureCache::Find(const std::string& sprite) {
    auto [it, inserted] = pictures_.try_emplace(sprite);
    Picture& picture = it->second;
    if (inserted) {
        Load(sprite, picture);
        picture.checkedFrame = frame_;
    } else if (IsFileSprite(sprite) && picture.checkedFrame != frame_) {
        // Data-folder pictures change under us (a new profile photo); look once a frame.
        picture.checkedFrame = frame_;
        if (ModifiedTime(Resolve(sprite)) != picture.mtime) {
            // Clearing the mark lets a new failure of the changed file be logged again.
            reported_.erase(sprite);
            Load(sprite, picture);
        }
    }
    return picture.missing ? nullptr : &picture;
}

Vec2 PictureCache::Size(const std::string& sprite) {
    const Picture* picture = Find(sprite);
    if (!picture)
        return {};
    return {static_cast<float>(picture->width), static_cast<float>(picture->height)};
}

// Finds the smallest box holding the pixels that are at least half opaque, in source pixels. The
// scan runs once and its result stays until Forget clears it.
RectF PictureCache::VisibleBounds(const std::string& sprite) {
    Picture* picture = Find(sprite);
    if (!picture)
        return {};
    if (!picture->visible) {
        const PixelImage* pixels = Original(sprite, *picture);
        // The whole picture stands in when the pixels cannot be had. This answer is not stored, so
        // a later call tries again.
        if (pixels == nullptr)
            return {0.0f, 0.0f, static_cast<float>(picture->width),
                    static_cast<float>(picture->height)};
        int left = pixels->width, top = pixels->height, right = -1, bottom = -1;
        for (int y = 0; y < pixels->height; ++y)
            for (int x = 0; x < pixels->width; ++x)
                if (pixels->At(x, y).a >= 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // The right and bottom edges are inclusive, so columns 10 to 19 give a width of 10. If no
        // pixel qualified, `right` is still -1 and the bounds are empty.
        picture->visible = right < 0 ? RectF{}
                                     : RectF{static_cast<float>(left), static_cast<float>(top),
                                             static_cast<float>(right - left + 1),
                                             static_cast<float>(bottom - top + 1)};
    }
    return *picture->visible;
}

bool PictureCache::IsOpaque(const std::string& sprite) {
    const Picture* picture = Find(sprite);
    return picture && picture->opaque;
}

// Builds the full-size drawable on first need and stamps its use so Sweep keeps it. If none could
// be made, the result is null and the next call tries again.
Drawable* PictureCache::Native(const std::string& sprite, Picture& picture) {
    picture.nativeUsed = frame_;
    if (!picture.native) {
        const PixelImage* pixels = Original(sprite, picture);
        if (pixels == nullptr)
            return nullptr;
        picture.native = MakeDrawable(renderer_, *pixels, keepPixels_);
        if (picture.native)
            nativeBytes_ += picture.native->Bytes();
    }
    return picture.native.get();
}

// Returns the exact copy when it exists or can be built now, otherwise the native picture with its
// own size. The first flag tells whether the requested size was met; the last is false when the
// caller still has to apply the tint.
PictureCache::Texture PictureCache::At(const std::string& sprite, int width, int height,
                                       float sourceBorder, float destBorder, Color tint,
                                       bool round) {
    Picture* picture = Find(sprite);
    if (!picture || width <= 0 || height <= 0)
        return {};
    const bool sliced = sourceBorder > 0.0f;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    // An unmodified picture at its own size needs no scaled copy and costs nothing from the
    // scaling budget.
    if (!sliced && !round && white && width == picture->width && height == picture->height)
        return {Native(sprite, *picture), true, width, height, true};

    // Borders are compared in sixteenths of a pixel, so 12.0 and 12.03 share a copy. Without
    // slicing both are stored as 0, because `destBorder` then has no effect on the pixels.
    const ScaledKey key{width,
                        height,
                        sliced ? static_cast<int>(std::lround(sourceBorder * 16)) : 0,
                        sliced ? static_cast<int>(std::lround(destBorder * 16)) : 0,
                        static_cast<std::uint32_t>(tint.r << 16 | tint.g << 8 | tint.b),
                        round};
    auto it = picture->scaled.find(key);
    if (it == picture->scaled.end()) {
        const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
        // From 1,440,000 pixels a 1000x1000 copy leaves 440,000, so a 700x700 one waits for a
        // later frame and the native picture is drawn meanwhile. Round copies are exempt because
        // the native picture lacks the mask; they can push the budget below zero.
        if (pixels > budgetPixels_ && !round)
            return {Native(sprite, *picture), false, picture->width, picture->height, white};
        const PixelImage* original = Original(sprite, *picture);
        if (original == nullptr)
            return {};
        budgetPixels_ -= pixels;
        PixelImage image = sliced
                               ? ComposeSliced(*original, width, height, sourceBorder, destBorder)
                               : Resample(*original, width, height);
        if (round)
            MaskRound(image);
        if (!white) {
            // Multiplies the colour into the pixels and leaves alpha alone: a channel of 200 with
            // tint 128 becomes 100.
            for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
                image.rgba[i] = static_cast<std::uint8_t>(image.rgba[i] * tint.r / 255);
                image.rgba[i + 1] = static_cast<std::uint8_t>(image.rgba[i + 1] * tint.g / 255);
                image.rgba[i + 2] = static_cast<std::uint8_t>(image.rgba[i + 2] * tint.b / 255);
            }
        }
        Scaled scaled;
        scaled.drawable = MakeDrawable(renderer_, image, keepPixels_);
        if (!scaled.drawable)
            return {Native(sprite, *picture), false, picture->width, picture->height, white};
        // Four bytes for each pixel. Evict, Sweep and Forget subtract this stored figure, so the
        // total stays consistent.
        scaled.bytes = static_cast<size_t>(pixels) * 4;
        scaledBytes_ += scaled.bytes;
        it = picture->scaled.emplace(key, std::move(scaled)).first;
    }
    // New and found copies are both stamped, which protects them from Sweep at the end of this
    // frame and restarts their idle count.
    it->second.lastUsed = frame_;
    return {it->second.drawable.get(), true, width, height, true};
}

}  // namespace korvallo
