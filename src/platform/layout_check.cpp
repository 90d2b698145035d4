/*
 * Draws a node tree into a command list and reports, as findings, the places where the drawn
 * geometry does not fit. CheckLayout takes each text and sprite command with the node that issued
 * it, checks it alone, then compares the texts with the round pictures. CheckControls works on the
 * nodes instead: it uses hit tests to find the controls in reach and compares them with their
 * cards and with each other. FillEntryFieldsToLimit and FindHiddenPanels do no checking. The first
 * changes what the tree shows and the second lists panels that could be shown, so a caller runs
 * them around CheckLayout.
 */
#include "platform/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <variant>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/scene_walk.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/modal_panel.h"
#include "platform/widgets/selectable.h"

namespace korvallo {

namespace {

// Rounding of the renderer's whole pixels; anything past it is a fault a player sees.
constexpr float kTolerance = 1.0f;
// Overlaps thinner than this are two controls merely touching.
constexpr float kMinOverlap = 2.0f;

std::string Size(float w, float h) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0fx%.0f", static_cast<double>(w), static_cast<double>(h));
    return text;
}

std::string RectText(const RectF& r) {
    char text[96];
    std::snprintf(text, sizeof text, "%.0fx%.0f at %.0f,%.0f", static_cast<double>(r.w),
                  static_cast<double>(r.h), static_cast<double>(r.x), static_cast<double>(r.y));
    return text;
}

// One flat side is enough: a 100x0 rectangle shows nothing.
bool Empty(const RectF& r) {
    return r.w <= 0.0f || r.h <= 0.0f;
}

// The outer rectangle is widened by the tolerance on all four sides: against 0..100, a control
// spanning -1..101 is inside and one starting at -1.5 is not.
bool Inside(const RectF& inner, const RectF& outer) {
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.x + inner.w <= outer.x + outer.w + kTolerance &&
           inner.y + inner.h <= outer.y + outer.h + kTolerance;
}

// A text that its clip hides completely is skipped, but a partly clipped one is still measured
// whole against its box. With a box 120 wide, letters 121 wide pass and letters 122 wide are
// reported.
void CheckText(App& app, const TextCommand& text, const Node& owner,
               std::vector<LayoutFinding>& out) {
    if (text.text.empty() || (text.clip && Empty(Intersect(*text.clip, text.dest)))) {
        return;
    }
    const TextMetrics drawn = app.Video().MeasureDrawnText(text);
    if (drawn.width > text.dest.w + kTolerance || drawn.height > text.dest.h + kTolerance) {
        out.push_back({LayoutFault::kTextOverflow, owner.Path(),
                       "\"" + text.text + "\" takes " + Size(drawn.width, drawn.height) +
                           " in a box of " + Size(text.dest.w, text.dest.h)});
    }
}

// Where a text's letters stand in its box at their drawn size.
RectF DrawnTextRect(const TextCommand& text, const TextMetrics& drawn) {
    // The size is capped at the box, so the alignment offsets below are never negative. A text 80
    // wide, centred in a box at x 100 that is 200 wide, starts at 100 + (200 - 80) / 2 = 160.
    const float w = std::min(drawn.width, text.dest.w);
    const float h = std::min(drawn.height, text.dest.h);
    float x = text.dest.x;
    if (text.hAlign == HAlign::kCenter) {
        x += (text.dest.w - w) / 2.0f;
    } else if (text.hAlign == HAlign::kRight) {
        x += text.dest.w - w;
    }
    float y = text.dest.y;
    if (text.vAlign == VAlign::kMiddle) {
        y += (text.dest.h - h) / 2.0f;
    } else if (text.vAlign == VAlign::kBottom) {
        y += text.dest.h - h;
    }
    return {x, y, w, h};
}

// How far a rectangle reaches into a circle: the circle's radius less the distance from its
// centre to the rectangle's nearest point (0 or less when they do not meet).
float ReachIntoCircle(const RectF& rect, const RectF& circleBox) {
    // The circle has the box's shorter side as its diameter and shares the box's centre. For a
    // 100x100 box at 0,0 and a 60x20 rectangle at 90,40, the nearest point is 90,50, which is 40
    // from the centre, so the reach is 50 - 40 = 10.
    const float radius = std::min(circleBox.w, circleBox.h) / 2.0f;
    const float cx = circleBox.x + circleBox.w / 2.0f;
    const float cy = circleBox.y + circleBox.h / 2.0f;
    // Clamping the centre to the rectangle gives the nearest point, and a rectangle over the
    // centre gives the full radius. std::clamp needs its lower bound not above its upper one, so
    // callers must leave out rectangles with negative sides.
    const float nx = std::clamp(cx, rect.x, rect.x + rect.w);
    const float ny = std::clamp(cy, rect.y, rect.y + rect.h);
    return radius - std::hypot(nx - cx, ny - cy);
}

// The border is taken from both ends of a side, so twice its width must fit the shorter side. A
// border of 20 needs 40: a 30x64 picture is reported, and so is a 64x64 picture drawn at 100x36. A
// sprite gets at most one finding, and the picture is tried first.
void CheckSlice(App& app, const SpriteCommand& sprite, const Node& owner,
                std::vector<LayoutFinding>& out) {
    if (sprite.sliceBorder <= 0.0f) {
        return;
    }
    const Vec2 native = app.Video().PictureSize(sprite.sprite);
    const float twice = 2.0f * sprite.sliceBorder;
    // Without a known picture size (width 0) this test is passed over, and the border is still
    // held against the drawn size below.
    if (native.x > 0.0f && twice > std::min(native.x, native.y) + kTolerance) {
        out.push_back(
            {LayoutFault::kSliceBorder, owner.Path(),
             "border " + std::to_string(static_cast<int>(std::lround(sprite.sliceBorder))) +
                 " does not fit the picture " + sprite.sprite + " of " + Size(native.x, native.y)});
    } else if (twice > std::min(sprite.dest.w, sprite.dest.h) + kTolerance) {
        out.push_back({LayoutFault::kSliceBorder, owner.Path(),
                       "border " +
                           std::to_string(static_cast<int>(std::lround(sprite.sliceBorder))) +
                           " twice is more than the node's " + Size(sprite.dest.w, sprite.dest.h)});
    }
}

// Visible area of a node: its rectangle cut by the masks above it; empty when a group
// above it is fully faded.
RectF ShownRect(const Node& node) {
    RectF rect = node.World().rect;
    // The walk starts at the parent, so a mask or group on the node itself neither cuts nor hides
    // it here.
    for (const Node* n = node.Parent(); n != nullptr; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            // A disabled mask does not cut, and a disabled group does not fade.
            if (!c->Enabled()) {
                continue;
            }
            if (dynamic_cast<const Mask*>(c.get()) != nullptr) {
                rect = Intersect(rect, n->World().rect);
            } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                       group != nullptr && group->Alpha() <= 0.0f) {
                return {};
            }
        }
    }
    return rect;
}

// The card or modal a node is shown on, or null for the screen itself: what a panel covers
// is not laid out against what the panel holds.
const Node* LayerOf(const Node& node) {
    // Starts at the node itself, so a card or modal counts as its own layer, together with what it
    // holds.
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        if (n->Name() == "Card" || n->GetComponent<ModalPanel>() != nullptr) {
            return n;
        }
    }
    return nullptr;
}

// Starts at the parent, so a control that is itself named "Card" is measured against the card
// around it. Modal panels do not count here: without a "Card" above it, a control is measured
// against the screen.
const Node* CardOf(const Node& node) {
    for (const Node* n = node.Parent(); n != nullptr; n = n->Parent()) {
        if (n->Name() == "Card") {
            return n;
        }
    }
    return nullptr;
}

// What a player sees of the card: its picture's body without the soft shadow around it.
// Sliced corners keep their picture pixels, a stretched picture scales with the node.
RectF VisibleCard(App& app, const Node& card) {
    const WorldRect world = card.World();
    const Image* image = card.GetComponent<Image>();
    if (image == nullptr || image->Sprite().empty()) {
        return world.rect;
    }
    const Vec2 native = app.Video().PictureSize(image->Sprite());
    const RectF body = app.Video().PictureVisibleBounds(image->Sprite());
    // With no picture size or no visible body there is no shadow to subtract, and the margins
    // below would divide by zero, so the whole rectangle stands for the card.
    if (native.x <= 0.0f || native.y <= 0.0f || Empty(body)) {
        return world.rect;
    }
    // For a stretched picture the shadow grows with the node: a picture 200 wide with a 10 pixel
    // margin, on a node 400 wide, has sx = 2 and a margin of 20 on that side.
    float sx = world.rect.w / native.x;
    float sy = world.rect.h / native.y;
    if (image->Type() == ImageType::kSliced && image->SliceBorder() > 0.0f) {
        const float border = image->SliceBorder();
        // The shadow keeps its picture size only when it lies wholly in the sliced border on all
        // four sides. A margin reaching past the border runs into the stretched middle, so the
        // stretch factors stay in use.
        const bool marginsInBorder = body.x <= border && body.y <= border &&
                                     native.x - body.x - body.w <= border &&
                                     native.y - body.y - body.h <= border;
        if (marginsInBorder) {
            // Border pixels follow the node's world scale and not its size: the 10 pixel margin
            // stays 10 at scale 1, however wide the card is. The absolute value keeps a mirrored
            // node from turning the margins negative.
            sx = sy = std::min(std::fabs(world.scale.x), std::fabs(world.scale.y));
        }
    }
    const float left = body.x * sx;
    const float top = body.y * sy;
    const float right = (native.x - body.x - body.w) * sx;
    const float bottom = (native.y - body.y - body.h) * sy;
    return {world.rect.x + left, world.rect.y + top, world.rect.w - left - right,
            world.rect.h - top - bottom};
}

// A node counts as within itself, and a null start gives false, so a hit test that found nothing
// can be passed in directly.
bool IsWithin(const Node* node, const Node& ancestor) {
    for (; node != nullptr; node = node->Parent()) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

// A control that passed the reach test, kept with its mask-cut rectangle for the pair comparison.
struct Control {
    const Node* node;
    RectF shown;
};

// Filters first and compares afterwards: a control that is disabled, hidden or covered at its
// centre takes part in neither the card check nor the overlap check.
void CheckControls(App& app, Node& root, std::vector<LayoutFinding>& out) {
    std::vector<Selectable*> selectables;
    root.GetComponentsInChildren<Selectable>(selectables);
    std::vector<Control> reachable;
    std::set<const Node*> seen;
    const RectF screen{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
    for (Selectable* s : selectables) {
        const Node& node = s->GetNode();
        // A node with two Selectables is taken once, or it would be reported twice. The insert
        // comes last in the condition, so a disabled Selectable does not use up the node's place
        // for an enabled one beside it.
        if (!s->Enabled() || !node.ActiveInHierarchy() || !seen.insert(&node).second) {
            continue;
        }
        const RectF shown = ShownRect(node);
        if (Empty(shown)) {
            continue;  // scrolled out of view or faded out
        }
        // Only what a finger reaches counts; a control under a modal's dimmer is out of play.
        const Node* top = HitTopmost(root, shown.Center());
        // The topmost hit may be a child, such as a label on the button, and the control still
        // counts as reached.
        if (!IsWithin(top, node)) {
            continue;
        }
        const Node* card = CardOf(node);
        const RectF bounds = card != nullptr ? VisibleCard(app, *card) : screen;
        if (!Inside(shown, bounds)) {
            out.push_back({LayoutFault::kOutsideCard, node.Path(),
                           RectText(shown) + " is not inside " +
                               (card != nullptr ? card->Path() : std::string("the screen")) + " " +
                               RectText(bounds)});
        }
        reachable.push_back({&node, shown});
    }
    // Each pair is compared once, and the finding goes to the later control, with the earlier one
    // named in the detail.
    for (size_t i = 0; i < reachable.size(); ++i) {
        for (size_t j = i + 1; j < reachable.size(); ++j) {
            const Control& a = reachable[i];
            const Control& b = reachable[j];
            // A control inside another (a "+" on a pill button) is drawn to sit there.
            if (IsWithin(a.node, *b.node) || IsWithin(b.node, *a.node)) {
                continue;
            }
            const RectF both = Intersect(a.shown, b.shown);
            // Both sides of the shared area must reach the minimum: a 200x1 strip is two
            // neighbours touching, a 200x2 strip is an overlap.
            if (both.w >= kMinOverlap && both.h >= kMinOverlap) {
                out.push_back({LayoutFault::kOverlap, b.node->Path(),
                               "overlaps " + a.node->Path() + " by " + Size(both.w, both.h)});
            }
        }
    }
}

// Walks depth first and adds a node before its children, which gives the outermost-first order.
// The starting node is never added itself, as only children are tested.
void CollectPanels(Node& node, std::set<std::string>& shownByButtons, std::vector<Node*>& out) {
    for (const auto& child : node.Children()) {
        if (child->IsDestroyPending()) {
            continue;
        }
        // A modal's card sits right under it or under one content node.
        bool holdsCard = child->Find("Card") != nullptr;
        for (const auto& grandchild : child->Children()) {
            holdsCard = holdsCard || grandchild->Find("Card") != nullptr;
        }
        // Tests the node's own flag and not the hierarchy's: a switched-on panel under a hidden
        // parent is not listed, though the parent may be.
        if (!child->ActiveSelf() && (holdsCard || shownByButtons.count(child->Name()) != 0)) {
            out.push_back(child.get());
        }
        // Goes down into listed panels too, so a hidden modal inside a hidden panel is found as
        // well.
        CollectPanels(*child, shownByButtons, out);
    }
}

}  // namespace

const char* LayoutFaultName(LayoutFault fault) {
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a new fault without a name.
    switch (fault) {
        case LayoutFault::kTextOverflow:
            return "text-overflow";
        case LayoutFault::kOutsideCard:
            return "outside-card";
        case LayoutFault::kOverlap:
            return "overlap";
        case LayoutFault::kSliceBorder:
            return "slice-border";
        case LayoutFault::kTextOnRound:
            return "text-on-round";
    }
    return "?";
}

std::vector<LayoutFinding> CheckLayout(App& app, Node& root) {
    std::vector<LayoutFinding> out;
    DrawList list;
    DrawContext context;
    context.list = &list;
    context.video = &app.Video();
    std::vector<const Node*> owners;
    // From here on owners[i] must be the node behind list.commands[i], since the loop below uses
    // one index for both.
    DrawTreeTagged(root, context, owners);
    struct Drawn {
        RectF rect;
        const Node* owner;
        std::string text;
    };
    std::vector<Drawn> texts;
    std::vector<Drawn> rounds;
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const Node* owner = owners[i];
        if (owner == nullptr) {
            continue;
        }
        if (const auto* text = std::get_if<TextCommand>(&list.commands[i])) {
            CheckText(app, *text, *owner, out);
            // DrawnTextRect gives one upright block. That would be too wide for the short lines of
            // a wrapped text and wrong for a turned one, so such texts get only the fit check.
            if (!text->text.empty() && !text->wrap && text->rotationDegrees == 0.0f) {
                const RectF at = DrawnTextRect(*text, app.Video().MeasureDrawnText(*text));
                texts.push_back({text->clip ? Intersect(*text->clip, at) : at, owner, text->text});
            }
        } else if (const auto* sprite = std::get_if<SpriteCommand>(&list.commands[i])) {
            CheckSlice(app, *sprite, *owner, out);
            // A fully transparent picture shows no circle that a text could run into.
            if (sprite->roundMask && sprite->tint.a > 0) {
                rounds.push_back(
                    {sprite->clip ? Intersect(*sprite->clip, sprite->dest) : sprite->dest,
                     owner,
                     {}});
            }
        }
    }
    // A name beside or under a portrait is laid out to keep clear of it; a caption drawn on a
    // portrait belongs to it (a child of its node).
    for (const Drawn& text : texts) {
        for (const Drawn& round : rounds) {
            // The empty test must stay ahead of ReachIntoCircle, which clamps to the rectangle's
            // edges. Two null layers compare equal, so texts and pictures lying directly on the
            // screen are checked against each other.
            if (Empty(text.rect) || Empty(round.rect) || IsWithin(text.owner, *round.owner) ||
                LayerOf(*text.owner) != LayerOf(*round.owner)) {
                continue;
            }
            const float reach = ReachIntoCircle(text.rect, round.rect);
            if (reach >= kMinOverlap) {
                char by[32];
                std::snprintf(by, sizeof by, "%.0f", static_cast<double>(reach));
                out.push_back({LayoutFault::kTextOnRound, text.owner->Path(),
                               "\"" + text.text + "\" reaches " + by + " px into the picture " +
                                   round.owner->Path()});
            }
        }
    }
    CheckControls(app, root, out);
    return out;
}

bool FillEntryFieldsToLimit(Node& root) {
    std::vector<InputField*> fields;
    root.GetComponentsInChildren<InputField>(fields);
    bool changed = false;
    for (InputField* field : fields) {
        const size_t limit = field->CharacterLimit();
        // A limit of 0 gives no length to fill to, so the field is left as it is.
        if (limit == 0 || !field->GetNode().ActiveInHierarchy()) {
            continue;
        }
        const char widest = field->GetContentType() == ContentType::kIntegerNumber ? '8' : 'W';
        const std::string text(limit, widest);
        // Fields already holding the full text are not touched and do not count as a change.
        if (field->GetText() != text) {
            field->SetTextWithoutNotify(text);
            changed = true;
        }
    }
    return changed;
}

std::vector<Node*> FindHiddenPanels(Node& root) {
    // The names are gathered from the whole tree before the panels are walked, because a button
    // may come later in the tree than the panel it shows.
    std::set<std::string> shownByButtons;
    std::vector<Selectable*> selectables;
    root.GetComponentsInChildren<Selectable>(selectables, true);
    for (Selectable* s : selectables) {
        // "Hide(A);Show(B);Show(C)": the names after Show.
        const std::string& handler = s->HandlerName();
        // In "Hide(A);Show(B)" the match is at 8 and the bracket at 14, so the name starts at 8 +
        // 5 = 13 and is 14 - 13 = 1 character long. A Show( without a closing bracket adds no
        // name.
        for (size_t at = handler.find("Show("); at != std::string::npos;
             at = handler.find("Show(", at + 1)) {
            const size_t end = handler.find(')', at);
            if (end != std::string::npos) {
                shownByButtons.insert(handler.substr(at + 5, end - at - 5));
            }
        }
    }
    std::vector<Node*> out;
    CollectPanels(root, shownByButtons, out);
    return out;
}

}  // namespace korvallo
