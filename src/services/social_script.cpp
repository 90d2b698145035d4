/*
 * Connects the menu to the social network for sign-in, sharing and inviting. Awake finds the
 * services and initializes the network if that is still needed. A successful sign-in swaps the
 * login panel for the mode panel, then sends two separate queries whose answers go through
 * ImportName and ImportPicture into the store and the photo file. Shares and invites both end in
 * Rewarded, which pays or reports the failure. Every request carries a liveness token of this
 * component.
 */
#include "services/social_script.h"

#include "core/player_name.h"
#include "core/player_picture.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "platform/app.h"
#include "platform/node.h"
#include "services/platform_services.h"

namespace korvallo {

void SocialScript::Awake() {
    services_ = &PlatformServices::Of(GetApp());
    SocialNetwork& social = services_->Social();
    if (!social.LoggedIn() && !social.Initialized()) {
        social.Initialize(LivenessToken::Of(*this), [this] {
            GetLog().Write(services_->Social().LoggedIn() ? "Social: signed in"
                                                          : "Social: not signed in");
        });
    }
}

void SocialScript::SocialLogin() {
    // Captured by value as well as passed, because the two queries sent from inside the answer
    // need the token too.
    const LivenessToken me = LivenessToken::Of(*this);
    services_->Social().LogIn(
        {"gaming_profile", "email", "user_friends"}, me, [this, me](const SocialResult& result) {
            if (result.status != SocialStatus::kOk) {
                GetLog().Write("Social sign-in: " + result.error);
                return;
            }
            SocialNetwork& social = services_->Social();
            // An ok status alone is not enough: both queries below need a signed-in player.
            if (!social.LoggedIn()) {
                return;
            }
            ui::SetShown(LoginPanel, false);
            ui::SetShown(Modeselectpanel, true);
            // The name and picture queries do not wait for each other, so one failing leaves the
            // other's result in place.
            social.QueryFirstName(me, [this](const SocialNameResult& name) {
                if (!name.ok) {
                    GetLog().Write("Social name: " + name.error);
                    return;
                }
                ImportName(name.firstName.value_or(""));
            });
            social.QueryPicture(kPictureSide, kPictureSide, me,
                                [this](const SocialPictureResult& picture) {
                                    if (!picture.ok) {
                                        GetLog().Write("Social picture: " + picture.error);
                                    } else if (!picture.imageBytes.empty()) {
                                        ImportPicture(picture.imageBytes);
                                    }
                                });
        });
}

void SocialScript::ImportName(const std::string& firstName) {
    // An account without a first name still signs the player in, under an empty name.
    Store().SetString(keys::kPlayerName, CleanPlayerName(firstName));
    // Called after the name is stored, so a label that reads the store gets the new one.
    if (nameChanged) {
        nameChanged();
    }
}

void SocialScript::ImportPicture(const std::string& bytes) {
    App& app = GetApp();
    const std::filesystem::path photo = ProfilePhotoPath(app);
    std::string error;
    // The path is tested first: without a data folder no import is tried and `error` stays empty,
    // so the log line supplies its own reason.
    if (photo.empty() || !services_->ImportPicture(bytes, photo, error)) {
        // The photo there before stays as it was.
        app.GetLog().Write("Social picture refused: " + (photo.empty() ? "no data folder" : error));
        return;
    }
    if (pictureChanged) {
        pictureChanged();
    }
}

void SocialScript::SocialShare() {
    services_->Social().ShareLink(
        {texts.link, texts.title, texts.descriptionLead + texts.link, texts.pictureAddress},
        LivenessToken::Of(*this), [this](const SocialResult& result) {
            Rewarded(result.status == SocialStatus::kOk, "Share Failed");
        });
}

void SocialScript::SocialGameRequest() {
    services_->Social().Invite({texts.inviteMessage, texts.inviteTitle}, LivenessToken::Of(*this),
                               [this](const SocialResult& result) {
                                   Rewarded(result.status == SocialStatus::kOk, "Invite Failed");
                               });
}

void SocialScript::Rewarded(bool sent, const char* failed) {
    // Both vibrations come whatever the vibration switch says.
    if (!sent) {
        GetToasts().ShowInApp(failed, kToastSeconds, ToastPosition::kMiddleCenter);
        GetVibration().Vibrate(VibrationPattern::kError);
        return;
    }
    GetVibration().Vibrate(VibrationPattern::kPop);
    // Paid before menuRefresh, so the balances it redraws include these coins.
    AddCoins(Store(), kShareCoins);
    if (menuRefresh) {
        menuRefresh();
    }
    // The amount is written out in the text, so it has to change together with kShareCoins.
    GetToasts().ShowInApp("250 Coins Added", kToastSeconds, ToastPosition::kMiddleCenter);
}

}  // namespace korvallo
