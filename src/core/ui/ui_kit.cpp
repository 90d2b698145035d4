/*
 * Builds screen pieces out of nodes and components. Child creates and places a node, the picture,
 * label and button helpers put components on such a node, and AddModal stacks a dimmer, a card and
 * an optional title ribbon. Each Add helper returns a reference to the piece a caller goes on to
 * adjust or fill, and the screen's styling is set on the way.
 */
#include "core/ui/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/modal_panel.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"

namespace korvallo::ui {

namespace {
// A line of text with room for accents above and descenders below.
constexpr float kLineHeight = 1.4f;
}  // namespace

Vec2 Grid::Cell(int index) const {
    // Fewer than one column would divide by zero, so it counts as one.
    const int across = columns < 1 ? 1 : columns;
    const int row = index / across;
    const int column = index % across;
    // The last row may hold fewer tiles and is centred by its own number. With 5 tiles in 3
    // columns, index 4 is in row 1, column 1, of 2 tiles: its offset is 1 - 0.5, half a step right
    // of centreX, and index 3 lies half a step left.
    const int inRow = std::min(across, count - row * across);
    const float offset = static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f;
    return {centreX + step.x * offset, top + step.y * static_cast<float>(row)};
}

void SetShown(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

Node& Child(Node& parent, std::string name, Vec2 centre, Vec2 size) {
    Node& node = parent.CreateChild(std::move(name));
    node.Place(centre, size);
    return node;
}

Image& AddImage(Node& parent, std::string name, std::string sprite, Vec2 centre, Vec2 size) {
    Image& image =
        Child(parent, std::move(name), centre, size).AddComponent<Image>(std::move(sprite));
    // A picture added this way is decoration and must not catch touches.
    image.SetRaycastTarget(false);
    return image;
}

Text& AddText(Node& parent, std::string name, std::string text, Vec2 centre, Vec2 size,
              int fontSize, Color color) {
    Text& label = Child(parent, std::move(name), centre, size).AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetSize(fontSize);
    label.SetColor(color);
    label.SetBestFit(true, FitMinSize(fontSize));
    // Small text gets the thinner outline: size 35 has 2, size 36 has 3.
    label.SetOutline(fontSize >= 36 ? 3.0f : 2.0f);
    return label;
}

Text& AddNameUnderRing(Node& parent, std::string name, std::string text, float centreX,
                       float ringBottom, float width, int fontSize) {
    // Size 32 gives 44.8, rounded up to 45. The centre then lies 24 + 22.5 below ringBottom, which
    // puts the box's top edge exactly the gap below the ring.
    const float height = std::ceil(static_cast<float>(fontSize) * kLineHeight);
    Text& label = AddText(parent, std::move(name), std::move(text),
                          {centreX, ringBottom + kNameGapUnderRing + height / 2.0f},
                          {width, height}, fontSize, kInk);
    // Removes the outline AddText has just set, so it has to follow that call.
    label.SetOutline(0.0f);
    return label;
}

Button& AddButton(Node& parent, std::string name, std::string sprite, std::string label,
                  Vec2 centre, Vec2 size, int fontSize) {
    Node& node = Child(parent, std::move(name), centre, size);
    Image& image = node.AddComponent<Image>(std::move(sprite));
    // The slice border follows the height: a button 100 high gets 30.
    image.SetSliced(size.y * 0.3f);
    Button& button = node.AddComponent<Button>();
    // An empty label creates no text node at all, which leaves a plain picture button.
    if (!label.empty()) {
        Node& text = node.CreateChild("Label");
        text.Stretch(size.y * 0.12f);
        Text& t = text.AddComponent<Text>();
        t.SetText(std::move(label));
        t.SetSize(fontSize);
        t.SetBestFit(true, FitMinSize(fontSize));
        t.SetOutline(3.0f);
    }
    return button;
}

Button& AddIconButton(Node& parent, std::string name, std::string sprite, Vec2 centre, float size) {
    Node& node = Child(parent, std::move(name), centre, {size, size});
    node.AddComponent<Image>(std::move(sprite)).SetPreserveAspect(true);
    return node.AddComponent<Button>();
}

// The card returned is a child of the modal node, and it is that node, not the card, which carries
// the ModalPanel.
Node& AddModal(Node& parent, std::string name, Vec2 cardCentre, Vec2 cardSize, std::string title) {
    Node& modal = parent.CreateChild(std::move(name));
    modal.Stretch();
    modal.AddComponent<RoundedRect>(kDim).SetRaycastTarget(true);
    modal.AddComponent<ModalPanel>();
    Node& card = Child(modal, "Card", cardCentre, cardSize);
    card.AddComponent<Image>("ui/panel").SetSliced(kPanelSliceBorder);
    if (!title.empty()) {
        Node& ribbon = card.CreateChild("Title");
        // The ribbon sits at the middle of the card's top edge. It is 40 narrower than the card,
        // up to 720: a 600 card gets 560, a 900 card gets 720.
        ribbon.Anchor({0.5f, 0.0f}, {0.0f, 10.0f}, {std::min(cardSize.x - 40.0f, 720.0f), 130.0f});
        ribbon.AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
        Node& label = ribbon.CreateChild("Label");
        label.Stretch(16.0f);
        // y grows downwards, so -8 lifts the title a little above the ribbon's middle.
        label.GetLayout().position = {0.0f, -8.0f};
        Text& t = label.AddComponent<Text>();
        t.SetText(std::move(title));
        t.SetSize(56);
        t.SetBestFit(true, 28);
        t.SetOutline(3.0f);
    }
    return card;
}

}  // namespace korvallo::ui
