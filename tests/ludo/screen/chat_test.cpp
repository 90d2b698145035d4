// The match screen's chat: panels, the player's bubble, typed text, the Return key, the
// opponent's answers and stickers, driven frame by frame on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ludo/screen/chat_controller.h"
#include "ludo/screen/chat_rules.h"
#include "ludo/screen/gif_script.h"
#include "match_screen_fixture.h"
#include "platform/layout_check.h"
#include "platform/motion/animator.h"
#include "platform/widgets/input_field.h"

namespace korvallo::testing {
namespace {

// A match screen with shortcuts for the chat tests. The kind of match is passed on to the fixture,
// and the controller is looked up once the screen has been built, so the tests can call its
// handlers directly instead of tapping buttons.
struct Chat : MatchScreen {
    ChatController* chat = nullptr;

    explicit Chat(Kind kind = Kind::kRemote) : MatchScreen(kind) {
        chat = app.Scenes().ActiveRoot()->GetComponentInChildren<ChatController>(true);
    }
    bool Shown(const std::string& name) { return Find(name).ActiveInHierarchy(); }
    template <typename T>
    T& Get(const std::string& name) {
        T* component = Find(name).GetComponent<T>();
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }
    // Queues the key and runs the frame that handles it, so a test can look at the outcome
    // straight after the call.
    void Key(const std::string& name) {
        InputEvent key;
        key.kind = InputKind::kKey;
        key.text = name;
        app.QueueInput(key);
        app.RunFrame();
    }
    // Taking the toasts also empties the list, so a later call sees only toasts shown since then.
    bool ToastShown(const std::string& text) {
        const auto shown = app.GetToasts().TakeShown();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    // Game seconds until `name` shows, or -1 when it does not within `limit`.
    double SecondsUntilShown(const std::string& name, double limit) {
        // A frame runs before each look, so the result can be up to one frame late, and something
        // already showing gives one frame's time instead of zero.
        const double start = app.Time().GameTime();
        while (app.Time().GameTime() - start < limit) {
            app.RunFrame();
            if (Shown(name)) {
                return app.Time().GameTime() - start;
            }
        }
        return -1.0;
    }
};

TEST(MatchChat, ButtonsShowOnlyInRemoteMatchesAndPassAndPlayBuildsNoConversation) {
    struct Case {
        const char* name;
        Kind kind;
        bool shown;
        bool conversation;  // bubbles and panels
    };
    // The computer match is the mixed case: its three buttons are hidden, yet its bubbles and
    // panels exist and the controller's calls still work on them.
    for (const Case& c :
         {Case{"remote", Kind::kRemote, true, true}, Case{"computer", Kind::kComputer, false, true},
          Case{"pass and play", Kind::kPassAndPlay, false, false}}) {
        Chat screen(c.kind);
        for (const char* button : {"Textchatbtn", "emogjchatbtn", "GIFchatbtn"}) {
            EXPECT_EQ(screen.Shown(button), c.shown) << c.name << ' ' << button;
        }
        Node& root = *screen.app.Scenes().ActiveRoot();
        for (const char* part : {"TextChatPanel", "emogiChatPanel", "GIFPanel", "myChatBox"}) {
            EXPECT_EQ(root.FindDeep(part) != nullptr, c.conversation) << c.name << ' ' << part;
        }
        // Without a conversation the chat's calls do nothing (its buttons are hidden anyway).
        screen.chat->openChatWindow();
        // The result tells whether a panel was closed. It is true where the call above could open
        // one and false where no panels were built.
        EXPECT_EQ(screen.chat->CloseOpenPanel(), c.conversation) << c.name;
        screen.chat->ChatinButtonclicked(0);
        screen.chat->emogiButtonClicked(0);
        // Twelve seconds outlast the longest answer delay of 11, so anything the two messages
        // scheduled also runs in the match without bubbles.
        screen.app.RunFor(12.0);
    }
}

TEST(MatchChat, EachPanelOpensAloneAndTogglesShut) {
    Chat screen;
    ChatController& chat = *screen.chat;
    // Puts up the bubble that the first panel has to take away.
    chat.ChatinButtonclicked(0);
    chat.inputText->SetText("draft");
    struct Step {
        // Holding the handler as a member pointer lets the loop press the same button twice, once
        // to open the panel and once to shut it. Each step therefore starts with no panel open.
        void (ChatController::*open)();
        const char* shownPanel;
    };
    for (const Step& step : {Step{&ChatController::openChatWindow, "TextChatPanel"},
                             Step{&ChatController::openEmogiWindow, "emogiChatPanel"},
                             Step{&ChatController::openGIFWindow, "GIFPanel"}}) {
        (chat.*step.open)();
        for (const char* panel : {"TextChatPanel", "emogiChatPanel", "GIFPanel"}) {
            EXPECT_EQ(screen.Shown(panel), std::string(panel) == step.shownPanel)
                << step.shownPanel << " open, " << panel;
        }
        // Opening a panel takes the player's bubble away.
        EXPECT_FALSE(screen.Shown("myChatBox")) << step.shownPanel;
        (chat.*step.open)();
        EXPECT_FALSE(screen.Shown(step.shownPanel)) << "second press closes it";
    }
    chat.inputText->SetText("draft");
    chat.openChatWindow();
    EXPECT_EQ(chat.inputText->GetText(), "") << "the typing panel opens with an empty field";
}

TEST(MatchChat, PhraseShowsInThePlayersBubbleForThreeSeconds) {
    Chat screen;
    // Sending does not need the open panel, but opening it first lets the test see that sending
    // closes it.
    screen.chat->openChatWindow();
    screen.chat->ChatinButtonclicked(3);
    EXPECT_FALSE(screen.Shown("TextChatPanel"));
    EXPECT_TRUE(screen.Shown("myChatBox"));
    EXPECT_EQ(screen.TextOf("mychatText"), std::string(chat::kPhrases[3]));
    EXPECT_TRUE(screen.Shown("mychatText"));
    EXPECT_FALSE(screen.Shown("myemogiImage"));
    EXPECT_EQ(screen.Get<Animator>("myChatBox").CurrentState(), ChatAnimation::kShowState);
    // The two runs bracket the hide time: the bubble is still up at 2.9 s and gone at 3.1 s.
    screen.app.RunFor(2.9);
    EXPECT_TRUE(screen.Shown("myChatBox"));
    screen.app.RunFor(0.2);
    EXPECT_FALSE(screen.Shown("myChatBox"));
}

TEST(MatchChat, EmojiShowsThePictureWithoutText) {
    Chat screen;
    screen.chat->openEmogiWindow();
    screen.chat->emogiButtonClicked(38);
    EXPECT_FALSE(screen.Shown("emogiChatPanel"));
    EXPECT_TRUE(screen.Shown("myemogiImage"));
    EXPECT_FALSE(screen.Shown("mychatText"));
    // The button's number is used as the picture's name, so 38 shows "Emojis/38".
    EXPECT_EQ(screen.Sprite("myemogiImage"), "Emojis/38");
}

TEST(MatchChat, ABubbleShownAgainKeepsItsFirstHideTime) {
    Chat screen;
    screen.chat->ChatinButtonclicked(1);
    screen.app.RunFor(2.0);
    // The bubble is still up: the new phrase replaces the text without a new three seconds.
    screen.chat->ChatinButtonclicked(2);
    EXPECT_EQ(screen.TextOf("mychatText"), std::string(chat::kPhrases[2]));
    // This is 3.1 s after the first phrase but only 1.1 s after the second. A restarted timer
    // would keep the bubble up until 5 s.
    screen.app.RunFor(1.1);
    EXPECT_FALSE(screen.Shown("myChatBox"));
}

TEST(MatchChat, EmptyTextIsRefusedWithALongToast) {
    // No text, only spaces and only control characters all clean to an empty string. Each gets a
    // screen of its own, so a toast or log line from one cannot satisfy the check for another.
    for (const char* typed : {"", "   ", "\x01\x02"}) {
        Chat screen;
        screen.chat->openChatWindow();
        screen.chat->inputText->SetText(typed);
        // Drops what was logged while the screen was opening, so the "empty" found below comes
        // from the send.
        screen.app.GetLog().TakeNew();
        screen.chat->chatkeyboardbtnsendclicked();
        EXPECT_TRUE(screen.ToastShown(ChatController::kEmptyTextToast)) << '"' << typed << '"';
        const auto log = screen.app.GetLog().TakeNew();
        EXPECT_NE(std::find(log.begin(), log.end(), "empty"), log.end());
        EXPECT_FALSE(screen.Shown("myChatBox"));
        EXPECT_TRUE(screen.Shown("TextChatPanel")) << "the panel stays open to try again";
    }
}

TEST(MatchChat, TypedTextReachesTheBubbleCleanedAndTheFieldKeepsIt) {
    Chat screen;
    screen.chat->openChatWindow();
    // What the field itself lets through (a paste of a long line) is still checked on send.
    screen.chat->inputText->SetText("gg \xE2\x80\xAEwp");
    screen.chat->chatkeyboardbtnsendclicked();
    EXPECT_EQ(screen.TextOf("mychatText"), "gg wp");
    // Only the bubble gets the cleaned text; the override character stays in the field because
    // sending does not write back to it.
    EXPECT_EQ(screen.chat->inputText->GetText(), "gg \xE2\x80\xAEwp");
    // The field and the cleaning share one limit, so ordinary typing is not cut again on sending.
    EXPECT_EQ(screen.chat->inputText->CharacterLimit(), chat::kTypedTextLimit);
}

TEST(MatchChat, ReturnSendsOnlyWhileTheTypingPanelIsOpen) {
    Chat screen;
    // The field is filled while the panel is shut, so Return has something to send and only the
    // closed panel can hold it back.
    screen.chat->inputText->SetText("hello there");
    screen.Key("Return");
    EXPECT_FALSE(screen.Shown("myChatBox")) << "Return with the panel closed";
    screen.app.GetToasts().TakeShown();
    screen.chat->openChatWindow();
    // Opening the panel has just emptied the field, so the text must be set again.
    screen.chat->inputText->SetText("hello there");
    screen.Key("Return");
    EXPECT_TRUE(screen.Shown("myChatBox"));
    EXPECT_EQ(screen.TextOf("mychatText"), "hello there");
    EXPECT_FALSE(screen.Shown("TextChatPanel"));
}

TEST(MatchChat, OpponentAnswersWithinFourToElevenSecondsOrNotAtAll) {
    // A computer match has the chat controller but not the opponent's own messages, so every
    // bubble of the opponent here answers a message.
    Chat screen(Kind::kComputer);
    int answered = 0;
    for (int i = 0; i < 24; ++i) {
        // Text and emojis take turns, so both kinds of answer are checked in one run.
        const bool text = i % 2 == 0;
        if (text) {
            screen.chat->ChatinButtonclicked(i % chat::kPhraseCount);
        } else {
            screen.chat->emogiButtonClicked(i % chat::kEmojiCount);
        }
        // The limit outlasts the longest delay of 11 s, so -1 means that no answer is coming and
        // none can spill over into the next round.
        const double after = screen.SecondsUntilShown("otherchatox", 12.5);
        if (after < 0) {
            continue;
        }
        ++answered;
        // The tiny allowance absorbs rounding in the difference of two game times.
        EXPECT_GE(after, 4.0 - 1e-6);
        EXPECT_LT(after, 12.0 + 1.0 / 30.0);
        if (text) {
            const std::string phrase = screen.TextOf("otherchattext");
            EXPECT_NE(std::find(chat::kPhrases.begin(), chat::kPhrases.end(), phrase),
                      chat::kPhrases.end())
                << phrase;
            EXPECT_FALSE(screen.Shown("otheremogiImage"));
        } else {
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix "Emojis/".
            EXPECT_EQ(screen.Sprite("otheremogiImage").rfind("Emojis/", 0), 0u);
            EXPECT_FALSE(screen.Shown("otherchattext"));
        }
        // Outlasts the three seconds of the opponent's bubble. If it stayed up, the next round
        // would take it for a new answer.
        screen.app.RunFor(3.2);
        EXPECT_FALSE(screen.Shown("otherchatox"));
    }
    // About one in two; with this seed neither none nor all.
    EXPECT_GT(answered, 3);
    EXPECT_LT(answered, 21);
}

TEST(MatchChat, OpponentSendsEmojisOfItsOwnInARemoteMatch) {
    // The player sends nothing in this test, so a bubble from the opponent can only be a message
    // of its own.
    Chat screen;
    // Nothing before the first wait of at least 20 s and answer of at least 4 s.
    EXPECT_LT(screen.SecondsUntilShown("otherchatox", 23.5), 0.0);
    // Within a few rounds of the loop an emoji comes.
    EXPECT_GT(screen.SecondsUntilShown("otherchatox", 300.0), 0.0);
    EXPECT_TRUE(screen.Shown("otheremogiImage"));
}

TEST(MatchChat, StickerFliesPlaysAndRefusesASecondWhilePlaying) {
    Chat screen;
    GifScript& gif = screen.Get<GifScript>("GifScript");
    screen.chat->openGIFWindow();
    screen.Get<GifButton>("Gif8").GifButtonPressed();
    EXPECT_FALSE(screen.Shown("GIFPanel"));
    EXPECT_TRUE(screen.Shown("GifScript"));
    EXPECT_FALSE(gif.IsPlayingGif) << "not while it flies";
    EXPECT_EQ(screen.Sprite("GifScript"), "Stickers/8");
    // A press during the flight sends the new sticker instead.
    screen.app.RunFor(0.5);
    screen.Get<GifButton>("Gif3").GifButtonPressed();
    EXPECT_EQ(gif.Current(), 3);
    // The second press restarts the flight. Playing begins between 1.45 s and 1.55 s after it; had
    // the first flight still counted, it would already have begun about 1.05 s after the second
    // press.
    screen.app.RunFor(1.45);
    EXPECT_FALSE(gif.IsPlayingGif);
    screen.app.RunFor(0.1);
    EXPECT_TRUE(gif.IsPlayingGif);
    EXPECT_EQ(screen.Get<Animator>("GifScript").CurrentState(), "Fire");
    // Clears older toasts, so the one checked next must come from the refused press.
    screen.app.GetToasts().TakeShown();
    screen.Get<GifButton>("Gif5").GifButtonPressed();
    EXPECT_TRUE(screen.ToastShown(GifButton::kWaitToast));
    // The refused press leaves the playing sticker in place.
    EXPECT_EQ(gif.Current(), 3);
    // Playing lasts about three seconds, after which the sticker is hidden and the flag falls.
    screen.app.RunFor(3.05);
    EXPECT_FALSE(gif.IsPlayingGif);
    EXPECT_FALSE(screen.Shown("GifScript"));
}

TEST(MatchChat, EveryStickerCanBeSentWhateverItsUnlockCount) {
    Chat screen;
    // A stored count of zero must neither put a lock mark on a sticker nor stop sticker 8 from
    // being sent. It is written before the panel opens, so that the buttons are shown with it in
    // place.
    screen.app.Store().SetInt("GifNum8WatchVideo", 0);
    screen.chat->openGIFWindow();
    screen.app.RunFrame();
    std::vector<GifButton*> buttons;
    screen.app.Scenes().ActiveRoot()->GetComponentsInChildren<GifButton>(buttons, true);
    ASSERT_EQ(buttons.size(), static_cast<size_t>(stickers::kCount));
    for (GifButton* button : buttons) {
        EXPECT_FALSE(button->lockMark->ActiveSelf()) << button->GifNum;
    }
    screen.Get<GifButton>("Gif8").GifButtonPressed();
    EXPECT_EQ(screen.Get<GifScript>("GifScript").Current(), 8);
}

TEST(MatchChat, OpponentStickerAppearsInPlaceAndFadesAfterPlaying) {
    Chat screen;
    OtherGifScript& other = screen.Get<OtherGifScript>("OtherGifScript");
    Image& picture = screen.Get<Image>("OtherGifScript");
    // The opponent's picture is judged by its alpha, not by Shown: 0 while it rests, 255 from the
    // moment a sticker is sent, and 0 again after playing.
    EXPECT_EQ(picture.GetColor().a, 0);
    const Vec2 place = other.GetNode().Position();
    other.SendGif(13);
    EXPECT_EQ(picture.GetColor().a, 255);
    // It pops in where it is instead of flying.
    screen.app.RunFor(0.75);
    EXPECT_FLOAT_EQ(other.GetNode().Position().x, place.x);
    EXPECT_FLOAT_EQ(other.GetNode().Position().y, place.y);
    // Brings the total to 1.55 s, by which time the sticker must be playing.
    screen.app.RunFor(0.8);
    EXPECT_TRUE(other.IsPlayingGif);
    Animator& animator = screen.Get<Animator>("OtherGifScript");
    EXPECT_EQ(animator.CurrentState(), "Tomato");
    EXPECT_TRUE(animator.Enabled());
    screen.app.RunFor(3.05);
    EXPECT_FALSE(other.IsPlayingGif);
    EXPECT_EQ(picture.GetColor().a, 0);
    // Faded, it rests where it was and moves no more.
    EXPECT_FALSE(animator.Enabled());
    EXPECT_FLOAT_EQ(other.GetNode().Position().y, place.y);
}

TEST(MatchChat, TheLayoutCheckOpensEveryChatPanel) {
    Chat screen;
    std::vector<std::string> found;
    // The search covers the whole scene, and the three chat panels start out hidden. One missing
    // from the result would never be opened by a layout check that relies on this list.
    for (Node* panel : FindHiddenPanels(*screen.app.Scenes().ActiveRoot())) {
        found.push_back(panel->Name());
    }
    for (const char* panel : {"TextChatPanel", "emogiChatPanel", "GIFPanel"}) {
        EXPECT_NE(std::find(found.begin(), found.end(), panel), found.end()) << panel;
    }
}

}  // namespace
}  // namespace korvallo::testing
