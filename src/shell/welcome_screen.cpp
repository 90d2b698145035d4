/*
 * Shows a new player's welcome banner once, using a stored flag to tell whether it has been seen.
 * ShowWelcomeScreen starts the slide in and leaves the text, the wait and the slide out to Greet.
 */
#include "shell/welcome_screen.h"

#include <string>

#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/motion/tween.h"
#include "platform/node.h"
#include "platform/widgets/text.h"

namespace korvallo {

void WelcomeScreen::ShowWelcomeScreen() {
    App& app = GetApp();
    Node& banner = GetNode();
    if (app.Store().GetInt(keys::kWelcomeScreenShowed, 0) != 0) {
        banner.SetActive(false);
        return;
    }
    banner.SetActive(true);
    banner.SetPosition(hiddenAt);
    Tween::MoveTo(banner, shownAt, kSlideSeconds, Ease::kInOutBack);
    // Stored as the banner starts, so a greeting cut short is not repeated.
    app.Store().SetInt(keys::kWelcomeScreenShowed, 1);
    StartTask(Greet(), "Greet");
}

Task WelcomeScreen::Greet() {
    co_await Wait(0.2);
    if (greeting != nullptr) {
        greeting->SetText("Welcome " + GetApp().Store().GetString(keys::kPlayerName, ""));
    }
    co_await Wait(kShownSeconds);
    Tween::MoveTo(GetNode(), hiddenAt, kSlideSeconds, Ease::kInOutBack);
    // Waits two seconds for a one-second slide, so the banner is not switched off while still
    // moving.
    co_await Wait(kSlideSeconds + 1.0);
    GetNode().SetActive(false);
}

}  // namespace korvallo
