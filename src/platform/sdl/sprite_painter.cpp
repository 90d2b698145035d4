/*
 * Draws one sprite command by picking the cheapest way that gives the wanted picture. PaintSprite
 * drops commands that would show nothing, works out the target rectangle in output pixels, and
 * asks the picture cache for a texture for that size. A partial radial fill is then drawn as
 * triangles; otherwise direct surface copies are tried first, and the SDL renderer takes what they
 * do not handle, as nine pieces, a horizontal part or the whole picture. The rotation travels
 * along as a Turn, with its pivot in output pixels.
 */
#include "platform/sdl/sprite_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/sdl/fill_shape.h"
#include "platform/sdl/nine_slice.h"

namespace korvallo {

namespace {

// Uses the smaller of the two scales and centres the result. A 200 by 200 picture in a 100 by 50
// box at (0, 0) gets scale 0.25, so 50 by 50 at (25, 0). Empty sizes return dest unchanged, which
// also avoids dividing by zero.
RectF FitAspect(const RectF& dest, Vec2 native) {
    if (native.x <= 0.0f || native.y <= 0.0f || dest.w <= 0.0f || dest.h <= 0.0f)
        return dest;
    const float scale = std::min(dest.w / native.x, dest.h / native.y);
    const float w = native.x * scale, h = native.y * scale;
    return {dest.x + (dest.w - w) * 0.5f, dest.y + (dest.h - h) * 0.5f, w, h};
}

struct Turn {
    float degrees = 0.0f;
    SDL_FPoint pivot{};  // output pixels
    // Tiny angles count as no turn, so they keep the whole-pixel copies that a real turn rules
    // out.
    bool Any() const { return std::fabs(degrees) > 0.001f; }
    SDL_FPoint Apply(SDL_FPoint p) const {
        if (!Any())
            return p;
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(a), s = std::sin(a);
        const float dx = p.x - pivot.x, dy = p.y - pivot.y;
        // Clockwise on screen, where y grows downwards.
        return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
    }
};

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect* source,
          const SDL_FRect& dest, const Turn& turn) {
    if (turn.Any()) {
        // SDL wants the centre relative to dest. Pivot (120, 80) with dest at (100, 50) gives (20,
        // 30). Since it is worked out for each call, the nine pieces of a sliced sprite turn
        // around one common point.
        const SDL_FPoint centre{turn.pivot.x - dest.x, turn.pivot.y - dest.y};
        SDL_Rect src{};
        if (source)
            src = {static_cast<int>(source->x), static_cast<int>(source->y),
                   static_cast<int>(std::ceil(source->w)), static_cast<int>(std::ceil(source->h))};
        SDL_RenderCopyExF(renderer, texture, source ? &src : nullptr, &dest, turn.degrees, &centre,
                          SDL_FLIP_NONE);
        return;
    }
    // Whole pixels on both sides keep the copy a plain one-to-one blit when sizes agree.
    const SDL_Rect dst = RoundRect({dest.x, dest.y, dest.w, dest.h});
    if (!source) {
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
        return;
    }
    const SDL_Rect src = RoundRect({source->x, source->y, source->w, source->h});
    // A source part that rounds to no pixels is left out.
    if (src.w > 0 && src.h > 0)
        SDL_RenderCopy(renderer, texture, &src, &dst);
}

void RadialFill(SDL_Renderer* renderer, const PictureCache::Texture& tex, const SDL_FRect& dest,
                const SpriteCommand& command, const Turn& turn) {
    SDL_Texture* texture = tex.drawable->Texture();
    if (!texture)
        return;
    // The fan points run from 0 to 1 across the picture, so each one serves both as a place within
    // dest and as a texture coordinate. Fewer than three points make no triangle.
    const auto fan = RadialFillFan(command.fillAmount, command.fillClockwise);
    if (fan.size() < 3)
        return;
    // A tinted texture already has the colour in its pixels, so white keeps it from being applied
    // twice. Alpha still comes from the command.
    Color t = command.tint;
    if (tex.tinted)
        t.r = t.g = t.b = 255;
    std::vector<SDL_Vertex> vertices;
    for (const Vec2 u : fan) {
        // Only the position is turned; the texture coordinate stays, so the picture turns with the
        // shape.
        const SDL_FPoint p = turn.Apply({dest.x + u.x * dest.w, dest.y + u.y * dest.h});
        vertices.push_back({p, {t.r, t.g, t.b, t.a}, {u.x, u.y}});
    }
    std::vector<int> indices;
    // Each triangle shares point 0. Five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    // Vertex colours carry the tint here; the texture's own modulation must not add to it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // Colour, alpha and blend mode stay set on an SDL texture between draws, so this path and the
    // one in PaintSprite both set all three before drawing.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

}  // namespace

void PaintSprite(PaintTarget& target, PictureCache& pictures, const SpriteCommand& command) {
    if (command.tint.a == 0 || command.sprite.empty())
        return;
    // Written as a negated comparison so that a NaN amount is dropped along with zero and negative
    // ones.
    if (command.fill != FillMethod::kNone && !(command.fillAmount > 0.0f))
        return;
    const Vec2 native = pictures.Size(command.sprite);
    if (native.x <= 0.0f)
        return;
    if (!target.BeginCommand(command.clip))
        return;
    const Letterbox& box = target.Box();
    // A sliced sprite fills the whole of dest even with preserveAspect, as its border handles the
    // change of shape.
    RectF destRef = command.preserveAspect && command.sliceBorder <= 0.0f
                        ? FitAspect(command.dest, native)
                        : command.dest;
    const SDL_Rect px = RoundRect(ReferenceToOutput(box, destRef));
    if (px.w <= 0 || px.h <= 0)
        return;
    // The border is measured in picture pixels at the source and scaled for the output: 12 at
    // scale 1.5 becomes 18. A negative border counts as none.
    const float sourceBorder = std::max(command.sliceBorder, 0.0f);
    const float destBorder = sourceBorder * box.scale;
    const PictureCache::Texture tex = pictures.At(command.sprite, px.w, px.h, sourceBorder,
                                                  destBorder, command.tint, command.roundMask);
    if (!tex.drawable)
        return;

    Turn turn;
    turn.degrees = command.rotationDegrees;
    const Vec2 pivot = ReferenceToOutput(box, command.pivot);
    turn.pivot = {pivot.x, pivot.y};
    const SDL_FRect dest{static_cast<float>(px.x), static_cast<float>(px.y),
                         static_cast<float>(px.w), static_cast<float>(px.h)};
    SDL_Renderer* renderer = target.Renderer();

    // A full radial fill needs no triangles and goes on to the ordinary copies below.
    if (command.fill == FillMethod::kRadial360 && command.fillAmount < 1.0f) {
        RadialFill(renderer, tex, dest, command, turn);
        return;
    }
    const bool horizontal = command.fill == FillMethod::kHorizontal && command.fillAmount < 1.0f;
    const float amount = horizontal ? std::clamp(command.fillAmount, 0.0f, 1.0f) : 1.0f;
    // The filled part in texture pixels: a width of 200 at amount 0.25 gives 50. An amount small
    // enough to round to 0 skips the direct copies.
    const SDL_Rect part{0, 0, static_cast<int>(std::lround(static_cast<float>(tex.width) * amount)),
                        tex.height};

    // On a headless surface exact-size copies skip the renderer: plain ones through SDL's
    // run-length blitter, faded and turned ones through our own blending.
    if (tex.exact && tex.tinted && target.CanBlit() && part.w > 0) {
        // These copies are given no tint colour, which is why the texture must already be tinted.
        // Each returns false when it did not draw, and control then falls through to the renderer.
        Drawable& drawable = *tex.drawable;
        const std::uint8_t alpha = command.tint.a;
        // Blit is given no alpha, so it is used only at full alpha. A faded horizontal part fits
        // none of the three cases and goes to the renderer.
        if (!turn.Any() && alpha == 255 &&
            target.Blit(drawable.Pixels(), horizontal ? &part : nullptr, px))
            return;
        if (!horizontal && !turn.Any() && target.BlitBlended(drawable, px, alpha))
            return;
        if (!horizontal && turn.Any() &&
            target.BlitTurned(drawable, px, turn.degrees, turn.pivot, alpha))
            return;
    }

    SDL_Texture* texture = tex.drawable->Texture();
    if (!texture)
        return;
    // As in RadialFill, colour already in the pixels must not be multiplied in again.
    if (tex.tinted)
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    else
        SDL_SetTextureColorMod(texture, command.tint.r, command.tint.g, command.tint.b);
    SDL_SetTextureAlphaMod(texture, command.tint.a);
    // An opaque picture copied straight (a full-screen background) needs no blending, which
    // makes it a plain row copy.
    const bool straight = tex.drawable->Opaque() && command.tint.a == 255 && !turn.Any();
    SDL_SetTextureBlendMode(texture, straight ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    if (!tex.exact && sourceBorder > 0.0f) {
        // Over this frame's scaling budget: stretch the nine pieces straight from the picture.
        const auto pieces = NineSlice(native.x, native.y, sourceBorder,
                                      {dest.x, dest.y, dest.w, dest.h}, destBorder);
        for (const SlicePiece& p : pieces) {
            if (p.source.w <= 0.0f || p.source.h <= 0.0f || p.dest.w <= 0.0f || p.dest.h <= 0.0f)
                continue;
            const SDL_FRect src{p.source.x, p.source.y, p.source.w, p.source.h};
            Copy(renderer, texture, &src, {p.dest.x, p.dest.y, p.dest.w, p.dest.h}, turn);
        }
        return;
    }
    if (horizontal) {
        // Source and target are cut by the same fraction, so the picture is cropped and not
        // squeezed. At 0.25, a 200 wide texture on an 80 wide dest copies 50 columns onto 20.
        const SDL_FRect src{0.0f, 0.0f, static_cast<float>(tex.width) * amount,
                            static_cast<float>(tex.height)};
        Copy(renderer, texture, &src, {dest.x, dest.y, dest.w * amount, dest.h}, turn);
        return;
    }
    // A null source takes the whole texture, stretched to dest if the sizes differ.
    Copy(renderer, texture, nullptr, dest, turn);
}

}  // namespace korvallo
