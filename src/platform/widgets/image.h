#pragma once
// A picture on a node: sprite by resource path, colour tint, nine-slicing and fills.

#include <string>

#include "platform/component.h"
#include "platform/draw_list.h"
#include "platform/geometry.h"

namespace korvallo {

enum class ImageType { kSimple, kSliced };

class Image : public Component {
  public:
    bool HasFrameCalls() const override { return false; }
    Image() = default;
    explicit Image(std::string sprite, Color color = {})
        : sprite_(std::move(sprite)), color_(color) {}

    // A missing picture keeps its name; the renderer leaves that slot as it was.
    // A name kept elsewhere is copied into the room the last one left (no allocation when
    // pictures of one family take turns, as a rolling dice's do).
    void SetSprite(const std::string& sprite) { sprite_ = sprite; }
    void SetSprite(std::string&& sprite) { sprite_ = std::move(sprite); }
    const std::string& Sprite() const { return sprite_; }

    void SetColor(Color color) { color_ = color; }
    Color GetColor() const { return color_; }

    void SetType(ImageType type) { type_ = type; }
    ImageType Type() const { return type_; }
    // Border in reference pixels kept unstretched when sliced.
    void SetSliceBorder(float border) { sliceBorder_ = border < 0.0f ? 0.0f : border; }
    float SliceBorder() const { return sliceBorder_; }
    // Shorthand for a sliced image with this border.
    void SetSliced(float border) {
        type_ = ImageType::kSliced;
        SetSliceBorder(border);
    }

    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    bool PreserveAspect() const { return preserveAspect_; }

    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    float FillAmount() const { return fillAmount_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool FillClockwise() const { return fillClockwise_; }

    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    bool RaycastTarget() const { return raycastTarget_; }

    // Shows only the circle inscribed in the node, with an anti-aliased edge: the one way
    // every round picture (portraits, avatars) is drawn.
    void SetRoundMask(bool round) { roundMask_ = round; }
    bool RoundMask() const { return roundMask_; }

    // Multiplied over the colour while drawing; buttons and toggles set it for pressed and
    // greyed states so the image's own colour stays what the screen set.
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color StateTint() const { return stateTint_; }

    // Resizes the node to the picture's pixel size; a missing picture changes nothing.
    void SetNativeSize();
    // Shows `sprite` only if it can be shown, else the slot stays as it was. A data-folder
    // picture ("file:" + path) counts as present when its file exists; a resource picture
    // when the video backend knows its size. Returns whether the sprite was set.
    bool SetSpriteIfPresent(const std::string& sprite);

    void Draw(DrawContext& context) override;
    bool IsRaycastTarget() const override { return raycastTarget_; }
    const char* TypeName() const override { return "Image"; }

  private:
    std::string sprite_;
    Color color_;
    Color stateTint_;
    ImageType type_ = ImageType::kSimple;
    float sliceBorder_ = 0.0f;
    bool preserveAspect_ = false;
    FillMethod fillMethod_ = FillMethod::kNone;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool raycastTarget_ = true;
    bool roundMask_ = false;
};

}  // namespace korvallo
