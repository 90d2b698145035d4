/*
 * Moves the texts on a loading cover: two endless dot cycles run as tasks begun on enable, and one
 * tip is picked per showing. The text pointers are set from outside, and a component without one
 * starts no cycle and picks no tip. The two cycles differ in order: one waits and then writes, the
 * other writes and then waits.
 */
#include "shell/loading_text.h"

#include "platform/app.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"
#include "shell/menu_rules.h"

namespace korvallo {

void SplashLogo::OnEnable() {
    if (text != nullptr) {
        StartTask(Cycle(), "SplashLogo");
    }
}

void SplashLogo::OnDisable() {
    HideCarriedBanners(GetApp());
}

Task SplashLogo::Cycle() {
    for (int step = 0;; step = (step + 1) % 4) {
        co_await Wait(kStepSeconds);
        text->SetText(LoadingDots(step));
    }
}

void LoadingTextAnim::OnEnable() {
    if (text != nullptr) {
        StartTask(Cycle(), "LoadingTextAnim");
    }
}

Task LoadingTextAnim::Cycle() {
    for (int step = 0;; step = (step + 1) % 4) {
        text->SetText(SpacedLoadingDots(step));
        co_await Wait(kStepSeconds);
    }
}

void SplashTips::OnEnable() {
    if (text == nullptr || tips.empty()) {
        return;
    }
    const int index = Rand().Range(0, static_cast<int>(tips.size()));
    // Range gets the size as its upper bound; this check keeps the lookup inside the list whatever
    // index comes back.
    if (index >= 0 && index < static_cast<int>(tips.size())) {
        text->SetText(tips[static_cast<size_t>(index)]);
    }
}

const std::vector<std::string>& DefaultLoadingTips() {
    // Built on the first call, then shared by reference.
    static const std::vector<std::string> kTips = {
        "Tip: A six gives you another roll.",
        "Tip: Capture a pawn to send it back to its yard.",
        "Tip: Star squares are safe, no pawn can be captured there.",
        "Tip: Spin the fortune wheel every day for free coins.",
        "Tip: Win online matches to fill your piggy bank.",
        "Tip: Collect the daily reward seven days in a row.",
        "Tip: New dice, pawns and boards wait for you in the shop.",
        "Tip: Quick mode ends when the first pawn reaches home.",
    };
    return kTips;
}

}  // namespace korvallo
