/*
 * Lets the player unlock stickers by watching rewarded videos, with one entry per sticker in a
 * modal panel. The store is the source of truth: it holds a watched count and an unlocked flag for
 * each sticker, and Refresh redraws an entry from them. A press goes through WatchVideoNow to the
 * ads manager, whose answer comes back as Success or Failure. Success writes the store first and
 * refreshes after. The builder functions at the end create the nodes and give each entry its
 * number, price and pointers.
 */
#include "shop/sticker_unlock.h"

#include <string>

#include "core/counters.h"
#include "core/stickers.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"
#include "services/platform_services.h"

namespace korvallo {

namespace {

// Only a stored 1 counts as on; an unset preference takes kSwitchOnDefault.
bool VibrationOn(const SettingsStore& store) {
    return store.GetInt(keys::kPlayerVibration, keys::kSwitchOnDefault) == 1;
}

}  // namespace

void GifDetails::Start() {
    Refresh();
}

// Progress is read again whenever the entry is enabled, so a reopened panel does not show an old
// count.
void GifDetails::OnEnable() {
    Refresh();
}

// The flag alone decides, not the count against Price. An unset flag reads as 0, which is locked.
bool GifDetails::Unlocked() const {
    return Store().GetInt(keys::GifUnlockedKey(GifNum), 0) == 1;
}

void GifDetails::Refresh() {
    // This copy is for display; Success counts from the store again and not from this field.
    CurrentWatchedVideos = ReadCount(Store(), keys::GifWatchVideoKey(GifNum));
    if (counterText != nullptr) {
        counterText->SetText(std::to_string(CurrentWatchedVideos) + "/" + std::to_string(Price));
    }
    // The counter and button share one condition and the mark has the opposite one, so the two
    // sets swap together.
    const bool unlocked = Unlocked();
    ui::SetShown(counter, !unlocked);
    ui::SetShown(watchButton, !unlocked);
    ui::SetShown(unlockedMark, unlocked);
    if (background != nullptr) {
        background->SetSprite(unlocked ? "ui/card" : "ui/card_locked");
    }
}

void GifDetails::WatchVideoNow() {
    App& app = GetApp();
    // The network is checked before the unlocked flag, so an offline press gets the toast and no
    // video is requested.
    if (!app.Net().IsReachable()) {
        app.GetToasts().ShowInApp(kOfflineToast, 2.0, ToastPosition::kBottomCenter);
        app.GetVibration().VibrateIf(VibrationOn(app.Store()), VibrationPattern::kError);
        return;
    }
    // An unlocked sticker needs no more videos, so a late press must not start one.
    if (Unlocked()) {
        return;
    }
    // The adapter plays one video at a time and answers only while this entry lives; a
    // video closed before its end answers nothing.
    RewardedCallbacks outcomes;
    outcomes.complete = [this] { Success(); };
    // Skipped and clicked outcomes give the error vibration alone; an unknown outcome also shows
    // the toast.
    outcomes.skiped = [this] { Failure(false); };
    outcomes.clicked = [this] { Failure(false); };
    outcomes.unknown = [this] { Failure(true); };
    EnsureAdsManager(app).ShowRewarded(LivenessToken::Of(*this), std::move(outcomes));
}

void GifDetails::Success() {
    App& app = GetApp();
    SettingsStore& store = app.Store();
    // The sum is made in long long, so adding one to the largest int cannot overflow before
    // SaturatingCount brings it back to a count.
    const int watched = SaturatingCount(
        static_cast<long long>(ReadCount(store, keys::GifWatchVideoKey(GifNum))) + 1);
    store.SetInt(keys::GifWatchVideoKey(GifNum), watched);
    // With a Price of 2, a stored 1 becomes 2 and sets the flag. Using >= also unlocks when the
    // count is already past the price.
    if (watched >= Price) {
        store.SetInt(keys::GifUnlockedKey(GifNum), 1);
        GameServices& games = PlatformServices::Of(app).Games();
        // The flag is stored before this check, so a player who is not signed in still keeps the
        // sticker.
        if (games.SignedIn()) {
            games.ReportAchievement(kAchievement, 100.0, LivenessToken::Of(*this), {});
        }
    }
    app.GetVibration().VibrateIf(VibrationOn(app.Store()), VibrationPattern::kPop);
    Refresh();
}

void GifDetails::Failure(bool sayWhy) {
    if (sayWhy) {
        GetToasts().ShowInApp(kNoVideoToast, 2.0, ToastPosition::kBottomCenter);
    }
    GetVibration().VibrateIf(VibrationOn(Store()), VibrationPattern::kError);
}

namespace {

constexpr Vec2 kCardSize{960.0f, 1480.0f};
constexpr int kColumns = 4;
constexpr Vec2 kEntrySize{198.0f, 280.0f};

// Builds one entry in cell n. The x of 99 used below is half of kEntrySize.x, so a new entry width
// means changing those positions too.
void BuildEntry(Node& card, int n) {
    const ui::Grid grid{stickers::kCount, kColumns, kCardSize.x / 2.0f, 375.0f, {212.0f, 292.0f}};
    Node& entry = ui::Child(card, "GifDetails" + std::to_string(n), grid.Cell(n), kEntrySize);
    Image& back = entry.AddComponent<Image>("ui/card_locked");
    back.SetSliced(40.0f);
    back.SetRaycastTarget(false);
    GifDetails& details = entry.AddComponent<GifDetails>();
    details.GifNum = n;
    // kPrices must have a value for each n below stickers::kCount.
    details.Price = stickers::kPrices[static_cast<size_t>(n)];
    details.background = &back;
    ui::AddImage(entry, "Sticker", stickers::FirstFrame(n), {99.0f, 92.0f}, {150.0f, 150.0f})
        .SetPreserveAspect(true);

    Node& counter = ui::Child(entry, "Counter", {99.0f, 184.0f}, {150.0f, 48.0f});
    counter.AddComponent<Image>("ui/pill", Color{0x2A, 0x2F, 0x5A, 0xFF}).SetSliced(24.0f);
    ui::AddImage(counter, "Video", "ui/glyph/video", {30.0f, 24.0f}, {40.0f, 40.0f});
    details.counterText =
        &ui::AddText(counter, "CounterText", "0/1", {92.0f, 24.0f}, {96.0f, 40.0f}, 32, ui::kGold);
    details.counter = &counter;

    Button& watch = ui::AddButton(entry, "WatchButton", "ui/button_green", "Watch", {99.0f, 240.0f},
                                  {176.0f, 70.0f}, 36);
    // The handler keeps a reference to details, which works because the button sits inside the
    // entry that carries that component.
    watch.SetHandler(
        "WatchVideoNow(" + std::to_string(n) + ")", [&details] { details.WatchVideoNow(); },
        details.TypeName());
    details.watchButton = &watch.GetNode();

    Node& done = ui::Child(entry, "Unlocked", {99.0f, 225.0f}, {186.0f, 90.0f});
    ui::AddImage(done, "Tick", "shop/Tick", {30.0f, 45.0f}, {56.0f, 56.0f});
    ui::AddText(done, "Label", "Unlocked", {118.0f, 45.0f}, {132.0f, 50.0f}, 30);
    details.unlockedMark = &done;
    done.SetActive(false);
}

}  // namespace

Node& BuildStickerUnlockPanel(Node& parent) {
    Node& card =
        ui::AddModal(parent, "StickerUnlockPanel", {540.0f, 960.0f}, kCardSize, "Stickers");
    // AddModal returns the card, while showing and hiding act on its parent, so the parent is what
    // the close button switches off and what the caller receives.
    Node& panel = *card.Parent();
    Text& caption = ui::AddText(card, "Message", "Watch videos to unlock stickers",
                                {kCardSize.x / 2.0f, 190.0f}, {800.0f, 56.0f}, 38, ui::kInk);
    caption.SetOutline(0.0f);
    for (int n = 0; n < stickers::kCount; ++n) {
        BuildEntry(card, n);
    }
    Button& close =
        ui::AddIconButton(card, "Close", "ui/buttons/close", {kCardSize.x - 90.0f, 95.0f}, 100.0f);
    close.SetHandler("Hide(StickerUnlockPanel)", [&panel] { panel.SetActive(false); });
    panel.SetActive(false);
    return panel;
}

}  // namespace korvallo
