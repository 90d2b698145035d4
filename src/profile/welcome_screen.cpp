/*
 * Runs the greeting in two halves: ShowWelcomeScreen records it as shown, moves the panel away and
 * starts the slide in, then Greet sets the text, waits and slides it out. Both halves measure from
 * rest_, which must be read before the panel is first moved.
 */
#include "profile/welcome_screen.h"

#include "core/player_name.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/motion/tween.h"
#include "platform/node.h"
#include "platform/widgets/text.h"
#include "profile/profile_rules.h"

namespace korvallo {

namespace {
constexpr float kSlideSeconds = 1.0f;
constexpr float kNameDelaySeconds = 0.2f;
constexpr float kStaySeconds = 5.0f;

Ease SlideEase(const App& app) {
    // Reduced motion slides the greeting in without swinging past its place.
    return ReducedMotion(app.Display().motion) ? Ease::kInOutQuad : Ease::kInOutBack;
}
}  // namespace

void WelcomeScreen::ShowWelcomeScreen() {
    SettingsStore& store = Store();
    // Leaving before the flag is written keeps the greeting for a later call that has a panel.
    if (panel == nullptr) {
        return;
    }
    if (store.GetInt(keys::kWelcomeScreenShowed, 0) != 0) {
        panel->SetActive(false);
        return;
    }
    store.SetInt(keys::kWelcomeScreenShowed, 1);
    if (!restKnown_) {
        rest_ = panel->GetLayout().position;
        restKnown_ = true;
    }
    panel->GetLayout().position = rest_ + awayOffset;
    panel->SetActive(true);
    Tween::MoveTo(*panel, rest_, kSlideSeconds, SlideEase(GetApp()));
    StartTask(Greet(), "Greet");
}

Task WelcomeScreen::Greet() {
    co_await Wait(kNameDelaySeconds);
    if (greeting != nullptr) {
        greeting->SetText(profile::WelcomeText(ShownPlayerName(Store())));
    }
    // Counted from the text at 0.2 s, not from the end of the slide in at 1 s, so the slide out
    // starts at about 5.2 s.
    co_await Wait(kStaySeconds);
    if (panel != nullptr) {
        Tween::MoveTo(*panel, rest_ + awayOffset, kSlideSeconds, SlideEase(GetApp()));
    }
    // Lets the slide out end before the panel is hidden and put back in place.
    co_await Wait(kSlideSeconds);
    if (panel != nullptr) {
        panel->SetActive(false);
        panel->GetLayout().position = rest_;
    }
}

}  // namespace korvallo
