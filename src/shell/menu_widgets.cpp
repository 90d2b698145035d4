/*
 * Assembles the menu's reusable parts as small node trees from the ui kit. The functions add their
 * nodes under the parent they are given and return pointers or references to the parts a caller
 * goes on to fill or bind; the nodes stay in the tree. Positions are centres measured from the
 * parent's top left corner. Modals, pages and the network banner start hidden, so the caller or a
 * bound button has to activate them.
 */
#include "shell/menu_widgets.h"

#include <algorithm>

#include "core/ui/ui_kit.h"
#include "ludo/screen/round_image.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/panel_binding.h"
#include "platform/widgets/text.h"
#include "shell/panel_pop.h"

namespace korvallo::menu {

namespace {
// The card picture carries its own shadow margin (40 at the sides, 30 at the top); the close
// button sits inside the visible corner, right of the title ribbon.
constexpr float kCloseSize = 100.0f;
// Distance of the button's centre from the card's right and top edges: 40 + 12 + 50 = 102 and 30 +
// 12 + 50 = 92. On a card 940 wide the button is centred at x 838.
constexpr Vec2 kCloseCentre{40.0f + 12.0f + kCloseSize / 2.0f, 30.0f + 12.0f + kCloseSize / 2.0f};
}  // namespace

Modal AddModal(Node& parent, const std::string& name, Vec2 cardSize, const std::string& title,
               std::vector<Node*> showAfter) {
    Modal modal;
    modal.card = &ui::AddModal(parent, name, {540.0f, 960.0f}, cardSize, title);
    // The kit returns the card, but the node to show and hide is its parent, which holds the card.
    modal.panel = modal.card->Parent();
    modal.card->AddComponent<CanvasGroup>(1.0f);
    modal.card->AddComponent<PanelPop>();
    modal.close = &ui::AddIconButton(*modal.card, "CloseButton", "ui/buttons/close",
                                     {cardSize.x - kCloseCentre.x, kCloseCentre.y}, kCloseSize);
    // The ribbon stays clear of the close button.
    if (Node* ribbon = modal.card->Find("Title")) {
        Vec2& size = ribbon->GetLayout().size;
        // The room for the button is taken off twice, because the ribbon is centred and must
        // shrink equally on both sides. A card 940 wide allows 940 - 2 * 152 = 636; a ribbon
        // already narrower keeps its size. The card has to be wider than 304.
        size.x = std::min(size.x, cardSize.x - 2.0f * (kCloseCentre.x + kCloseSize / 2.0f));
    }
    BindShowHide(*modal.close, std::move(showAfter), {modal.panel});
    modal.panel->SetActive(false);
    return modal;
}

// The close button runs onClose and nothing else, so that callback has to hide the page itself.
// The callback is moved into the button and must capture only things that outlive it.
Page AddPage(Node& parent, const std::string& name, const std::string& title, float height,
             std::function<void()> onClose, const std::string& closeHandler) {
    Page page;
    Node& node = parent.CreateChild(name);
    node.Stretch();
    page.page = &node;
    // Just under the top bar, whatever its height.
    Node& card = ui::Child(node, "Card", {540.0f, 260.0f + height / 2.0f}, {1020.0f, height});
    card.AddComponent<Image>("ui/panel").SetSliced(ui::kPanelSliceBorder);
    page.card = &card;
    Node& ribbon = ui::Child(card, "Title", {510.0f, 85.0f}, {720.0f, 150.0f});
    ribbon.AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    Text& label = ui::AddText(ribbon, "Label", title, {360.0f, 62.0f}, {560.0f, 90.0f}, 56);
    label.SetBestFit(true, 28);
    Button& close =
        ui::AddIconButton(card, "CloseButton", "ui/buttons/close", {920.0f, 100.0f}, 110.0f);
    Bind(close, closeHandler, std::move(onClose));
    node.SetActive(false);
    return page;
}

Button& AddModeButton(Node& parent, const std::string& name, const std::string& sprite,
                      const std::string& glyph, const std::string& title,
                      const std::string& caption, Vec2 centre, Vec2 size) {
    Button& button = ui::AddButton(parent, name, sprite, "", centre, size);
    Image& image = *button.GetNode().GetComponent<Image>();
    image.SetSliced(56.0f);
    Node& node = button.GetNode();
    ui::AddImage(node, "Icon", glyph, {size.y * 0.62f, size.y * 0.46f},
                 {size.y * 0.62f, size.y * 0.62f})
        .SetPreserveAspect(true);
    // Sizes follow from the height. A button of 640 by 130 gets an icon about 81 wide, text from
    // 149.5 and a text width of 640 - 149.5 - 50 = 440.5. Without a caption the title moves down
    // from 0.36 to 0.46 of the height, level with the icon.
    const float textLeft = size.y * 1.15f;
    const float textWidth = size.x - textLeft - 50.0f;
    const float titleY = caption.empty() ? size.y * 0.46f : size.y * 0.36f;
    Text& titleText = ui::AddText(node, "Label", title, {textLeft + textWidth / 2.0f, titleY},
                                  {textWidth, size.y * 0.42f}, 64);
    titleText.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    if (!caption.empty()) {
        Text& captionText =
            ui::AddText(node, "Caption", caption, {textLeft + textWidth / 2.0f, size.y * 0.68f},
                        {textWidth, size.y * 0.24f}, 34);
        captionText.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
        captionText.SetBold(false);
    }
    return button;
}

Text& AddBalancePill(Node& parent, const std::string& name, const std::string& icon,
                     const std::string& labelName, Vec2 centre, float width, Button** plus) {
    Node& pill = ui::Child(parent, name, centre, {width, 84.0f});
    pill.AddComponent<Image>("ui/pill").SetSliced(42.0f);
    ui::AddImage(pill, "Icon", icon, {34.0f, 42.0f}, {84.0f, 84.0f}).SetPreserveAspect(true);
    // Between the icon and the "+" button.
    const float left = 78.0f;
    // A pill 300 wide leaves 78 to 228 for the amount, a box of 150 centred at 153. The width has
    // to be more than 150 for the box to have any size.
    const float right = width - 72.0f;
    Text& amount = ui::AddText(pill, labelName, "0", {(left + right) / 2.0f, 42.0f},
                               {right - left, 60.0f}, 44);
    Button& add =
        ui::AddIconButton(pill, "PlusButton", "ui/buttons/plus", {width - 34.0f, 42.0f}, 70.0f);
    // The "+" button is created either way; a caller that passes null just gets no pointer to it.
    if (plus != nullptr) {
        *plus = &add;
    }
    return amount;
}

// The factor 0.82 comes from the frame's opening: 2 * 98 / 240 is about 0.817, so a size of 170
// gives a picture about 139 wide. The frame is a sibling added after the picture, so it lies on
// top, and hiding or moving the returned picture leaves the frame where it was.
Image& AddAvatar(Node& parent, const std::string& name, Vec2 centre, float size) {
    // The frame's picture sits inside radius 98 of its 240 pixels.
    Image& picture = ui::Child(parent, name, centre, {size * 0.82f, size * 0.82f})
                         .AddComponent<RoundImage>("Profile_images/user");
    picture.SetRaycastTarget(false);
    ui::AddImage(parent, name + "Frame", "ui/avatar_frame", centre, {size, size});
    return picture;
}

Node& AddNetworkBanner(Node& parent, const std::string& name, Vec2 centre) {
    Node& banner = ui::Child(parent, name, centre, {760.0f, 84.0f});
    banner.AddComponent<Image>("ui/toast").SetSliced(42.0f);
    ui::AddImage(banner, "Icon", "ui/glyph/online", {60.0f, 42.0f}, {64.0f, 64.0f});
    Text& text = ui::AddText(banner, "Label", "No Internet Connection", {400.0f, 42.0f},
                             {600.0f, 60.0f}, 38);
    text.SetColor({0xFF, 0x8A, 0x80, 0xFF});
    banner.SetActive(false);
    return banner;
}

// Turns off outline and bold and turns on wrapping after creating the text. A caller wanting a
// bold caption has to set that on the returned label, as the feature title does.
Text& AddCaption(Node& parent, const std::string& name, const std::string& text, Vec2 centre,
                 Vec2 size, int fontSize) {
    Text& caption = ui::AddText(parent, name, text, centre, size, fontSize, ui::kInk);
    caption.SetOutline(0.0f);
    caption.SetBold(false);
    caption.SetWrap(true);
    return caption;
}

// The action is stored in the button and runs on later presses, so anything it captures by
// reference must live as long as the button.
Button& Bind(Button& button, const std::string& handler, std::function<void()> action,
             const std::string& owner) {
    button.SetHandler(handler, std::move(action), owner);
    return button;
}

}  // namespace korvallo::menu
