/*
 * Builds one hidden panel when the component awakes and refills it for each request. Open stores
 * the request, stops game time and starts the countdown task. Button presses and the end of the
 * countdown go through Act to the request's callback, which decides whether to call Close. Timing
 * uses real time throughout, because the panel itself holds the game's time scale at zero.
 */
#include "services/desktop/service_overlay.h"

#include <cmath>
#include <vector>

#include "core/ui/ui_kit.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

constexpr Vec2 kCardCentre{540.0f, 960.0f};
constexpr Vec2 kCardSize{920.0f, 1240.0f};
constexpr Vec2 kButtonSize{240.0f, 120.0f};
constexpr float kButtonSpacing = 262.0f;
// The panel picture draws its shadow inside the node, so the last row stays clear of it.
constexpr float kButtonRow = 1025.0f;
constexpr Color kBackdrop{0x0E, 0x10, 0x24, 0xEB};
constexpr Color kScreenTop{0x3A, 0x1C, 0x71, 0xFF};
constexpr Color kScreenBottom{0x1E, 0x5A, 0xA8, 0xFF};
constexpr Color kMuted{0x6B, 0x70, 0x90, 0xFF};
constexpr double kTickSeconds = 0.1;

// Leaves the button as it is when it has no "Label" child; a child of that name must carry a Text
// component.
void SetLabel(Button& button, const std::string& label) {
    if (Node* text = button.GetNode().Find("Label")) {
        text->GetComponent<Text>()->SetText(label);
    }
}

}  // namespace

void ServiceOverlay::Awake() {
    Build();
}

void ServiceOverlay::Build() {
    Node& root = GetNode();
    root.Stretch();
    // The backdrop fills the screen and takes touches, so they do not reach the game under the
    // panel.
    root.AddComponent<RoundedRect>(kBackdrop).SetRaycastTarget(true);
    Node& card = ui::Child(root, "Card", kCardCentre, kCardSize);
    card.AddComponent<Image>("ui/panel").SetSliced(ui::kPanelSliceBorder);

    Node& ribbon = card.CreateChild("Title");
    ribbon.Anchor({0.5f, 0.0f}, {0.0f, 10.0f}, {600.0f, 130.0f});
    ribbon.AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    title_ = &ui::AddText(ribbon, "Label", "", {300.0f, 57.0f}, {520.0f, 100.0f}, 56);

    Button& close = ui::AddButton(card, "Close", "ui/button_red", "", {kCardSize.x - 70.0f, 70.0f},
                                  {110.0f, 110.0f});
    ui::AddImage(close.GetNode(), "Cross", "ui/glyph/close", {55.0f, 52.0f}, {64.0f, 64.0f});
    close.SetHandler(
        "FakeClose", [this] { Act(OverlayAction::kClose); }, TypeName());

    caption_ = &ui::AddText(card, "Caption", "", {460.0f, 215.0f}, {800.0f, 80.0f}, 44, ui::kInk);
    caption_->SetOutline(0.0f);

    Node& screen = ui::Child(card, "Screen", {460.0f, 510.0f}, {800.0f, 450.0f});
    screen.AddComponent<RoundedRect>(kScreenTop, kScreenBottom, 36.0f).SetRaycastTarget(false);
    ui::AddImage(screen, "Rays", "ui/rays", {400.0f, 225.0f}, {440.0f, 440.0f})
        .SetColor({0xFF, 0xFF, 0xFF, 0x40});
    picture_ =
        &ui::AddImage(screen, "Picture", "ui/logo", {400.0f, 225.0f}, {560.0f, 360.0f}).GetNode();
    picture_->GetComponent<Image>()->SetPreserveAspect(true);

    click_ = &ui::AddButton(card, "Visit", "ui/button_orange", "Visit", {680.0f, 800.0f},
                            {300.0f, 110.0f}, 44);
    click_->SetHandler(
        "FakeClick", [this] { Act(OverlayAction::kClick); }, TypeName());

    countdown_ =
        &ui::AddText(card, "Countdown", "", {460.0f, 915.0f}, {800.0f, 90.0f}, 54, ui::kInk);
    countdown_->SetOutline(0.0f);
    countdown_->SetBold(true);

    complete_ = &ui::AddButton(card, "Complete", "ui/button_green", "Complete",
                               {198.0f, kButtonRow}, kButtonSize, 40);
    complete_->SetHandler(
        "FakeComplete", [this] { Act(OverlayAction::kComplete); }, TypeName());
    skip_ = &ui::AddButton(card, "Skip", "ui/button_blue", "Skip", {460.0f, kButtonRow},
                           kButtonSize, 40);
    skip_->SetHandler(
        "FakeSkip", [this] { Act(OverlayAction::kSkip); }, TypeName());
    fail_ = &ui::AddButton(card, "Fail", "ui/button_red", "Fail", {722.0f, kButtonRow}, kButtonSize,
                           40);
    fail_->SetHandler(
        "FakeFail", [this] { Act(OverlayAction::kFail); }, TypeName());

    Text& note = ui::AddText(card, "Note", "Desktop test service", {460.0f, 1135.0f},
                             {800.0f, 50.0f}, 30, kMuted);
    note.SetOutline(0.0f);
    // Stays hidden until Open has filled it in.
    root.SetActive(false);
}

bool ServiceOverlay::Open(OverlayRequest request) {
    if (open_) {
        return false;
    }
    request_ = std::move(request);
    open_ = true;
    App& app = GetApp();
    // Both the countdown and the self-close time are measured from this moment.
    openedAt_ = app.Time().RealTime();
    title_->SetText(request_.title);
    caption_->SetText(request_.caption);
    picture_->GetComponent<Image>()->SetSprite(request_.picture);
    SetLabel(*complete_, request_.completeLabel);
    SetLabel(*skip_, request_.skipLabel);
    SetLabel(*fail_, request_.failLabel);
    SetLabel(*click_, request_.clickLabel);
    LayOutButtons();
    ShowCountdown(request_.countdownSeconds);

    // Must be read before the scale is set to 0; the other way round Close would give back 0 and
    // the game would stay frozen.
    savedTimeScale_ = app.Time().TimeScale();
    app.Time().SetTimeScale(0.0f);
    // Above every other persistent object (banners, players), which draw above the screen.
    if (Node* holder = GetNode().Parent()) {
        app.MoveToLastSibling(*holder);
    }
    // Sibling order counts only within one parent, so the holder is raised first and then the
    // panel inside it.
    app.MoveToLastSibling(GetNode());
    // The node has to be active before the countdown starts, since switching it off is what ends
    // that task.
    GetNode().SetActive(true);
    StartTask(Countdown(), "countdown");
    return true;
}

void ServiceOverlay::Close() {
    if (!open_) {
        return;
    }
    // Cleared first, so a second Close returns at once and cannot restore the time scale twice.
    open_ = false;
    GetNode().SetActive(false);  // ends the countdown
    FrameTime& time = Clock();
    // Someone who set a time scale of their own while the panel was up keeps it.
    if (time.TimeScale() == 0.0f) {
        time.SetTimeScale(savedTimeScale_);
    }
}

void ServiceOverlay::LayOutButtons() {
    std::vector<Button*> shown;
    // Hidden buttons are left out of `shown`, so the visible ones close ranks instead of leaving a
    // gap.
    for (Button* button : {complete_, skip_, fail_}) {
        const bool wanted = (button == complete_ && !request_.completeLabel.empty()) ||
                            (button == skip_ && !request_.skipLabel.empty()) ||
                            (button == fail_ && !request_.failLabel.empty());
        button->GetNode().SetActive(wanted);
        if (wanted) {
            shown.push_back(button);
        }
    }
    // Centres the row on the card. Three buttons start at 460 - 262 * 2 / 2 = 198 and stand at
    // 198, 460 and 722; two stand at 329 and 591; a single one at 460.
    const float first =
        kCardSize.x / 2.0f - kButtonSpacing * (static_cast<float>(shown.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->GetNode().Place({first + kButtonSpacing * static_cast<float>(i), kButtonRow},
                                  kButtonSize);
    }
    click_->GetNode().SetActive(!request_.clickLabel.empty());
}

// Takes the seconds left and shows them as whole seconds, or the done label once none are left.
void ServiceOverlay::ShowCountdown(double left) {
    if (request_.countdownSeconds <= 0.0) {
        shownSeconds_ = 0;
        countdown_->SetText("");
        return;
    }
    // Rounds up, so 3.2 seconds left shows 4 and the number reaches 0 only when the time is really
    // over. The tiny margin keeps a rounding error such as 3.0000000001 from showing 4, and
    // matches the one Countdown uses for the end.
    shownSeconds_ = left > 0.0 ? static_cast<int>(std::ceil(left - 1e-9)) : 0;
    countdown_->SetText(shownSeconds_ > 0
                            ? request_.countdownLabel + " " + std::to_string(shownSeconds_)
                            : request_.countdownDoneLabel);
}

// Passes an action to the receiver while the panel is open. With the owner dead the callback is
// not called, as what it captured may no longer exist.
void ServiceOverlay::Act(OverlayAction action) {
    if (open_ && !request_.owner.Alive()) {
        Close();  // whoever opened it is gone; nobody else would ever close it
        return;
    }
    if (open_ && request_.onAction) {
        // A copy: the receiver may open the next request from inside.
        auto onAction = request_.onAction;
        onAction(action);
    }
}

// Wakes every 0.1 real seconds while the panel is open. Elapsed time comes from the clock rather
// than from counting ticks, so late ticks do not add up. With a countdown of 5 and a self-close
// time of 8, the first tick at or past 5 reports the end and the first at or past 8 closes the
// panel.
Task ServiceOverlay::Countdown() {
    bool counting = request_.countdownSeconds > 0.0;
    while (open_) {
        co_await WaitRealtime(kTickSeconds);
        const double elapsed = Clock().RealTime() - openedAt_;
        if (counting) {
            ShowCountdown(request_.countdownSeconds - elapsed);
            if (elapsed >= request_.countdownSeconds - 1e-9) {
                // Makes the end of the countdown reported once, while the loop goes on for the
                // self-close time.
                counting = false;
                Act(OverlayAction::kCountdownEnded);
                // The receiver, or Act itself for a dead owner, may have closed the panel; going
                // on could report a self-close as well.
                if (!open_) {
                    co_return;
                }
            }
        }
        if (request_.selfCloseSeconds > 0.0 && elapsed >= request_.selfCloseSeconds - 1e-9) {
            // Copied because the receiver may open the next request, which overwrites `request_`
            // while this callback is still running.
            auto onAction = request_.onAction;
            const LivenessToken owner = request_.owner;
            Close();
            if (onAction && owner.Alive()) {
                onAction(OverlayAction::kSelfClosed);
            }
            co_return;
        }
    }
}

}  // namespace korvallo
