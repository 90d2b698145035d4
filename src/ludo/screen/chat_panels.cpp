#include "ludo/screen/chat_panels.h"

#include <string>

#include "core/stickers.h"
#include "core/ui/ui_kit.h"
#include "ludo/screen/chat_controller.h"
#include "ludo/screen/chat_rules.h"
#include "ludo/screen/gif_script.h"
#include "ludo/screen/match_layout.h"
#include "platform/motion/animator.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/scroll_rect.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {

constexpr const char* kOwner = "ChatController";
constexpr float kCardWidth = 1000.0f;
// Every panel ends above the chat buttons, which stay reachable to close it. The emoji and
// sticker buttons stand one above the other at the right, clear of the autoplay banner
// along the bottom and of the first seat's panel at the left.
constexpr float kPanelBottom = 1612.0f;
constexpr float kButtonRowY = 1800.0f;
constexpr float kEmojiButtonY = 1735.0f;
constexpr float kStickerButtonY = 1858.0f;
constexpr float kChatButtonSize = 108.0f;

// A panel of the chat: a node under the screen holding a card with a title and a close
// button; returns the card.
Node& AddChatPanel(Node& root, const std::string& name, const std::string& title, float height,
                   Node*& panelOut) {
    Node& panel = root.CreateChild(name);
    panel.Stretch();
    Node& card =
        ui::Child(panel, "Card", {540.0f, kPanelBottom - height / 2.0f}, {kCardWidth, height});
    card.AddComponent<Image>("ui/panel").SetSliced(ui::kPanelSliceBorder);
    Node& ribbon = ui::Child(card, "Title", {kCardWidth / 2.0f, 70.0f}, {560.0f, 120.0f});
    ribbon.AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    Text& label = ui::AddText(ribbon, "Label", title, {280.0f, 52.0f}, {440.0f, 80.0f}, 52);
    label.SetOutline(3.0f);
    Button& close =
        ui::AddIconButton(card, "Close", "ui/buttons/close", {kCardWidth - 100.0f, 80.0f}, 92.0f);
    close.SetHandler("Hide(" + name + ")", [&panel] { panel.SetActive(false); });
    panel.SetActive(false);
    panelOut = &panel;
    return card;
}

void BuildTextPanel(Node& root, ChatController& chat) {
    constexpr float kHeight = 1000.0f;
    Node& card = AddChatPanel(root, "TextChatPanel", "Chat", kHeight, chat.TextChatPanel);

    // The phrases, two a row, in a view that scrolls.
    constexpr Vec2 kViewSize{900.0f, 600.0f};
    constexpr Vec2 kPhraseSize{430.0f, 100.0f};
    constexpr float kRowStep = 112.0f;
    Node& view = ui::Child(card, "Phrases", {kCardWidth / 2.0f, 480.0f}, kViewSize);
    view.AddComponent<RoundedRect>(Color{0xDD, 0xE3, 0xF0, 0xFF}, 36.0f);
    view.AddComponent<Mask>();
    Node& content = view.CreateChild("parentofText");
    const int rows = (chat::kPhraseCount + 1) / 2;
    content.GetLayout().anchorMin = {0.0f, 0.0f};
    content.GetLayout().anchorMax = {1.0f, 0.0f};
    content.GetLayout().pivot = {0.5f, 0.0f};
    content.GetLayout().size = {0.0f, static_cast<float>(rows) * kRowStep + 14.0f};
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(content);
    scroll.SetHorizontal(false);
    const ui::Grid grid{chat::kPhraseCount, 2, 450.0f, 64.0f, {450.0f, kRowStep}};
    for (int i = 0; i < chat::kPhraseCount; ++i) {
        const Vec2 centre = grid.Cell(i);
        Button& phrase = ui::AddButton(content, "Phrase" + std::to_string(i), "ui/button_blue",
                                       std::string(chat::kPhrases[static_cast<size_t>(i)]), centre,
                                       kPhraseSize, 38);
        phrase.SetHandler(
            "ChatinButtonclicked(" + std::to_string(i) + ")",
            [&chat, i] { chat.ChatinButtonclicked(i); }, kOwner);
    }
    chat.parentofText = &content;

    // Free text with its send button.
    Node& field = ui::Child(card, "inputText", {355.0f, 880.0f}, {620.0f, 116.0f});
    field.AddComponent<RoundedRect>(ui::kWhite, Color{0xE4, 0xE8, 0xF2, 0xFF}, 58.0f);
    InputField& input = field.AddComponent<InputField>();
    input.SetCharacterLimit(chat::kTypedTextLimit);
    input.SetPlaceholderText("Type a message");
    input.SetFontSize(40);
    input.SetTextColor(ui::kInk);
    chat.inputText = &input;
    Button& send = ui::AddButton(card, "SendButton", "ui/button_green", "Send", {810.0f, 880.0f},
                                 {240.0f, 116.0f}, 48);
    send.SetHandler(
        "chatkeyboardbtnsendclicked()", [&chat] { chat.chatkeyboardbtnsendclicked(); }, kOwner);
}

void BuildEmojiPanel(Node& root, ChatController& chat) {
    constexpr int kColumns = 8;
    constexpr float kStep = 112.0f;
    const ui::Grid grid{chat::kEmojiCount, kColumns, kCardWidth / 2.0f, 190.0f, {kStep, kStep}};
    const float height = 190.0f + kStep * static_cast<float>(grid.Rows()) + 40.0f;
    Node& card = AddChatPanel(root, "emogiChatPanel", "Emojis", height, chat.emogiChatPanel);
    Node& holder =
        ui::Child(card, "ParentofEmogi", {kCardWidth / 2.0f, height / 2.0f}, {kCardWidth, height});
    for (int i = 0; i < chat::kEmojiCount; ++i) {
        Node& button =
            ui::Child(holder, "Emoji" + std::to_string(i), grid.Cell(i), {104.0f, 104.0f});
        ui::AddImage(button, "Picture", "Emojis/" + std::to_string(i), {52.0f, 52.0f},
                     {92.0f, 92.0f});
        button.AddComponent<RoundedRect>(Color{0xFF, 0xFF, 0xFF, 0x01}, 30.0f);
        button.AddComponent<Button>().SetHandler(
            "emogiButtonClicked(" + std::to_string(i) + ")",
            [&chat, i] { chat.emogiButtonClicked(i); }, kOwner);
    }
    chat.ParentofEmogi = &holder;
}

void BuildStickerPanel(Node& root, ChatController& chat, GifScript& gif) {
    constexpr int kColumns = 5;
    constexpr float kStep = 180.0f;
    constexpr float kRowStep = 196.0f;
    // Every sticker, then the free place that promises more.
    const ui::Grid grid{
        stickers::kCount + 1, kColumns, kCardWidth / 2.0f, 250.0f, {kStep, kRowStep}};
    const float height = 190.0f + kRowStep * static_cast<float>(grid.Rows()) + 10.0f;
    Node& card = AddChatPanel(root, "GIFPanel", "Stickers", height, chat.GIFPanel);
    for (int n = 0; n < stickers::kCount; ++n) {
        Node& button = ui::Child(card, "Gif" + std::to_string(n), grid.Cell(n), {170.0f, 186.0f});
        button.AddComponent<Image>("ui/card").SetSliced(40.0f);
        ui::AddImage(button, "Picture", stickers::FirstFrame(n), {85.0f, 80.0f}, {140.0f, 140.0f});
        ui::AddText(button, "Name", std::string(stickers::kNames[size_t(n)]), {85.0f, 158.0f},
                    {150.0f, 34.0f}, 28);
        Image& lock =
            ui::AddImage(button, "Lock", "ui/glyph/lock", {140.0f, 34.0f}, {52.0f, 52.0f});
        GifButton& gifButton = button.AddComponent<GifButton>();
        gifButton.GifNum = n;
        gifButton.EmogiChatPanel = chat.GIFPanel;
        gifButton.gifScript = &gif;
        gifButton.lockMark = &lock.GetNode();
        button.AddComponent<Button>().SetHandler(
            "GifButtonPressed(" + std::to_string(n) + ")",
            [&gifButton] { gifButton.GifButtonPressed(); }, "GifButton");
    }
    Node& tile = ui::Child(card, "MoreStickers", grid.Cell(stickers::kCount), {170.0f, 186.0f});
    tile.AddComponent<Image>("ui/card").SetSliced(40.0f);
    ui::AddImage(tile, "Plus", "ui/glyph/plus", {85.0f, 78.0f}, {96.0f, 96.0f});
    ui::AddText(tile, "Name", "More", {85.0f, 158.0f}, {150.0f, 34.0f}, 28);
    tile.AddComponent<Button>().SetHandler(
        "ComingSoon()", [&chat] { chat.ComingSoon(); }, kOwner);
}

// A speech bubble: the picture, a text and an emoji, with its pop-in and self-hide.
Node& BuildBubble(Node& root, const std::string& name, const std::string& picture, Vec2 centre,
                  float textTop, Text*& text, Image*& emoji) {
    constexpr Vec2 kSize{470.0f, 200.0f};
    Node& bubble = ui::Child(root, name, centre, kSize);
    Image& back = bubble.AddComponent<Image>(picture);
    back.SetSliced(80.0f);
    back.SetRaycastTarget(false);
    // The body lies above the tail (or below it): the content centres on the body.
    const float bodyMiddle = textTop + 78.0f;
    text = &ui::AddText(bubble, name == "myChatBox" ? "mychatText" : "otherchattext", "",
                        {kSize.x / 2.0f, bodyMiddle}, {400.0f, 120.0f}, 40, ui::kInk);
    text->SetWrap(true);
    text->SetBestFit(true, 28);
    text->SetOutline(0.0f);
    emoji = &ui::AddImage(bubble, name == "myChatBox" ? "myemogiImage" : "otheremogiImage",
                          "Emojis/0", {kSize.x / 2.0f, bodyMiddle}, {130.0f, 130.0f});
    emoji->SetPreserveAspect(true);
    emoji->GetNode().SetActive(false);
    Animator& animator = bubble.AddComponent<Animator>();
    AnimationState show;
    show.name = ChatAnimation::kShowState;
    show.loop = false;
    show.scale = {{0.0f, {0.4f, 0.4f}},
                  {0.12f, {1.08f, 1.08f}},
                  {0.2f, {0.97f, 0.97f}},
                  {0.26f, {1.0f, 1.0f}}};
    animator.AddState(std::move(show));
    bubble.AddComponent<ChatAnimation>();
    bubble.SetActive(false);
    return bubble;
}

template <typename Script>
Script& BuildStickerObject(Node& root, const std::string& name, Vec2 from, Vec2 to, float size) {
    Node& node = ui::Child(root, name, from, {size, size});
    Image& picture = node.AddComponent<Image>(stickers::FirstFrame(0));
    picture.SetRaycastTarget(false);
    picture.SetPreserveAspect(true);
    Animator& animator = node.AddComponent<Animator>(
        [&picture](const std::string& sprite) { picture.SetSprite(sprite); });
    AddStickerStates(animator);
    animator.SetEnabled(false);
    Script& script = node.AddComponent<Script>();
    script.StartingPosition = from;
    script.FinalPosition = to;
    script.picture = &picture;
    script.animator = &animator;
    for (int n = 0; n < stickers::kCount; ++n) {
        script.FirstImages[static_cast<size_t>(n)] = stickers::FirstFrame(n);
    }
    return script;
}

// The bubbles, the sticker objects and the three panels of a remote match's chat.
void BuildConversation(Node& holder, ChatController& chat) {
    using namespace match_layout;
    // Bubbles by the two remote seats: the player's above its picture at the bottom left,
    // the opponent's below its picture at the top right.
    BuildBubble(holder, "myChatBox", "ui/speech_bubble", {335.0f, 1395.0f}, 8.0f, chat.mychatText,
                chat.myemogiImage);
    chat.myChatBox = holder.Find("myChatBox");
    BuildBubble(holder, "otherchatox", "ui/speech_bubble_up_right", {745.0f, 560.0f}, 42.0f,
                chat.otherchattext, chat.otheremogiImage);
    chat.otherchatox = holder.Find("otherchatox");

    // The opponent's stickers appear by its seat; the player's fly from the player's
    // picture to the middle of the board.
    const Vec2 mine{SeatPanelCentre(1).x - kSeatPanelSize.x / 2 + 105.0f, SeatPanelCentre(1).y};
    GifScript& gif = BuildStickerObject<GifScript>(holder, "GifScript", mine, kBoardCentre, 340.0f);
    gif.easeType = Ease::kOutCubic;
    gif.GetNode().SetActive(false);
    const Vec2 theirs{700.0f, 800.0f};
    OtherGifScript& other =
        BuildStickerObject<OtherGifScript>(holder, "OtherGifScript", theirs, theirs, 300.0f);
    other.easeType = Ease::kOutElastic;

    BuildTextPanel(holder, chat);
    BuildEmojiPanel(holder, chat);
    BuildStickerPanel(holder, chat, gif);
}

}  // namespace

ChatController& BuildMatchChat(Node& root, ChatButtons& buttons) {
    using namespace match_layout;
    Node& holder = root.CreateChild("ChatController");
    holder.Stretch();
    ChatController& chat = holder.AddComponent<ChatController>();

    // Players passing one device have no one to message: their match keeps the buttons,
    // hidden, and builds no bubbles, stickers or panels, a good part of the screen's nodes
    // that it would otherwise build, keep and take down unseen. A match against the computer
    // or a remote opponent has them (only a remote one shows the buttons).
    const AdsManager* ads = FindAdsManager(root.GetApp());
    if (ads == nullptr || ads->Context().isbot) {
        BuildConversation(holder, chat);
    }

    Button& text = ui::AddIconButton(root, "Textchatbtn", "ui/buttons/chat", {80.0f, kButtonRowY},
                                     kChatButtonSize);
    text.SetHandler(
        "openChatWindow()", [&chat] { chat.openChatWindow(); }, kOwner);
    Button& emoji = ui::AddIconButton(root, "emogjchatbtn", "ui/buttons/sticker",
                                      {1000.0f, kEmojiButtonY}, kChatButtonSize);
    emoji.SetHandler(
        "openEmogiWindow()", [&chat] { chat.openEmogiWindow(); }, kOwner);
    Button& sticker = ui::AddIconButton(root, "GIFchatbtn", "ui/buttons/gif",
                                        {1000.0f, kStickerButtonY}, kChatButtonSize);
    sticker.SetHandler(
        "openGIFWindow()", [&chat] { chat.openGIFWindow(); }, kOwner);
    buttons.chat = &text.GetNode();
    buttons.emoji = &emoji.GetNode();
    buttons.sticker = &sticker.GetNode();
    return chat;
}

}  // namespace korvallo
