#pragma once
// Builds the chat of the match screen: the three buttons along the bottom and, unless the
// players pass one device, the phrase, emoji and sticker panels, both speech bubbles and both
// sticker objects.

namespace korvallo {

class ChatController;
class Node;

struct ChatButtons {
    Node* chat = nullptr;     // phrases and typing
    Node* emoji = nullptr;    // emojis
    Node* sticker = nullptr;  // stickers
};

// The panels start hidden, the sticker objects too (the opponent's is shown and faded).
ChatController& BuildMatchChat(Node& root, ChatButtons& buttons);

}  // namespace korvallo
