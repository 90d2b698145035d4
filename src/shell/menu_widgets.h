#pragma once
// Building blocks of the main menu's look: balance pills, mode buttons, modal panels with a
// close button, and buttons bound to the menu controller's handlers.

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace korvallo {

class Button;
class Image;
class Node;
class Text;

namespace menu {

inline constexpr const char* kOwner = "Launcher";

// A modal panel (dimmer + card + title ribbon) and its card; the panel starts hidden.
struct Modal {
    Node* panel = nullptr;
    Node* card = nullptr;
    Button* close = nullptr;
};
// The close button hides the panel and then shows `showAfter` (entries may be null).
Modal AddModal(Node& parent, const std::string& name, Vec2 cardSize, const std::string& title,
               std::vector<Node*> showAfter = {});

// A tab page between the top and the bottom bar: a card with a title and a close button that
// returns to the home tab through `onClose`.
struct Page {
    Node* page = nullptr;
    Node* card = nullptr;
};
Page AddPage(Node& parent, const std::string& name, const std::string& title, float height,
             std::function<void()> onClose, const std::string& closeHandler);

// A wide mode button: glyph on the left, title and a caption.
Button& AddModeButton(Node& parent, const std::string& name, const std::string& sprite,
                      const std::string& glyph, const std::string& title,
                      const std::string& caption, Vec2 centre, Vec2 size);

// A balance counter: icon, amount and a "+" button; returns the amount label.
Text& AddBalancePill(Node& parent, const std::string& name, const std::string& icon,
                     const std::string& labelName, Vec2 centre, float width, Button** plus);

// A round picture slot with the gold frame; returns the picture.
Image& AddAvatar(Node& parent, const std::string& name, Vec2 centre, float size);

// The "No Internet Connection" banner, hidden.
Node& AddNetworkBanner(Node& parent, const std::string& name, Vec2 centre);

// A caption in the panels' dark ink.
Text& AddCaption(Node& parent, const std::string& name, const std::string& text, Vec2 centre,
                 Vec2 size, int fontSize);

// A button that calls `action` under the handler name automation presses.
Button& Bind(Button& button, const std::string& handler, std::function<void()> action,
             const std::string& owner = kOwner);

}  // namespace menu
}  // namespace korvallo
