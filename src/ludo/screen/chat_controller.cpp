/*
 * Runs the chat panels and both speech bubbles of a match, and plays the opponent's side of the
 * talk. A phrase, an emoji or a typed line takes the same path: send sound, panel closed, player's
 * bubble filled, then an OtherMessageRandom task that asks DrawReply whether, when and with what
 * to answer. In a remote match SendAfterTimeMessages starts the same task unprompted. Phrases and
 * emoji pictures are read back from the panels' buttons, so an answer has content only while those
 * exist. Panel and bubble pointers stay null when BuildMatchChat skips the conversation, hence the
 * null checks.
 */
#include "ludo/screen/chat_controller.h"

#include "core/sound/audio_manager.h"
#include "platform/app.h"
#include "platform/motion/animator.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {

void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

bool Shown(const Node* node) {
    return node != nullptr && node->ActiveSelf();
}

// The first child of holder's button `num`, or null.
Node* FirstChildOf(const Node* holder, int num) {
    if (holder == nullptr || num < 0 || static_cast<size_t>(num) >= holder->Children().size()) {
        return nullptr;
    }
    const Node& button = *holder->Children()[static_cast<size_t>(num)];
    return button.Children().empty() ? nullptr : button.Children().front().get();
}

}  // namespace

// `isbot` alone is not enough, since a match against the computer sets it too; `isOnlinneMode`
// tells the remote one apart. Without an ads manager the answer is false.
bool InRemoteMatch(App& app) {
    const AdsManager* ads = FindAdsManager(app);
    return ads != nullptr && ads->Context().isbot && ads->Context().isOnlinneMode;
}

void ChatAnimation::OnEnable() {
    if (Animator* animator = GetNode().GetComponent<Animator>()) {
        animator->Play(kShowState);
    }
    // TogglePanel can hide the player's bubble before its time is up, and a new message can show
    // it again. The earlier timer is dropped first, or it could cut the new showing short.
    CancelInvoke("HideBubble");
    Invoke("HideBubble", chat::kBubbleSeconds, [this] { GetNode().SetActive(false); });
}

void ChatController::Start() {
    // Update puts the component to sleep on each call; this registration wakes it again for the
    // Return key.
    Input().WakeOnKeys(*this);
    if (audiomanger == nullptr) {
        audiomanger = FindAudioManager(GetApp());
    }
    if (InRemoteMatch(GetApp())) {
        StartTask(SendAfterTimeMessages(), "SendAfterTimeMessages");
    }
}

void ChatController::Update(float /*deltaTime*/) {
    // Return sends only while the typing panel is open: elsewhere in the match the key has
    // nothing to do with the chat. Between key presses there is nothing to look at.
    Sleep();
    if (!Shown(TextChatPanel)) {
        return;
    }
    const InputRouter& input = Input();
    if (input.KeyPressed("Return") || input.KeyPressed("KP_Enter")) {
        chatkeyboardbtnsendclicked();
    }
}

// The panel passed as `except` keeps its state, which TogglePanel still has to read. With null,
// all the panels that exist are hidden.
void ChatController::HidePanels(Node* except) {
    for (Node* panel : {TextChatPanel, emogiChatPanel, GIFPanel}) {
        if (panel != except) {
            Show(panel, false);
        }
    }
}

bool ChatController::CloseOpenPanel() {
    const bool open = Shown(TextChatPanel) || Shown(emogiChatPanel) || Shown(GIFPanel);
    HidePanels(nullptr);
    return open;
}

void ChatController::openChatWindow() {
    // The draft is cleared on opening, not on closing or sending, so reopening the panel starts
    // with an empty field.
    if (TogglePanel(TextChatPanel) && inputText != nullptr) {
        inputText->SetText("");
    }
}

bool ChatController::TogglePanel(Node* panel) {
    HidePanels(panel);
    const bool open = !Shown(panel);
    Show(panel, open);
    if (open) {
        Show(myChatBox, false);
    }
    return open;
}

void ChatController::openEmogiWindow() {
    TogglePanel(emogiChatPanel);
}

void ChatController::openGIFWindow() {
    TogglePanel(GIFPanel);
}

void ChatController::ComingSoon() {
    GetToasts().ShowInApp(kComingSoonToast, 2.0, ToastPosition::kBottomCenter);
}

// Reads the label through the node tree without asking whether it is active, so it works while the
// phrase panel is closed, as it usually is when an answer arrives.
std::string ChatController::PhraseAt(int num) const {
    if (Node* label = FirstChildOf(parentofText, num)) {
        if (const Text* text = label->GetComponent<Text>()) {
            return text->GetText();
        }
    }
    return {};
}

std::string ChatController::EmojiAt(int num) const {
    if (Node* picture = FirstChildOf(ParentofEmogi, num)) {
        if (const Image* image = picture->GetComponent<Image>()) {
            return image->Sprite();
        }
    }
    return {};
}

void ChatController::PlaySend() {
    if (audiomanger != nullptr) {
        audiomanger->MessageSendplay();
    }
}

void ChatController::PlayReceive() {
    if (audiomanger != nullptr) {
        audiomanger->otherMessageSendplay();
    }
}

// The text and the emoji sit at the same place in the bubble, so showing one turns the other off.
// The box comes last so that it pops in with its new content.
void ChatController::ShowMyText(const std::string& text) {
    if (mychatText != nullptr) {
        mychatText->SetText(text);
        mychatText->GetNode().SetActive(true);
    }
    if (myemogiImage != nullptr) {
        myemogiImage->GetNode().SetActive(false);
    }
    Show(myChatBox, true);
}

void ChatController::ChatinButtonclicked(int num) {
    if (num < 0 || num >= chat::kPhraseCount) {
        return;
    }
    PlaySend();
    Show(TextChatPanel, false);
    ShowMyText(PhraseAt(num));
    StartTask(OtherMessageRandom(chat::ReplyKind::kText), "OtherMessageRandom");
}

void ChatController::emogiButtonClicked(int num) {
    // An index past the buttons gives an empty picture name, so this one test covers both a bad
    // index and a missing image.
    const std::string picture = EmojiAt(num);
    if (picture.empty()) {
        return;
    }
    PlaySend();
    Show(emogiChatPanel, false);
    if (mychatText != nullptr) {
        mychatText->GetNode().SetActive(false);
    }
    if (myemogiImage != nullptr) {
        myemogiImage->SetSprite(picture);
        myemogiImage->GetNode().SetActive(true);
    }
    Show(myChatBox, true);
    StartTask(OtherMessageRandom(chat::ReplyKind::kEmogi), "OtherMessageRandom");
}

void ChatController::chatkeyboardbtnsendclicked() {
    // What reaches the bubble is plain text of the field's length at most, whatever was
    // pasted or typed around the field's own checks.
    const std::string text =
        inputText != nullptr ? chat::CleanChatText(inputText->GetText()) : std::string();
    // Input of nothing but spaces also cleans to empty. The panel then stays open, and neither
    // sound nor answer follows.
    if (text.empty()) {
        GetLog().Write("empty");
        GetToasts().ShowPlatform(kEmptyTextToast, true);
        return;
    }
    PlaySend();
    Show(TextChatPanel, false);
    ShowMyText(text);
    StartTask(OtherMessageRandom(chat::ReplyKind::kText), "OtherMessageRandom");
}

void ChatController::ShowOtherText(const std::string& text) {
    if (otherchattext != nullptr) {
        otherchattext->SetText(text);
        otherchattext->GetNode().SetActive(true);
    }
    if (otheremogiImage != nullptr) {
        otheremogiImage->GetNode().SetActive(false);
    }
    Show(otherchatox, true);
}

void ChatController::ShowOtherEmoji(const std::string& picture) {
    if (otherchattext != nullptr) {
        otherchattext->GetNode().SetActive(false);
    }
    if (otheremogiImage != nullptr) {
        otheremogiImage->SetSprite(picture);
        otheremogiImage->GetNode().SetActive(true);
    }
    Show(otherchatox, true);
}

// The index is drawn before the wait, but the phrase or picture is looked up after it. `kind` is
// taken by value, so it outlives the suspension.
Task ChatController::OtherMessageRandom(chat::ReplyKind kind) {
    const chat::ReplyDraw draw = chat::DrawReply(Rand(), kind);
    if (!draw.replies) {
        co_return;
    }
    co_await Wait(draw.delaySeconds);
    PlayReceive();
    if (kind == chat::ReplyKind::kText) {
        ShowOtherText(PhraseAt(draw.index));
    } else {
        ShowOtherEmoji(EmojiAt(draw.index));
    }
}

// Each answer runs as its own task, so its delay does not hold up the next wait. DrawReply can
// still decline, so a round may pass without an emoji.
Task ChatController::SendAfterTimeMessages() {
    for (;;) {
        co_await Wait(Rand().Range(chat::kUnpromptedWait.min, chat::kUnpromptedWait.maxExclusive));
        StartTask(OtherMessageRandom(chat::ReplyKind::kEmogi), "OtherMessageRandom");
    }
}

}  // namespace korvallo
