/*
 * Lets the player buy and apply built-in avatars or use a gallery photo, where choosing one gives
 * up the other: applying an avatar deletes the photo, and saving a photo resets the applied
 * avatar. A button asks the store whether a tap buys or applies, while the grid words the labels
 * and carries the callbacks that tell the rest of the screen. A photo goes from the gallery's
 * answer through a JPEG copy to the same picture callback. Widget and grid pointers may be null
 * and are checked before use.
 */
#include "profile/avatar_picker.h"

#include <filesystem>
#include <system_error>

#include "core/ownership.h"
#include "core/player_picture.h"
#include "core/purchase.h"
#include "core/sound/audio_manger_overall.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/liveness.h"
#include "platform/node.h"
#include "platform/video.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/platform_services.h"

namespace korvallo {

namespace {
constexpr int kPhotoQuality = 75;
constexpr double kToastSeconds = 2.0;
}  // namespace

std::vector<AvatarOffer> DefaultAvatarOffers(int count) {
    std::vector<AvatarOffer> offers;
    for (int n = 0; n < count; ++n) {
        // Integer division pairs the prices: numbers 4 and 5 cost 5 * (0 + 1) = 5, numbers 6 and 7
        // cost 10, and 0 to 3 are free.
        offers.push_back({n, n < 4 ? 0 : 5 * ((n - 4) / 2 + 1)});
    }
    return offers;
}

std::string AvatarOwnedKey(int number) {
    // The spelling is part of the key itself; a changed one would name a different entry.
    return keys::Numbered("AvatarBuought", number);
}

// --- AvatarButton ---

void AvatarButton::OnEnable() {
    if (picture != nullptr) {
        picture->SetSprite("Avatars/" + std::to_string(number));
    }
    if (priceText != nullptr) {
        priceText->SetText(price == 0 ? std::string("Free") : std::to_string(price));
        // A free one needs no gem: its word sits in the middle of the tag.
        if (price == 0 && priceTag != nullptr) {
            const Vec2 tag = priceTag->GetLayout().size;
            priceText->GetNode().Place({tag.x / 2.0f, tag.y / 2.0f},
                                       priceText->GetNode().GetLayout().size);
        }
    }
    if (priceIcon != nullptr) {
        priceIcon->GetNode().SetActive(price != 0);
    }
    ShowOwnership();
}

void AvatarButton::ShowOwnership() {
    const bool owned = IsOwned(Store(), ownershipKey);
    // The price until it is bought, then what a tap does with it.
    if (priceTag != nullptr) {
        priceTag->SetActive(!owned);
    }
    if (label != nullptr) {
        label->GetNode().SetActive(owned);
    }
}

void AvatarButton::BuyAvatar() {
    App& app = GetApp();
    if (IsOwned(app.Store(), ownershipKey)) {
        ApplyAvatar();
        return;
    }
    const PurchaseResult result = BuyOwnership(app.Store(), ownershipKey, {Currency::kGems, price});
    if (result.outcome == PurchaseOutcome::kShortfall) {
        app.GetVibration().VibrateIf(
            app.Store().GetInt(keys::kPlayerVibration, keys::kSwitchOnDefault) == 1,
            VibrationPattern::kError);
        app.GetToasts().ShowInApp(ShortfallMessage(result.shortfall, Currency::kGems), 1.0,
                                  ToastPosition::kMiddleCenter);
        return;
    }
    // An outcome that is neither a purchase nor a shortfall ends here without a message.
    if (result.outcome != PurchaseOutcome::kBought) {
        return;
    }
    // The key is owned by now, so this swaps the price tag for the label, and the next tap goes to
    // ApplyAvatar.
    ShowOwnership();
    if (AudioMangerOverall* sound = FindAudioMangerOverall(app)) {
        sound->CoinSoundPlay();
    }
    if (grid != nullptr && grid->onBought) {
        grid->onBought();
    }
    GameServices& games = PlatformServices::Of(app).Games();
    if (games.SignedIn()) {
        games.ReportAchievement(AvatarGrid::kAchievement, 100.0, LivenessToken::Of(*this), {});
    }
}

void AvatarButton::ApplyAvatar() {
    App& app = GetApp();
    if (!IsOwned(app.Store(), ownershipKey)) {
        return;  // only a bought avatar is applied, whatever pressed the button
    }
    app.GetToasts().ShowPlatform(kApplied, false);
    // The number is stored and the photo deleted before onPictureChanged runs, so a listener that
    // reloads the picture finds both settled.
    app.Store().SetInt(keys::kAppliedAvatar, number);
    if (grid != nullptr) {
        grid->ShowApplied(number);
    }
    DeleteProfilePhoto(app);
    if (grid != nullptr && grid->onPictureChanged) {
        grid->onPictureChanged();
    }
}

// --- AvatarGrid ---

void AvatarGrid::OnEnable() {
    // An absent key means no avatar, as the picture rule reads it.
    ShowApplied(Store().GetInt(keys::kAppliedAvatar, keys::kAppliedAvatarNone));
}

void AvatarGrid::ShowApplied(int number) {
    // Labels of avatars not yet owned are worded too; they stay hidden until ShowOwnership shows
    // them.
    for (AvatarButton* button : buttons) {
        if (button != nullptr && button->label != nullptr) {
            button->label->SetText(button->number == number ? "Applied" : "Apply");
        }
    }
}

// --- ImagePicker ---

void ImagePicker::ShowMediaPicker() {
    // The answer arrives in a callback that uses this component, so a token made from it goes
    // along. An empty answer changes nothing.
    PlatformServices::Of(GetApp()).Gallery().Pick(
        "image/*", "", LivenessToken::Of(*this),
        [this](std::optional<std::filesystem::path> picked) {
            if (picked) {
                UsePickedFile(picked->string());
            }
        });
}

void ImagePicker::UsePickedFile(const std::string& path) {
    App& app = GetApp();
    const std::filesystem::path photo = ProfilePhotoPath(app);
    // With nowhere to keep a photo, stopping here leaves the applied avatar as it was.
    if (photo.empty()) {
        app.GetLog().Write("No data folder to keep a photo in");
        app.GetToasts().ShowInApp(kNotSaved, kToastSeconds, ToastPosition::kMiddleCenter);
        return;
    }
    std::string error;
    // Written beside the old photo and renamed over it: a failure keeps the old one.
    const PictureCopy copy = app.Video().SavePictureAsJpeg(path, photo, kPhotoQuality, error);
    // Only kSaved gets past this switch; each other case logs, shows a toast and returns before
    // the store is touched.
    switch (copy) {
        case PictureCopy::kSaved:
            break;
        case PictureCopy::kTooLarge:
            app.GetLog().Write("Photo refused: " + error);
            app.GetToasts().ShowInApp(kTooLarge, kToastSeconds, ToastPosition::kMiddleCenter);
            return;
        case PictureCopy::kUnreadable:
            app.GetLog().Write("Couldn't load texture from " + path);
            app.GetToasts().ShowInApp(kUnreadable, kToastSeconds, ToastPosition::kMiddleCenter);
            return;
        case PictureCopy::kNotWritten:
            app.GetLog().Write("Couldn't save the profile photo: " + error);
            app.GetToasts().ShowInApp(kNotSaved, kToastSeconds, ToastPosition::kMiddleCenter);
            return;
    }
    // Only now that the photo is in place does the avatar give way to it.
    app.Store().SetInt(keys::kAppliedAvatar, keys::kAppliedAvatarNone);
    if (grid != nullptr) {
        grid->ShowApplied(keys::kAppliedAvatarNone);
        if (grid->onPictureChanged) {
            grid->onPictureChanged();
        }
    }
}

}  // namespace korvallo
