#pragma once
// The chat of a remote match: the phrase, emoji and sticker panels, the two speech bubbles,
// and the simulated opponent who answers now and then and sends emojis of its own.

#include <string>
#include <vector>

#include "ludo/screen/chat_rules.h"
#include "platform/component.h"

namespace korvallo {

class App;
class AudioManager;
class Image;
class InputField;
class Node;
class Text;

// On each speech bubble: whenever the bubble appears it pops in and hides itself a few
// seconds later. New content in a bubble already shown does not restart that time.
class ChatAnimation : public Component {
  public:
    static constexpr const char* kShowState = "ShowScreen";

    const char* TypeName() const override { return "ChatAnimation"; }

  protected:
    void OnEnable() override;
};

class ChatController : public Component {
  public:
    static constexpr const char* kEmptyTextToast = "Please Write something to Send";
    static constexpr const char* kComingSoonToast = "Coming Soon!";

    InputField* inputText = nullptr;
    Node* TextChatPanel = nullptr;
    Node* emogiChatPanel = nullptr;
    Node* GIFPanel = nullptr;
    // The canned phrase buttons (phrase i is the text of button i's first child) and the
    // emoji buttons (emoji i is the picture of button i's first child).
    Node* parentofText = nullptr;
    Node* ParentofEmogi = nullptr;
    Node* myChatBox = nullptr;
    Text* mychatText = nullptr;
    Image* myemogiImage = nullptr;
    Node* otherchatox = nullptr;
    Text* otherchattext = nullptr;
    Image* otheremogiImage = nullptr;
    AudioManager* audiomanger = nullptr;

    void openChatWindow();
    void openEmogiWindow();
    void openGIFWindow();
    void ComingSoon();
    void ChatinButtonclicked(int num);
    void emogiButtonClicked(int num);
    void chatkeyboardbtnsendclicked();
    // The back key closes an open chat, emoji or sticker panel first; true when one was open.
    bool CloseOpenPanel();

    // The phrase and emoji picture the buttons hold, by index; empty past the end.
    std::string PhraseAt(int num) const;
    std::string EmojiAt(int num) const;

    const char* TypeName() const override { return "ChatController"; }

  protected:
    void Start() override;
    void Update(float deltaTime) override;

  private:
    void ShowMyText(const std::string& text);
    void ShowOtherText(const std::string& text);
    void ShowOtherEmoji(const std::string& picture);
    // One possible answer to a message; every message starts its own, so quick messages get
    // overlapping answers and the last to fire fills the bubble.
    Task OtherMessageRandom(chat::ReplyKind kind);
    Task SendAfterTimeMessages();
    void PlaySend();
    void PlayReceive();
    void HidePanels(Node* except);
    // Hides the other panels and shows or hides this one (taking the player's bubble away
    // as it opens); true when it is open now.
    bool TogglePanel(Node* panel);
};

// True while the shown screen is a remote match against the simulated opponent.
bool InRemoteMatch(App& app);

}  // namespace korvallo
