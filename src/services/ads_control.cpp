/*
 * Turns button presses on a screen into advert requests and pays out what the videos earn. Both
 * rewarded paths check the network first, hand their callbacks to the shared AdsManager with a
 * LivenessToken for this component, and add coins only from the complete callback. The ladder's
 * place is kept in RewardLadderValues rather than in the component, so a press, the later payout
 * and the button layout all work from the same number.
 */
#include "services/ads_control.h"

#include "core/number_format.h"
#include "core/sound/audio_manger_overall.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/reward_ladder.h"

namespace korvallo {

namespace {

// An unset key reads as 1, so vibration stays on until some other value is stored.
bool VibrationOn(const SettingsStore& store) {
    return store.GetInt(keys::kPlayerVibration, 1) == 1;
}

}  // namespace

// --- the 250-coin video ---

void AdsControl::ShowRewarded() {
    if (!Net().IsReachable()) {
        GetToasts().ShowPlatform(kOffline, true);
        return;
    }
    // Only the complete slot is filled, so a skipped or failed video pays nothing and shows no
    // message from here.
    Ads().ShowRewarded(LivenessToken::Of(*this), {[this] { Grant(); }, {}, {}, {}});
}

void AdsControl::Grant() {
    App& app = GetApp();
    EarnCoins(app.Store(), kRewardCoins, kRewardCoins);
    app.GetVibration().VibrateIf(VibrationOn(app.Store()), VibrationPattern::kPop);
    if (menuRefresh) {
        menuRefresh();
    }
    if (AudioMangerOverall* sound = FindAudioMangerOverall(app)) {
        sound->CoinSoundPlay();
    }
    app.GetToasts().ShowPlatform(kGranted, true);
}

void AdsControl::Vibratepopup() {
    GetVibration().VibrateIf(VibrationOn(Store()), VibrationPattern::kPop);
}

// --- the reward ladder ---

int& RewardedAds::position() {
    return Process().Get<RewardLadderValues>().rewardStaticBtn;
}

int RewardedAds::Position() const {
    return Process().Get<RewardLadderValues>().rewardStaticBtn;
}

void RewardedAds::OnEnable() {
    // Every time it shows, not only at the first step, so a ladder opened again in the same
    // run shows where it stands instead of the buttons as they were built.
    Layout();
}

void RewardedAds::RewardAd(int buttonIndex) {
    App& app = GetApp();
    // Refused before anything else happens, because the number is later stored as the ladder's
    // position.
    if (buttonIndex < 1 || buttonIndex > kLadderSteps) {
        return;
    }
    if (!app.Net().IsReachable()) {
        app.GetToasts().ShowPlatform(AdsControl::kOffline, true);
        return;
    }
    AdsManager& ads = ads_.Get(app);
    // AdsManager would refuse a second request by itself, but the position would still move below,
    // and the running video's Payout would then pay for the newly pressed step.
    if (ads.RewardedPending()) {
        return;
    }
    auto note = [this](const char* what) {
        return [this, what] { GetLog().Write(std::string("Reward ladder video ") + what); };
    };
    ads.ShowRewarded(LivenessToken::Of(*this),
                     {[this] { Payout(); }, note("skipped"), note("clicked"), note("unknown")});
    // At once: a video that fails still moves the ladder to this step.
    position() = buttonIndex;
}

void RewardedAds::Payout() {
    SettingsStore& store = Store();
    // Read before it is advanced: the amount belongs to the step RewardAd stored, while Layout
    // must draw the position that follows it.
    const int at = position();
    AddCoins(store, LadderPayout(at));
    position() = LadderAfterPayout(at);
    Layout();
    if (coinLabel != nullptr) {
        coinLabel->SetText(GetAbreviation(Coins(store)));
    }
}

void RewardedAds::Layout() {
    const int at = position();
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The index counts from 0 here, while RewardAd takes button numbers from 1.
        const LadderButtonLook look = LadderButton(static_cast<int>(i), at);
        if (Button* button = buttons[i]) {
            button->GetNode().SetActive(look.visible);
            button->SetInteractable(look.interactable);
        }
        // The two decoration lists may be shorter than buttons or hold nulls; such a step goes
        // without that picture or mark.
        if (i < backgrounds.size() && backgrounds[i] != nullptr) {
            backgrounds[i]->SetSprite(look.reached ? reachedPicture : aheadPicture);
        }
        if (i < collectedMarks.size() && collectedMarks[i] != nullptr) {
            collectedMarks[i]->SetActive(look.collected);
        }
    }
}

}  // namespace korvallo
