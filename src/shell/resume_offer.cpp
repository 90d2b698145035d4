#include "shell/resume_offer.h"

#include "core/bet_ledger.h"
#include "core/number_format.h"
#include "core/opponent_roster.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "shell/menu_rules.h"
#include "shell/menu_widgets.h"
#include "shell/screen_loading.h"

namespace korvallo {

namespace {

// Just after the menu's cover lifts, so the offer opens over the menu the player will see.
constexpr double kOfferDelaySeconds = kMenuCoverSeconds + 0.2;

std::string OfferText(const SavedMatch& match) {
    std::string against;
    if (match.online) {
        const auto& names = OpponentRosterNames();
        against = match.opponent >= 0 && match.opponent < static_cast<int>(names.size())
                      ? " against " + names[match.opponent]
                      : " against your opponent";
    } else if (match.isbot) {
        against = " against the computer";
    } else {
        against = " of " + std::to_string(match.sides) + " players";
    }
    std::string text = "Your Ludo match" + against + " was cut off. Continue where it was?";
    if (match.online && match.bet > 0) {
        text += " Your bet of " + FormatFullNumber(match.bet) +
                " coins is still on it; discarding loses it.";
    }
    return text;
}

}  // namespace

void ResumeOffer::Start() {
    saved_ = ReadSavedMatch(Store());
    if (!saved_) {
        // A record the game cannot read would be offered at every start: it goes.
        if (Store().HasKey(keys::kLudoMatchInProgress)) {
            ForgetSavedMatch(Store());
        }
        return;
    }
    StartTask(OfferAfterCover(), "OfferAfterCover");
}

Task ResumeOffer::OfferAfterCover() {
    co_await Wait(kOfferDelaySeconds);
    if (!saved_) {
        co_return;
    }
    if (message != nullptr) {
        message->SetText(OfferText(*saved_));
    }
    ui::SetShown(ContinueMatchPanel, true);
}

void ResumeOffer::ContinueMatch() {
    if (!saved_) {
        return;
    }
    PrepareResume(GetApp(), *saved_);
    saved_.reset();
    ui::SetShown(ContinueMatchPanel, false);
    StartTask(LoadMatch(), "ContinueMatch");
}

Task ResumeOffer::LoadMatch() {
    // Made before the await: GCC 12 destroys the temporaries of a co_await operand twice.
    Task loading = LoadScreenInBackground(GetApp(), "GameOffline");
    co_await loading;
}

void ResumeOffer::DiscardMatch() {
    // A remote bet was taken when its match began: letting the match go leaves it lost.
    if (saved_ && saved_->online) {
        ForfeitBetMatch(Store(), saved_->betMatch);
    }
    ForgetSavedMatch(Store());
    saved_.reset();
    ui::SetShown(ContinueMatchPanel, false);
}

void BuildResumeOffer(Node& overlay) {
    menu::Modal modal =
        menu::AddModal(overlay, "ContinueMatchPanel", {880.0f, 820.0f}, "Continue Match?");
    // The choice is made with one of the two buttons.
    modal.close->GetNode().SetActive(false);
    Node& owner = overlay.CreateChild("ResumeOffer");
    ResumeOffer& offer = owner.AddComponent<ResumeOffer>();
    offer.ContinueMatchPanel = modal.panel;
    Node& card = *modal.card;
    ui::AddImage(card, "Picture", "ui/buttons/dice", {440.0f, 250.0f}, {170.0f, 170.0f})
        .SetPreserveAspect(true);
    offer.message = &menu::AddCaption(card, "Message", "", {440.0f, 450.0f}, {740.0f, 190.0f}, 38);
    offer.message->SetWrap(true);
    Button& discard = ui::AddButton(card, "DiscardButton", "ui/button_red", "Discard",
                                    {235.0f, 680.0f}, {330.0f, 130.0f}, 50);
    menu::Bind(
        discard, "DiscardMatch()", [&offer] { offer.DiscardMatch(); }, "ResumeOffer");
    Button& go = ui::AddButton(card, "ContinueButton", "ui/button_green", "Continue",
                               {645.0f, 680.0f}, {330.0f, 130.0f}, 50);
    menu::Bind(
        go, "ContinueMatch()", [&offer] { offer.ContinueMatch(); }, "ResumeOffer");
}

}  // namespace korvallo
