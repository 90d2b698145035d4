/*
 * Runs the main menu: the start-up cover, match starts and their bets, the panels, outward links,
 * the player's picture and the back key. OnEnable prepares the store and labels, then Start
 * launches the tasks that lift the splash cover and wait for a network. The starts share
 * startInProgress_: once it is set, further starts and the back key are ignored while a task plays
 * the transition. The bet, computer and pass-and-play starts also settle the delayed context reset
 * before writing their own setup. Panels may be left unlinked; the helpers skip null ones.
 */
#include "shell/launcher.h"
#include "core/player_name.h"

#include <filesystem>
#include <system_error>

#include "core/bet_ledger.h"
#include "core/counters.h"
#include "core/first_run.h"
#include "core/game_context.h"
#include "core/player_picture.h"
#include "core/sound/audio_manger_overall.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "ludo/match/setup_values.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "profile/welcome_screen.h"
#include "services/ads_manager.h"
#include "shell/bottom_tabs.h"
#include "shell/screen_loading.h"

namespace korvallo {

namespace {

// Invoke and CancelInvoke must use the same name, or the pending reset would not be cancelled.
constexpr const char* kContextReset = "ResetContext";
constexpr const char* kPictureRefresh = "ChangeAllAvatars";
constexpr int kAvatarCount = 24;
// An index into botSetter's tabs, so the profile page has to stay the fifth tab.
constexpr int kProfileTab = 4;
constexpr const char* kNotEnoughCoins = "Not Enough Coins. Buy From Shop";
constexpr const char* kNoInternetPlay = "Connect to the Internet :(";
constexpr const char* kNoInternetLink = "Sorry! Check Internet Connection";

void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// Asks about the whole hierarchy: a panel that is active itself but sits under a hidden parent
// counts as hidden.
bool Visible(const Node* node) {
    return node != nullptr && node->ActiveInHierarchy();
}

void SetLabel(Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

}  // namespace

GameContext& Launcher::Context() {
    return ads_.Get(GetApp()).Context();
}

void Launcher::OnEnable() {
    SettingsStore& store = Store();
    GetLog().Write("Launcher Enabled");
    // Comes before the reads below, so the labels are taken from a store that has already been
    // prepared.
    ApplyFirstRunDefaults(store);
    ApplyCoinFloor(store);
    SetLabel(PlayerRank, std::to_string(ReadCount(store, keys::kRank, keys::kRankDefault)));
    // The reset is delayed, so a quick player can start a match before it runs; SettleContextReset
    // covers that case.
    Invoke(kContextReset, kContextResetSeconds, [this] { ResetAfterMatch(Context()); });
    SetLabel(playerName, ShownPlayerName(store));
}

void Launcher::Start() {
    App& app = GetApp();
    app.GetLog().Write("Launcher started");
    if (audiomanager == nullptr) {
        audiomanager = FindAudioMangerOverall(app);
    }
    // The bet opens at 500 with the minus button off, so the first step can only go up.
    if (BetMinusbtn != nullptr) {
        BetMinusbtn->SetInteractable(false);
    }
    SetLabel(Bettext, "500");
    Show(splashscreen, true);
    StartTask(SplashStep(), "SplashStep");
    StartTask(NetworkCheck(), "NetworkCheck");
    if (BgImage != nullptr) {
        ApplyThemePicture(app, *BgImage);
    }
    Invoke(kPictureRefresh, kFirstPictureRefreshSeconds, [this] { ChangeAllAvatars(); });
}

void Launcher::Update(float /*deltaTime*/) {
    if (Input().BackPressed()) {
        BackKey();
    }
}

// Opens one first panel once the cover time is over: login without a stored name, the feature
// panel when one is due and announcements remain, otherwise the mode panel with the welcome. Only
// the name key's presence is tested, so a name stored as empty still skips the login.
Task Launcher::SplashStep() {
    co_await Wait(kMenuCoverSeconds);
    Show(splashscreen, false);
    SettingsStore& store = Store();
    if (!store.HasKey(keys::kPlayerName)) {
        Show(LoginPanel, true);
    } else if (store.GetInt(keys::kCurrentFeature, 0) < kFeatureAnnouncements &&
               store.GetInt(keys::kCurrentFeaturePanel, 0) == 1) {
        // Cleared before showing, so one raised flag gives one showing; the next needs the flag
        // set to 1 again.
        store.SetInt(keys::kCurrentFeaturePanel, 0);
        Show(featurePanel, true);
    } else {
        Show(Modeselectpanel, true);
        ShowWelcome();
    }
}

void Launcher::ShowWelcome() {
    if (welcomeScreen != nullptr) {
        welcomeScreen->ShowWelcomeScreen();
    }
}

// Polls once a frame and ends at the first success. After that the online buttons test the network
// themselves.
Task Launcher::NetworkCheck() {
    while (!Net().IsReachable()) {
        Show(internetnotconnectedImage, true);
        co_await NextFrame();
    }
    Show(internetnotconnectedImage, false);
    co_await NextFrame();
}

void Launcher::UpdateCoins() {
    hooks_->RefreshProfileFigures();
    ApplyCoinFloor(Store());
}

void Launcher::ButtonSound() {
    if (audiomanager != nullptr) {
        audiomanager->ButtonSoundPlay();
    }
}

void Launcher::ErrorVibration() {
    GetVibration().Vibrate(VibrationPattern::kError);
}

// Does the pending reset now instead of later. Left scheduled, it would run after the new match
// had been written to the context and reset that setup.
void Launcher::SettleContextReset() {
    CancelInvoke(kContextReset);
    ResetAfterMatch(Context());
}

void Launcher::SetButtons(const std::vector<Button*>& buttons, bool interactable) {
    for (Button* button : buttons) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

// --- remote play ---

void Launcher::OnlinePlaybtnpressed() {
    if (!Net().IsReachable()) {
        GetToasts().ShowPlatform(kNoInternetPlay, true);
        ErrorVibration();
        Show(internetnotconnectedImage, true);
        return;
    }
    if (OnlinePlaceBetPanel != nullptr) {
        // The mode panel is hidden right away while this panel waits, and the splash cover fills
        // the gap between them.
        OpenPanelAfterLoading(*OnlinePlaceBetPanel);
    }
    Show(Modeselectpanel, false);
}

// Starts a remote match from the bet's label. A label with no known stake is ignored without a
// message, and nothing is changed until the balance has been checked.
void Launcher::BetPlacedNFindPlayerPanel(const std::string& bet) {
    if (startInProgress_) {
        return;
    }
    if (!Net().IsReachable()) {
        GetToasts().ShowPlatform(kNoInternetPlay, true);
        ErrorVibration();
        return;
    }
    const std::optional<int> stake = BetStakeForLabel(bet);
    if (!stake) {
        return;
    }
    // An exact balance is enough: 500 coins cover a stake of 500.
    if (Coins(Store()) >= *stake) {
        startInProgress_ = true;
        // The reset has to come before PlaceRemoteBet, which writes the new bet into the same
        // context.
        SettleContextReset();
        PlaceRemoteBet(Context(), *stake);
        StartTask(BetTransition(), "BetTransition");
        reduceCoins(*stake);
        return;
    }
    // Follows the player's vibration setting, with a missing setting counting as on, whereas
    // ErrorVibration does not look at it.
    GetVibration().VibrateIf(Store().GetInt(keys::kPlayerVibration, 1) == 1,
                             VibrationPattern::kError);
    GetToasts().ShowPlatform(kNotEnoughCoins, true);
}

bool Launcher::reduceCoins(int coins) {
    SettingsStore& store = Store();
    // A result of 0 means no stake was taken, and then the stored bet amount stays as it was.
    if (StakeBetMatch(store, BetGame::kLudo, coins) == 0) {
        return false;
    }
    store.SetInt(keys::kBetAmount, coins);
    return true;
}

// Turns the bet buttons off before the first wait, so they cannot be pressed during the
// transition. The old panels are hidden before the cover rises, and the finder panel appears only
// once it is down.
Task Launcher::BetTransition() {
    SetButtons(OnilneButtons, false);
    co_await Wait(kBetTransitionSeconds);
    Show(FishPanel, false);
    Show(OnlinePlaceBetPanel, false);
    Show(Modeselectpanel, false);
    ShowPreMatchCover(true);
    co_await Wait(kPanelCoverSeconds);
    ShowPreMatchCover(false);
    Show(OnlinePlayerFinderPanel, true);
}

// The splash goes up along with the loading panel, so the menu is still covered when no loading
// panel is linked.
void Launcher::ShowPreMatchCover(bool shown) {
    if (loadingPanel != nullptr) {
        loadingPanel->SetActive(shown);
    }
    Show(splashscreen, shown);
}

// --- computer and pass-and-play ---

void Launcher::PlayerSelectorComputer() {
    if (startInProgress_) {
        return;
    }
    SettingsStore& store = Store();
    // The last condition of the start: nothing after it turns the player away, so a paid fee is
    // not lost to a refused start.
    if (!SpendCoins(store, kComputerMatchFee)) {
        GetToasts().ShowPlatform(kNotEnoughCoins, true);
        Show(NotenoughcoinsPanel, true);
        ButtonSound();
        return;
    }
    startInProgress_ = true;
    if (audiomanager != nullptr) {
        audiomanager->CoinSoundPlay();
    }
    SettleContextReset();
    StartComputerMatch(Context());
    AddToCount(store, keys::kGamesPlayed, 1);
    Show(FishPanel, true);
    SetButtons(ComputerButtons, false);
    StartTask(StartStep(computerpanel), "StartStep");
}

void Launcher::PlayerSelectorOffline(int val) {
    // Only two to four sides fit on the board; anything else would open a broken match.
    if (startInProgress_ || val < 2 || val > 4) {
        return;
    }
    startInProgress_ = true;
    SettleContextReset();
    StartPassAndPlay(Context(), val);
    Show(FishPanel, true);
    SetButtons(OffineButtons, false);
    StartTask(StartStep(PlayerSelectorpanel), "StartStep");
}

// The shared ending of the computer and pass-and-play starts. `startedFrom` is the panel the
// player pressed start on, hidden after the delay.
Task Launcher::StartStep(Node* startedFrom) {
    co_await Wait(kStartDelaySeconds);
    Show(startedFrom, false);
    Show(FishPanel, false);
    Show(Modeselectpanel, false);
    ShowPreMatchCover(true);
    // Gives the cover a frame to appear before the loading begins.
    co_await NextFrame();
    // Made before the await: GCC 12 destroys the temporaries of a co_await operand twice.
    Task loading = LoadScreenInBackground(GetApp(), "GameOffline");
    co_await loading;
}

// --- other menu buttons ---

void Launcher::OpenTournamentScreen(int totalPrize) {
    const int amount = TournamentAmountFor(totalPrize);
    Store().SetInt(keys::kTournamentAmount, amount);
    GetLog().Write("price of tournament is : " + std::to_string(amount));
    // The hook gets the prize as passed in, while the store holds the amount derived from it.
    hooks_->TournamentOpened(totalPrize);
}

void Launcher::GoldenDiceBTN() {
    Show(Modeselectpanel, false);
}

void Launcher::MenuBtnSetter() {
    if (botSetter != nullptr) {
        botSetter->SelectTab(BottomTabs::kHomeTab);
    }
}

void Launcher::OpenDailyRewards() {
    // The first child is the panel itself and `dailyrewards` its holder; Visibility looks at the
    // same child.
    if (dailyrewards != nullptr && dailyrewards->ChildCount() > 0) {
        dailyrewards->Child(0)->SetActive(true);
    }
    hooks_->OpenDailyRewards();
}

void Launcher::OpenPanelAfterLoading(Node& panel) {
    StartTask(CoverThenShow(&panel), "OpenPanelAfterLoading");
}

// The pointer is used again after the wait, so the panel must still exist kPanelCoverSeconds
// later.
Task Launcher::CoverThenShow(Node* panel) {
    Show(splashscreen, true);
    co_await Wait(kPanelCoverSeconds);
    Show(splashscreen, false);
    Show(panel, true);
}

void Launcher::ShowComingSoonToast() {
    GetToasts().ShowInApp("Coming Soon!", 2.0, ToastPosition::kBottomCenter);
}

void Launcher::LoadGameScreen(const std::string& scene) {
    if (startInProgress_) {
        return;
    }
    startInProgress_ = true;
    ButtonSound();
    Show(Modeselectpanel, false);
    Show(splashscreen, true);
    StartTask(LoadScreenInBackground(GetApp(), scene), "LoadGameScreen");
}

void Launcher::SnakeAndLadder() {
    // Set before the load, and in process-wide values, so it is still there after this screen is
    // gone.
    Process().Get<MenuBannerValues>().gameplayOpen = true;
    Scenes().Load("S&L MainMenu");
}

void Launcher::GuestLoginButtonclicked() {
    Show(LoginPanel, false);
}

// The label is read back from the store, so the name must already be saved when this is called;
// the argument goes only to the hook.
void Launcher::NameAccepted(const std::string& name) {
    SetPlayerNameText();
    ShowWelcome();
    hooks_->SubmitName(name);
}

void Launcher::LogOut() {
    App& app = GetApp();
    DeleteProfilePhoto(app);
    // Without this key SplashStep shows the login panel, so it has to be gone before the Launcher
    // screen loads again.
    app.Store().DeleteKey(keys::kPlayerName);
    app.Store().SetInt(keys::kAppliedAvatar, keys::kAppliedAvatarNone);
    Show(LogoutPanel, false);
    Show(Modeselectpanel, false);
    Show(splashscreen, true);
    app.Scenes().Load("Launcher");
}

void Launcher::Quit() {
    GetApp().RequestQuit();
}

// --- outward links ---

void Launcher::OpenLink(const std::string& address) {
    if (!Net().IsReachable()) {
        ErrorVibration();
        GetToasts().ShowPlatform(kNoInternetLink, false);
        return;
    }
    GetApp().Device().OpenAddress(address);
}

void Launcher::Rateus() {
    // Offline, OpenLink only reports the problem, so the review is marked done just when the
    // network was reachable.
    const bool online = Net().IsReachable();
    OpenLink(links.StoreListing());
    if (online) {
        Store().SetInt(keys::kReviewdone, 1);
        GetLog().Write(links.applicationId);
    }
}

// Opens the listing without marking the review as done, unlike Rateus.
void Launcher::Rateussimple() {
    OpenLink(links.StoreListing());
}

void Launcher::ZentaroOpen() {
    OpenLink(links.StoreListing());
}

void Launcher::PrivcyPolicy() {
    OpenLink(links.privacyPolicy);
}

void Launcher::MoreGames() {
    OpenLink(links.developerPage);
}

void Launcher::ShareUs() {
    GetApp().Device().Share("Share",
                            "I am Playing Korvallo, Availabe on Android: " + links.StoreListing());
}

// Sets the same mark as Rateus without opening the store.
void Launcher::dontratebutsave() {
    Store().SetInt(keys::kReviewdone, 1);
}

// --- name and picture ---

void Launcher::SetPlayerNameText() {
    SetLabel(playerName, ShownPlayerName(Store()));
}

void Launcher::PutPicture(const std::string& sprite) {
    for (Image* slot : {MenuprofilePic, userprofilepic, playerfinderpic, welcomePicture}) {
        if (slot != nullptr) {
            slot->SetSprite(sprite);
        }
    }
}

// Puts the current picture into the menu's slots. A "file:" sprite is the player's own photo and
// goes through PhotoLoad; anything else is set at once after the avatar number is checked.
void Launcher::ChangeAllAvatars() {
    App& app = GetApp();
    const std::string sprite = PlayerPictureSprite(app);
    if (sprite.rfind("file:", 0) == 0) {
        StartTask(PhotoLoad(sprite), "PhotoLoad");
        return;
    }
    const int avatar = app.Store().GetInt(keys::kAppliedAvatar, keys::kAppliedAvatarNone);
    // With 24 avatars, 0 to 23 pass, as does the value for no avatar; 24 is logged and the slots
    // keep their picture.
    if (avatar != keys::kAppliedAvatarNone && (avatar < 0 || avatar >= kAvatarCount)) {
        app.GetLog().Write("Avatar " + std::to_string(avatar) + " is not one of the avatars");
        return;
    }
    PutPicture(sprite);
}

// Takes the sprite by value: the task outlives the caller's local string, so a reference would
// dangle after the wait.
Task Launcher::PhotoLoad(std::string sprite) {
    co_await Wait(kPhotoLoadDelaySeconds);
    std::error_code ec;
    const std::filesystem::path photo = ProfilePhotoPath(GetApp());
    // The photo may be deleted during the wait, so it is looked for again. The error code overload
    // makes a failed lookup count as no file instead of throwing.
    if (!photo.empty() && std::filesystem::is_regular_file(photo, ec)) {
        PutPicture(sprite);
    }
}

void Launcher::profileUploaded() {
    Show(AvatarPanel, false);
    // The profile is a tab: selecting it keeps the tab bar's highlight with the page.
    if (botSetter != nullptr && UserProfilePanel != nullptr) {
        botSetter->SelectTab(kProfileTab);
    }
    // Shown directly too, so the profile still opens when no tab bar is linked.
    Show(UserProfilePanel, true);
    ChangeAllAvatars();
}

// --- back key ---

MenuVisibility Launcher::Visibility() const {
    MenuVisibility v;
    v.shop = Visible(shoppanel);
    // An item page left open inside a closed shop does not count, because Visible also checks its
    // parents.
    v.shopItemPage = Visible(shopDPB);
    v.events = Visible(eventPanel);
    v.rewards = Visible(rewardPanel);
    v.watchVideo = Visible(watchVideoPanel);
    v.playerCount = Visible(PlayerSelectorpanel);
    v.computer = Visible(computerpanel);
    v.colour = Visible(SelectColorPanel);
    v.piggyBank = Visible(piggyBankPanel);
    v.bet = Visible(OnlinePlaceBetPanel);
    v.settings = Visible(settingpanel);
    v.tournamentList = Visible(TournamentSelectionPanel);
    v.tournamentLobby = Visible(TournamentUsersPanel);
    v.modePanel = Visible(Modeselectpanel);
    v.home = Visible(midPanel);
    v.popup = Visible(FortuneWheelPanel) || Visible(SpinWheelPanel) ||
              Visible(NotenoughcoinsPanel) ||
              (dailyrewards != nullptr && dailyrewards->ChildCount() > 0 &&
               Visible(dailyrewards->Child(0)));
    return v;
}

// Without a matching rule the key does nothing and makes no sound.
void Launcher::BackKey() {
    if (startInProgress_) {
        return;
    }
    const BackRule rule = ChooseBackRule(Visibility());
    if (rule == BackRule::kNone) {
        return;
    }
    ApplyBackRule(rule);
    ButtonSound();
}

// Carries out the chosen rule. Tab pages go back to the home page and its tab, panels opened from
// the mode panel go back to it, and nested ones go up a single level.
void Launcher::ApplyBackRule(BackRule rule) {
    auto backHome = [this](Node* page) {
        Show(page, false);
        Show(midPanel, true);
        // Moves the tab bar back as well, so its highlight matches the home page.
        MenuBtnSetter();
    };
    auto backToModes = [this](Node* panel) {
        Show(panel, false);
        Show(Modeselectpanel, true);
    };
    switch (rule) {
        case BackRule::kCloseShop:
            backHome(shoppanel);
            break;
        case BackRule::kCloseShopItemPage:
            // The item pages stay as they are inside the shop for its next opening.
            backHome(shoppanel);
            break;
        case BackRule::kCloseEvents:
            backHome(eventPanel);
            break;
        case BackRule::kCloseRewards:
            backHome(rewardPanel);
            break;
        // Returns to the rewards page it belongs to, so reaching home takes a second press.
        case BackRule::kCloseWatchVideo:
            Show(watchVideoPanel, false);
            Show(rewardPanel, true);
            break;
        case BackRule::kClosePlayerCount:
            backToModes(PlayerSelectorpanel);
            break;
        case BackRule::kCloseComputer:
            backToModes(computerpanel);
            break;
        case BackRule::kClosePiggyBank:
            backToModes(piggyBankPanel);
            break;
        case BackRule::kCloseBet:
            backToModes(OnlinePlaceBetPanel);
            break;
        case BackRule::kCloseSettings:
            backToModes(settingpanel);
            break;
        case BackRule::kCloseTournamentList:
            Show(Modeselectpanel, true);
            Show(TournamentSelectionPanel, false);
            break;
        case BackRule::kCloseTournamentLobby:
            Show(TournamentUsersPanel, false);
            Show(TournamentSelectionPanel, true);
            break;
        // Only offers the choice; the data is removed by LogOut.
        case BackRule::kOfferLogOut:
            Show(Modeselectpanel, false);
            Show(LogoutPanel, true);
            break;
        case BackRule::kNone:
            break;
    }
}

}  // namespace korvallo
