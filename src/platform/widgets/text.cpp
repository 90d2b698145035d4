#include "platform/widgets/text.h"

#include <algorithm>
#include <cmath>

#include "platform/app.h"
#include "platform/draw_context.h"

namespace korvallo {

namespace {
int ScaledSize(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}
}  // namespace

Vec2 Text::PreferredSize() const {
    const TextMetrics m = GetApp().Video().MeasureText(text_, size_, bold_);
    return {m.width, m.height};
}

void Text::Draw(DrawContext& context) {
    if (text_.empty() || context.list == nullptr) {
        return;
    }
    const Color color = color_.WithAlpha(context.alpha);
    if (color.a == 0) {
        return;
    }
    const WorldRect& world = context.world;
    // Texts shrink with their node (a pressed button's label, a panel popping open).
    const float scale = std::fabs(world.scale.y);
    TextCommand command;
    command.text = text_;
    command.bold = bold_;
    const float grow = GetApp().Display().textScale;
    command.size = ScaledSize(size_, scale * grow);
    command.color = color;
    command.dest = world.rect;
    command.hAlign = hAlign_;
    command.vAlign = vAlign_;
    command.wrap = wrap_;
    command.bestFit = bestFit_;
    command.minSize = std::min(ScaledSize(minSize_, scale), command.size);
    if (grow > 1.0f && !bestFit_) {
        // Larger text grows as far as its box allows and never below the size it was made
        // for, which fits: the same fitting rule as best-fit text.
        command.bestFit = true;
        command.minSize = std::min(ScaledSize(size_, scale), command.size);
    }
    command.outlineWidth = outlineWidth_ * scale;
    command.outlineColor = outlineColor_.WithAlpha(context.alpha);
    command.rotationDegrees = world.rotation;
    command.pivot = world.pivot;
    command.clip = context.clip;
    context.list->commands.emplace_back(std::move(command));
}

}  // namespace korvallo
