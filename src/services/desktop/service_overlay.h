#pragma once
// The full-screen panel that stands for an open advert or a service's own dialog on the
// desktop: a title, a caption, a picture, a countdown and the buttons a person (or a
// script, by `press FakeComplete` and its siblings) uses to pick the outcome. While it is
// open the game's time stands still; closing it gives back the time scale it had.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/liveness.h"

namespace korvallo {

class Button;
class Text;

enum class OverlayAction {
    kComplete,        // FakeComplete
    kSkip,            // FakeSkip
    kFail,            // FakeFail
    kClose,           // FakeClose (the close cross)
    kClick,           // FakeClick (the advert itself)
    kCountdownEnded,  // the countdown reached 0; the panel stays open
    kSelfClosed,      // it closed itself after the self-close time
};

struct OverlayRequest {
    std::string title = "Test advert";
    std::string caption;
    std::string picture = "ui/logo";
    double countdownSeconds = 0.0;  // 0: no countdown
    std::string countdownLabel;     // "Reward in" shows "Reward in 4"
    std::string countdownDoneLabel;
    double selfCloseSeconds = 0.0;  // 0: stays until a button is pressed
    // An empty label leaves that button out; the close cross is always there.
    std::string completeLabel = "Complete";
    std::string skipLabel;
    std::string failLabel = "Fail";
    std::string clickLabel;
    // Called for each action, the panel still open; the receiver closes it when it means to
    // (kSelfClosed comes after the panel closed). Only while `owner` lives.
    std::function<void(OverlayAction)> onAction;
    LivenessToken owner;
};

class ServiceOverlay : public Component {
  public:
    static constexpr const char* kNodeName = "ServiceOverlay";

    // False, and nothing changes, while another request is open.
    bool Open(OverlayRequest request);
    void Close();
    bool IsOpen() const { return open_; }
    // Whole seconds left on the countdown, as shown.
    int CountdownShown() const { return shownSeconds_; }

    const char* TypeName() const override { return "ServiceOverlay"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void Awake() override;

  private:
    void Build();
    void Act(OverlayAction action);
    void ShowCountdown(double left);
    void LayOutButtons();
    Task Countdown();

    OverlayRequest request_;
    bool open_ = false;
    float savedTimeScale_ = 1.0f;
    int shownSeconds_ = 0;
    double openedAt_ = 0.0;
    Text* title_ = nullptr;
    Text* caption_ = nullptr;
    Text* countdown_ = nullptr;
    Node* picture_ = nullptr;
    Button* complete_ = nullptr;
    Button* skip_ = nullptr;
    Button* fail_ = nullptr;
    Button* click_ = nullptr;
};

}  // namespace korvallo
