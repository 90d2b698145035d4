/*
 * Builds the fair dice widgets once and then fills them in two steps as the match reports them.
 * BuildFairDiceView creates the nodes, hands their texts to a FairDiceView and attaches that view
 * to the controller. ShowCommitment must come before RevealSeed, because the seed is checked
 * against the commitment kept from the first call. The badge and the finish lines all open the
 * same modal, which stays hidden until then.
 */
#include "ludo/screen/fair_dice_view.h"

#include "core/ui/ui_kit.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/rules/fair_dice.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

constexpr Color kMuted{0x6B, 0x70, 0x90, 0xFF};
constexpr Color kGreen{0x1F, 0xA8, 0x55, 0xFF};
constexpr Color kRed{0xE0, 0x31, 0x31, 0xFF};

void SetText(Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

// 64 digits read better as two rows of 32.
std::string InTwoRows(const std::string& digits) {
    if (digits.size() <= 32) {
        return digits;
    }
    // A string of 64 digits gives characters 0 to 31, a line break, then 32 to 63; with 40 digits
    // the second row would hold only 8.
    return digits.substr(0, 32) + "\n" + digits.substr(32);
}

Text& AddInk(Node& card, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
             int fontSize, Color colour = ui::kInk) {
    Text& label = ui::AddText(card, name, text, centre, size, fontSize, colour);
    label.SetOutline(0.0f);
    label.SetBestFit(true, 28);
    return label;
}

}  // namespace

void FairDiceView::ShowCommitment(const std::string& commitment) {
    // Kept whole, since the badge shows just a short form and RevealSeed needs the full value for
    // its check.
    commitment_ = commitment;
    SetText(badgeText, "Fair dice lock " + ludo::ShortCommitment(commitment));
    SetText(commitmentText, InTwoRows(commitment));
    SetText(seedCaption, "The seed is shown when the match ends.");
    // Blank seed, verdict and finish lines make sure that nothing from an earlier reveal stands
    // beside a new commitment.
    SetText(seedText, "");
    SetText(verdictText, "");
    for (Text* line : finishSeedTexts) {
        SetText(line, "");
    }
}

void FairDiceView::RevealSeed(const std::string& seed, unsigned rolls) {
    SetText(seedCaption, "Seed of this match (" + std::to_string(rolls) + " rolls):");
    SetText(seedText, seed);
    const bool matches = ludo::MatchesCommitment(seed, commitment_);
    SetText(verdictText, matches ? "The seed matches the lock shown at the start."
                                 : "The seed does not match the lock!");
    // SetText covers a null text by itself, but the colour is set directly on the widget and needs
    // its own check.
    if (verdictText != nullptr) {
        verdictText->SetColor(matches ? kGreen : kRed);
    }
    for (Text* line : finishSeedTexts) {
        SetText(line, "Seed " + seed);
    }
}

void FairDiceView::ShowFairDice() {
    ui::SetShown(FairDicePanel, true);
}

void TakesPlaceOf::OnEnable() {
    ui::SetShown(other, false);
}

void TakesPlaceOf::OnDisable() {
    // `other` is a bare pointer, and when a whole tree comes down its node may go first, so it is
    // brought back only when this panel is merely hidden.
    if (!BeingDestroyed()) {
        ui::SetShown(other, true);
    }
}

void BuildFairDiceView(Node& root, OfflineGameController& controller,
                       const std::array<Node*, 2>& finishCards, Node* autoPlayPanel) {
    Node& owner = root.CreateChild("FairDice");
    FairDiceView& view = owner.AddComponent<FairDiceView>();
    controller.Attach(view);
    // The handler refers to the view component and not to this local lambda, so it stays valid
    // after the function returns, for as long as the view lives.
    auto bind = [&view](Button& button) {
        button.SetHandler(
            "ShowFairDice()", [&view] { view.ShowFairDice(); }, "FairDiceView");
    };

    // Below the player's seat, between the chat buttons of a remote match.
    Node& badge = ui::Child(root, "FairDiceBadge", {540.0f, 1862.0f}, {560.0f, 72.0f});
    badge.AddComponent<RoundedRect>(Color{0x2A, 0x2F, 0x5A, 0xE0}, Color{0x14, 0x17, 0x30, 0xE0},
                                    36.0f);
    ui::AddImage(badge, "Lock", "ui/buttons/lock", {44.0f, 36.0f}, {44.0f, 44.0f})
        .SetPreserveAspect(true);
    view.badgeText = &ui::AddText(badge, "FairDiceBadgeText", "", {300.0f, 36.0f}, {460.0f, 52.0f},
                                  32, Color{0xDD, 0xE3, 0xFF, 0xFF});
    view.badgeText->SetBestFit(true, 28);
    bind(badge.AddComponent<Button>());
    if (autoPlayPanel != nullptr) {
        autoPlayPanel->AddComponent<TakesPlaceOf>().other = &badge;
    }

    Node& card =
        ui::AddModal(root, "FairDicePanel", {540.0f, 960.0f}, {900.0f, 1000.0f}, "Fair Dice");
    // AddModal returns the inner card; its parent is the node to show and hide, so that everything
    // belonging to the modal goes with it.
    Node& panel = *card.Parent();
    Text& about = AddInk(card, "About",
                         "Every roll of this match follows from a secret seed fixed before the "
                         "first roll. This lock is the seed's SHA-256:",
                         {450.0f, 250.0f}, {780.0f, 150.0f}, 34);
    about.SetWrap(true);
    view.commitmentText =
        &AddInk(card, "Commitment", "", {450.0f, 400.0f}, {800.0f, 110.0f}, 34, ui::kInk);
    view.commitmentText->SetBold(true);
    view.seedCaption = &AddInk(card, "SeedCaption", "", {450.0f, 520.0f}, {780.0f, 56.0f}, 34);
    view.seedText = &AddInk(card, "Seed", "", {450.0f, 590.0f}, {800.0f, 60.0f}, 34);
    view.seedText->SetBold(true);
    view.verdictText = &AddInk(card, "Verdict", "", {450.0f, 665.0f}, {780.0f, 56.0f}, 32);
    AddInk(card, "HowToCheck", "Check every roll: korvallo verify SEED", {450.0f, 745.0f},
           {780.0f, 56.0f}, 32, kMuted);
    Button& close = ui::AddButton(card, "CloseButton", "ui/button_green", "OK", {450.0f, 880.0f},
                                  {360.0f, 126.0f}, 52);
    close.SetHandler("Hide(FairDicePanel)", [&panel] { panel.SetActive(false); });
    panel.SetActive(false);
    view.FairDicePanel = &panel;

    // The seed on the finish panels, between the placing and the buttons.
    for (size_t i = 0; i < finishCards.size(); ++i) {
        // A missing finish card leaves its entry in finishSeedTexts null, which SetText skips when
        // the seed is written.
        if (finishCards[i] == nullptr) {
            continue;
        }
        Node& line = ui::Child(*finishCards[i], "FairDiceSeed", {450.0f, 1068.0f}, {740.0f, 60.0f});
        // Positions are relative to the parent: 370, 30 is the middle of the 740 by 60 line.
        Text& text =
            AddInk(line, "FairDiceSeedText", "", {370.0f, 30.0f}, {740.0f, 56.0f}, 30, kMuted);
        view.finishSeedTexts[i] = &text;
        bind(line.AddComponent<Button>());
    }
}

}  // namespace korvallo
