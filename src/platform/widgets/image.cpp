/*
 * Draws a picture by turning its settings and the node's world placement into one SpriteCommand
 * appended to the context's list. Draw does not check that the picture exists; SetNativeSize and
 * SetSpriteIfPresent do, through the video backend or, for "file:" names, the file system, and
 * they change nothing when it is absent.
 */
#include "platform/widgets/image.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include <algorithm>
#include <cmath>

#include "platform/app.h"
#include "platform/draw_context.h"
#include "platform/node.h"
#include "platform/widgets/tint.h"

namespace korvallo {

void Image::SetFillAmount(float amount) {
    // NaN would reach the renderer's arc maths; treat it as empty.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    const Vec2 native = GetApp().Video().PictureSize(sprite_);
    if (native.x > 0.0f && native.y > 0.0f) {
        GetNode().GetLayout().size = native;
    }
}

bool Image::SetSpriteIfPresent(const std::string& sprite) {
    constexpr std::string_view kFilePrefix = "file:";
    if (sprite.empty()) {
        return false;
    }
    if (sprite.compare(0, kFilePrefix.size(), kFilePrefix) == 0) {
        std::error_code error;
        // With the error_code argument a failed lookup returns false instead of throwing, so an
        // unreadable path counts as absent.
        if (!std::filesystem::is_regular_file(sprite.substr(kFilePrefix.size()), error)) {
            return false;
        }
    } else if (GetApp().Video().PictureSize(sprite).x <= 0.0f) {
        return false;
    }
    SetSprite(sprite);
    return true;
}

void Image::Draw(DrawContext& context) {
    if (sprite_.empty() || context.list == nullptr) {
        return;
    }
    const Color tint = MultiplyColor(color_, stateTint_).WithAlpha(context.alpha);
    if (tint.a == 0) {
        return;  // invisible, though it may still catch touches
    }
    SpriteCommand command;
    command.sprite = sprite_;
    command.dest = context.world.rect;
    command.rotationDegrees = context.world.rotation;
    command.pivot = context.world.pivot;
    command.tint = tint;
    if (type_ == ImageType::kSliced) {
        // The border shrinks with the node, so a pressed (scaled) button keeps its shape.
        const float scale =
            std::min(std::fabs(context.world.scale.x), std::fabs(context.world.scale.y));
        // A border of 20 at scale 0.9 by -0.9 becomes 18: fabs keeps a mirrored node's border
        // positive, and the smaller axis decides when the two differ.
        command.sliceBorder = sliceBorder_ * scale;
    }
    command.fill = fillMethod_;
    // Without a fill method the picture is sent as full, whatever amount was set; fillAmount_
    // keeps its value for when a method is chosen.
    command.fillAmount = fillMethod_ == FillMethod::kNone ? 1.0f : fillAmount_;
    command.fillClockwise = fillClockwise_;
    command.preserveAspect = preserveAspect_;
    command.roundMask = roundMask_;
    command.clip = context.clip;
    context.list->commands.emplace_back(std::move(command));
}

}  // namespace korvallo
