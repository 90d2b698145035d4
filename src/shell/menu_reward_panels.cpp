// The main menu's free-coins panel (the 250-coin video, the video ladder, share and invite)
// with the game services' leaderboard and achievements, and the social sign-in.

#include <array>
#include <string>

#include "core/number_format.h"
#include "core/number_label.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "core/wallet.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads_control.h"
#include "services/game_services_man.h"
#include "services/reward_ladder.h"
#include "services/social_script.h"
#include "shell/launcher.h"
#include "shell/menu_panels.h"
#include "shell/menu_widgets.h"

namespace korvallo::menu {

namespace {

constexpr Vec2 kCard{960.0f, 1600.0f};

// A wide button with a glyph on the left and a label.
Button& AddGlyphButton(Node& card, const std::string& name, const std::string& sprite,
                       const std::string& glyph, const std::string& label, Vec2 centre, Vec2 size) {
    // Created with an empty text because the real label is added below, off centre, to make room
    // for the glyph.
    Button& button = ui::AddButton(card, name, sprite, "", centre, size);
    button.GetNode().GetComponent<Image>()->SetSliced(44.0f);
    ui::AddImage(button.GetNode(), "Glyph", glyph, {70.0f, size.y / 2.0f}, {76.0f, 76.0f})
        .SetPreserveAspect(true);
    // Moved 40 to the right and 160 narrower than the button: at a width of 400 the text spans 120
    // to 360, clear of the glyph, which ends at 108.
    Text& text =
        ui::AddText(button.GetNode(), "Label", label, {size.x / 2.0f + 40.0f, size.y / 2.0f},
                    {size.x - 160.0f, size.y - 30.0f}, 46);
    // Longer labels may shrink from 46 down to 30 before they no longer fit.
    text.SetBestFit(true, 30);
    return button;
}

// Builds one tile per step and hands its parts to the RewardedAds component, which is given the
// button, background and paid mark of each. Lock, button and paid mark share one centre, so the
// order in which they are added decides which covers which.
void BuildLadder(Node& card, RewardedAds& ladder, Text& coins) {
    AddCaption(card, "LadderCaption", "Every video pays more!", {480.0f, 480.0f}, {800.0f, 60.0f},
               40);
    // Tiles of 250 by 270 on a pitch of 280 by 290 leave 30 between columns and 20 between rows.
    const ui::Grid grid{kLadderSteps, 3, 480.0f, 660.0f, {280.0f, 290.0f}};
    for (int i = 0; i < kLadderSteps; ++i) {
        const Vec2 centre = grid.Cell(i);
        Node& step = ui::Child(card, "Step" + std::to_string(i + 1), centre, {250.0f, 270.0f});
        // Each step starts with the picture for "still ahead"; the pointer stored below lets the
        // ladder change it later.
        Image& background = step.AddComponent<Image>(ladder.aheadPicture);
        background.SetSliced(40.0f);
        ui::AddText(step, "Number", "Video " + std::to_string(i + 1), {125.0f, 40.0f},
                    {220.0f, 50.0f}, 32);
        ui::AddImage(step, "Coin", "ui/coin", {42.0f, 115.0f}, {56.0f, 56.0f});
        // Payouts are counted from 1, like the number given to RewardAd, so the amount shown and
        // the video asked for belong to the same step.
        ui::AddText(step, "Amount", FormatFullNumber(LadderPayout(i + 1)), {148.0f, 115.0f},
                    {170.0f, 60.0f}, 40, ui::kGold)
            .SetBestFit(true, 30);
        // Under the button: a step still ahead shows its lock until the ladder reaches it.
        ui::AddImage(step, "Lock", "ui/glyph/lock", {125.0f, 205.0f}, {70.0f, 70.0f})
            .SetPreserveAspect(true);
        Button& watch = ui::AddButton(step, "WatchButton", "ui/button_orange_small", "Watch",
                                      {125.0f, 205.0f}, {210.0f, 90.0f}, 38);
        // Copied for the handler, which runs long after the loop; a reference to the counter would
        // be dangling by then.
        const int number = i + 1;
        Bind(
            watch, "RewardAd(" + std::to_string(number) + ")",
            [&ladder, number] { ladder.RewardAd(number); }, ladder.TypeName());
        // Over the spent button: paid.
        Node& collected = ui::Child(step, "Collected", {125.0f, 205.0f}, {210.0f, 90.0f});
        collected.AddComponent<Image>("ui/button_grey").SetSliced(40.0f);
        ui::AddImage(collected, "Check", "ui/glyph/check", {45.0f, 45.0f}, {56.0f, 56.0f})
            .SetPreserveAspect(true);
        ui::AddText(collected, "Label", "Paid", {125.0f, 45.0f}, {120.0f, 56.0f}, 36);
        collected.SetActive(false);
        // The three lists grow together and must keep the same order: step n is at index n - 1 in
        // each of them.
        ladder.buttons.push_back(&watch);
        ladder.backgrounds.push_back(&background);
        ladder.collectedMarks.push_back(&collected);
    }
    // The balance label at the top of the panel, shared with the ladder so that it can write to
    // it.
    ladder.coinLabel = &coins;
}

// The services component goes on `owner`, which the caller passes as the modal's panel, while the
// buttons and the status line sit on the card. Both handlers refer to that one component.
void BuildGameServices(Node& card, Node& owner) {
    GameServicesMan& games = owner.AddComponent<GameServicesMan>();
    Button& board =
        AddGlyphButton(card, "LeaderboardButton", "ui/button_purple_wide", "ui/glyph/leaderboard",
                       "Leaderboard", {260.0f, 1360.0f}, {400.0f, 130.0f});
    menu::Bind(
        board, "ShowLeaderBoard()", [&games] { games.ShowLeaderBoard(); }, games.TypeName());
    // Three sparkles over the button take turns to catch the eye.
    LeaderboardButtonAnimation& sparkle =
        board.GetNode().AddComponent<LeaderboardButtonAnimation>();
    // Positions inside the button, which is 400 by 130. With a size of 44 the middle star rises 14
    // above the upper edge.
    const std::array<Vec2, 3> spots{{{40.0f, 20.0f}, {200.0f, 8.0f}, {372.0f, 24.0f}}};
    for (size_t i = 0; i < spots.size(); ++i) {
        Image& star = ui::AddImage(board.GetNode(), "Sparkle" + std::to_string(i + 1), "ui/star",
                                   spots[i], {44.0f, 44.0f});
        // The stars lie over the button and would otherwise take the touches meant for it.
        star.SetRaycastTarget(false);
        // Written by index, not appended, so the animation's list must already have a slot for
        // each spot.
        sparkle.images[i] = &star.GetNode();
        star.GetNode().SetActive(false);
    }
    Button& achievements =
        AddGlyphButton(card, "AchievementsButton", "ui/button_blue_wide", "ui/glyph/star",
                       "Achievements", {700.0f, 1360.0f}, {400.0f, 130.0f});
    menu::Bind(
        achievements, "ShowAchievement()", [&games] { games.ShowAchievement(); }, games.TypeName());
    // Signed out is the starting text; the component added next holds the label for later changes.
    Text& status = AddCaption(card, "gameServicesStatus", "Status : Signed out", {480.0f, 1495.0f},
                              {800.0f, 56.0f}, 36);
    card.AddComponent<GameServicesStatus>().gameServicesStatus = &status;
}

}  // namespace

// Fills the card downwards: balance, single video, ladder, share and invite, game services.
// `social` is captured by reference in two handlers, so it must outlive the panel.
void BuildFreeCoinsPanel(Node& overlay, Launcher& launcher, SocialScript& social) {
    Modal modal = AddModal(overlay, "watchVideoPanel", kCard, "Free Coins");
    Node& card = *modal.card;

    Node& pill = ui::Child(card, "Balance", {480.0f, 200.0f}, {380.0f, 90.0f});
    // 45 is half the pill's height of 90; the other balance pill in the avatar panel follows the
    // same rule with 42 of 84.
    pill.AddComponent<Image>("ui/pill").SetSliced(45.0f);
    ui::AddImage(pill, "Coin", "ui/coin", {48.0f, 45.0f}, {80.0f, 80.0f});
    Text& coins =
        ui::AddText(pill, "CoinLabel", "0", {210.0f, 45.0f}, {240.0f, 64.0f}, 46, ui::kGold);
    BindNumberLabel(coins, keys::kCoins, Coins, NumberForm::kShort);

    AdsControl& control = card.AddComponent<AdsControl>();
    // Lets the advertising component refresh the menu's coins without knowing the launcher.
    control.menuRefresh = [&launcher] { launcher.UpdateCoins(); };
    // The "+250" here, and on share and invite below, is fixed text: a change to the amount paid
    // has to be repeated in these labels.
    Button& video =
        AddGlyphButton(card, "WatchVideoButton", "ui/button_green_wide", "ui/glyph/video",
                       "Watch Video  +250", {480.0f, 340.0f}, {760.0f, 150.0f});
    Bind(
        video, "ShowRewarded()", [&control] { control.ShowRewarded(); }, control.TypeName());

    RewardedAds& ladder = card.AddComponent<RewardedAds>();
    // Takes the balance label built above, which is why the pill comes first.
    BuildLadder(card, ladder, coins);

    Button& share = AddGlyphButton(card, "ShareButton", "ui/button_orange_wide", "ui/glyph/share",
                                   "Share  +250", {260.0f, 1200.0f}, {400.0f, 130.0f});
    Bind(
        share, "SocialShare()", [&social] { social.SocialShare(); }, social.TypeName());
    Button& invite =
        AddGlyphButton(card, "InviteButton", "ui/button_orange_wide", "ui/glyph/friends",
                       "Invite  +250", {700.0f, 1200.0f}, {400.0f, 130.0f});
    Bind(
        invite, "SocialGameRequest()", [&social] { social.SocialGameRequest(); },
        social.TypeName());

    BuildGameServices(card, *modal.panel);
    launcher.watchVideoPanel = modal.panel;
}

// Puts the adapter on a node of its own and points its three callbacks at the launcher: coins,
// name and avatars. LoginPanel and Modeselectpanel are not set here; BuildLoginPanels fills them
// in once those panels exist.
SocialScript& AddSocialScript(Node& root, Launcher& launcher) {
    SocialScript& social = root.CreateChild("SocialScript").AddComponent<SocialScript>();
    social.menuRefresh = [&launcher] { launcher.UpdateCoins(); };
    social.nameChanged = [&launcher] { launcher.SetPlayerNameText(); };
    social.pictureChanged = [&launcher] { launcher.ChangeAllAvatars(); };
    return social;
}

}  // namespace korvallo::menu
