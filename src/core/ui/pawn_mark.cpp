/*
 * Draws a mark over a picture while the setting is on. The store watch keeps the setting current,
 * while the mark is looked up from the picture's sprite at each draw, so a changed sprite needs no
 * notice.
 */
#include "core/ui/pawn_mark.h"

#include <string>

#include "core/display_settings.h"
#include "core/store_keys.h"
#include "platform/draw_context.h"
#include "platform/node.h"
#include "platform/settings_store.h"
#include "platform/widgets/image.h"

namespace korvallo {

void PawnMark::Awake() {
    // shown_ starts out false, so the setting is read once here and again from the watch's
    // callback.
    shown_ = display_settings::PawnMarksOn(Store());
    watch_ = Store().Watch(keys::kPawnMarks,
                           [this] { shown_ = display_settings::PawnMarksOn(Store()); });
}

// The picture is held by plain pointer and must outlive this component.
std::string_view PawnMark::Mark() const {
    return display_settings::MarkFor(picture_->Sprite());
}

void PawnMark::Draw(DrawContext& context) {
    const std::string_view mark = Mark();
    if (!shown_ || mark.empty() || context.list == nullptr || context.alpha <= 0.0f) {
        return;
    }
    SpriteCommand command;
    command.sprite = std::string(mark);
    command.dest = context.world.rect;
    command.rotationDegrees = context.world.rotation;
    command.pivot = context.world.pivot;
    command.tint = Color{}.WithAlpha(context.alpha);
    command.preserveAspect = true;
    command.clip = context.clip;
    context.list->commands.emplace_back(std::move(command));
}

PawnMark& AddPawnMark(Node& holder, const Image& picture, Vec2 anchor, float side) {
    Node& node = holder.CreateChild("Mark");
    // Equal sides make a square box; preserveAspect keeps the mark's own proportions inside it.
    node.Anchor(anchor, {}, {side, side});
    return node.AddComponent<PawnMark>(picture);
}

}  // namespace korvallo
