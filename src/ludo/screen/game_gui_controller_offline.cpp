/*
 * Dresses the match screen from stored choices and set-up values, then follows the match until the
 * player leaves it. Start connects the match controller before it dresses anything, because the
 * seat panels, the dice and the current turn are read through it. Afterwards Update sleeps between
 * turn changes and key presses until the match has ended. Pausing works through the clock's time
 * scale, which has to be back at 1 before another scene runs. Restart and both ways to the menu
 * end in LoadScene, where `leaving_` lets only the first request through.
 */
#include "ludo/screen/game_gui_controller_offline.h"

#include "core/counters.h"
#include "core/player_picture.h"
#include "core/sound/audio_manager.h"
#include "core/store_keys.h"
#include "ludo/match/offline_game_controller.h"
#include "ludo/match/setup_values.h"
#include "ludo/screen/chat_controller.h"
#include "ludo/screen/match_dressing.h"
#include "ludo/screen/match_layout.h"
#include "ludo/screen/pass_and_play_dressing.h"
#include "platform/app.h"
#include "platform/motion/particle_burst.h"
#include "platform/node.h"
#include "platform/web_address.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {

void SetShown(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

void SetText(Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

}  // namespace

const std::vector<PinsSprites>& GameGuiControllerOffline::ArtPackPinsSprites() {
    // Built on the first call and shared from then on; the returned reference stays valid because
    // the table is a function-local static.
    static const std::vector<PinsSprites> sets = [] {
        std::vector<PinsSprites> made(match_dressing::kPawnSets);
        for (int set = 0; set < match_dressing::kPawnSets; ++set) {
            for (int colour = 0; colour < match_dressing::kPictureColours; ++colour) {
                made[set].pinSprite[colour] = match_dressing::PawnPicture(set, colour);
            }
        }
        return made;
    }();
    return sets;
}

void GameGuiControllerOffline::SetBanners(std::unique_ptr<MatchBanners> banners) {
    banners_ = std::move(banners);
}

MatchBanners& GameGuiControllerOffline::Banners() {
    // The adapter is made only when no banners were supplied by the first use. Passing null to
    // SetBanners therefore brings the adapter back at the next call.
    if (banners_ == nullptr) {
        banners_ = std::make_unique<AdapterMatchBanners>(GetApp());
    }
    return *banners_;
}

GameContext& GameGuiControllerOffline::Context() const {
    return ads_.Get(GetApp()).Context();
}

bool GameGuiControllerOffline::IsRemote() const {
    const GameContext& context = Context();
    // Both flags are needed: a match against the computer without the online flag counts as local
    // here, so it can be paused and has no pot, ranks or opponent badge.
    return context.isbot && context.isOnlinneMode;
}

bool GameGuiControllerOffline::SetPicture(Image* image, const std::string& sprite) {
    return image != nullptr && image->SetSpriteIfPresent(sprite);
}

void GameGuiControllerOffline::OnEnable() {
    // Clearing the flag lets the next HideBanners do its work again after the screen has been
    // hidden and shown.
    bannersHidden_ = false;
    Banners().ShowAdaptiveBannerTop(match_layout::kTopBannerHeight);
}

void GameGuiControllerOffline::Start() {
    App& app = GetApp();
    // 1.
    if (offlineGameController == nullptr && app.Scenes().ActiveRoot() != nullptr) {
        offlineGameController =
            app.Scenes().ActiveRoot()->GetComponentInChildren<OfflineGameController>(true);
    }
    if (offlineGameController != nullptr && !offlineGameController->HasScreenHooks()) {
        offlineGameController->Attach(*this);
    }
    if (offlineGameController != nullptr) {
        // Update puts this component to sleep, so without these two wake-ups neither a new turn
        // nor the back key would be noticed during a match.
        offlineGameController->WakeOnTurnChange(*this);
    }
    Input().WakeOnKeys(*this);
    if (audiomanager == nullptr) {
        audiomanager = FindAudioManager(app);
    }
    // 2.
    const bool remote = IsRemote();
    SetShown(BetPanel, remote);
    if (remote) {
        SetShown(RestartButton, false);
        SetText(BetText, match_dressing::PotLabel(Context().betamount));
    }
    // 3.
    SetShown(FinishPanelOffline, false);
    // 4.-7.
    setbackgroundNBaord();
    setProfilePic();
    setPins();
    DressSeatColours();
    LoadBadgesForAvatars();
    // 8.
    SetShown(MyRankPanel, remote);
    SetShown(OtherRankPanel, remote);
    if (remote) {
        Invoke("giveRankstoProfile", kRankDelay, [this] { giveRankstoProfile(); });
        // The names of the two seats make room for the rank labels below them.
        for (Node* name : {seatNames[0], seatNames[2]}) {
            if (name != nullptr) {
                name->SetPosition(name->Position() + Vec2{0.0f, -22.0f});
            }
        }
    }
    ShowTurn(Context());
}

void GameGuiControllerOffline::ShowTurn(const GameContext& context) {
    // Seat 0 stands for no glow, used without a controller or once the match is decided. Turns
    // count from 1 and the glows from 0, so PlayerTurnNum 3 lights turnGlows[2].
    int seat = 0;
    if (offlineGameController != nullptr && !context.GameFinished &&
        offlineGameController->State().winner == 0) {
        seat = offlineGameController->PlayerTurnNum;
    }
    // Update comes here on each frame it runs, so the four nodes are touched only when the seat
    // has changed.
    if (seat == glowingSeat_) {
        return;
    }
    glowingSeat_ = seat;
    for (int i = 0; i < 4; ++i) {
        SetShown(turnGlows[i], i + 1 == seat);
    }
}

void GameGuiControllerOffline::TintStatus() {
    constexpr Color kWon{0x1F, 0xA8, 0x55, 0xFF};
    constexpr Color kLost{0xE0, 0x31, 0x31, 0xFF};
    for (Text* status : statusTexts) {
        if (status != nullptr && status->GetNode().ActiveInHierarchy()) {
            // The exact text "You Lose" decides the colour, and every other text turns green.
            // Rewording that message means changing it here as well.
            status->SetColor(status->GetText() == "You Lose" ? kLost : kWon);
        }
    }
}

void GameGuiControllerOffline::Update(float /*deltaTime*/) {
    const GameContext& context = Context();
    ShowTurn(context);
    TintStatus();
    if (Input().BackPressed()) {
        if (audiomanager != nullptr) {
            audiomanager->ButtonclickSound();
        }
        // The back key closes an open chat panel first and pauses only when there was none to
        // close, so leaving the chat and then pausing takes two presses.
        if (chat == nullptr || !chat->CloseOpenPanel()) {
            Pause();
        }
    }
    // While the match runs nothing here changes but the turn (which the controller reports)
    // and the back key; from the end on, the result texts are watched every frame.
    if (!Ended(context)) {
        Sleep();
    }
}

// The end shows in three ways: the context's flag, a winner in the match state, or a visible
// result text. One is enough to keep Update awake, so that TintStatus can colour result texts as
// they appear or change.
bool GameGuiControllerOffline::Ended(const GameContext& context) const {
    if (context.GameFinished ||
        (offlineGameController != nullptr && offlineGameController->State().winner != 0)) {
        return true;
    }
    for (const Text* status : statusTexts) {
        if (status != nullptr && status->GetNode().ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

void GameGuiControllerOffline::HideBanners() {
    // OnDisable and OnDestroy both call this, and the flag makes the second call do nothing.
    if (bannersHidden_) {
        return;
    }
    bannersHidden_ = true;
    Banners().HideAdaptiveBannerTop();
    Banners().HideAdaptiveBannerBottom();
    Banners().HideBannerTop();
}

void GameGuiControllerOffline::OnDisable() {
    HideBanners();
}

void GameGuiControllerOffline::OnDestroy() {
    HideBanners();
    // Whatever took the player off this screen, the next one runs in normal time.
    Clock().SetTimeScale(1.0f);
}

void GameGuiControllerOffline::OnApplicationPause(bool /*paused*/) {
    GetLog().Write("Paused Game");
}

// --- dressing ---

void GameGuiControllerOffline::setbackgroundNBaord() {
    // The theme arrives through a task, a frame later, while the board picture below is set at
    // once.
    StartTask(LoadTheme(), "LoadTheme");
    if (BoardImage != nullptr) {
        SetPicture(BoardImage->GetComponent<Image>(),
                   match_dressing::BoardPicture(Store().GetInt(keys::kBoardNum, 0)));
    }
}

Task GameGuiControllerOffline::LoadTheme() {
    const std::string picture = match_dressing::ThemePicture(Store().GetInt(keys::kBgNum, 0));
    // With no picture for the stored number, the background and splash images keep what they
    // already show.
    if (picture.empty()) {
        co_return;
    }
    // Pictures load on the frame loop; the theme shows on the frame after it is asked for.
    co_await NextFrame();
    SetPicture(BgImage, picture);
    SetPicture(splashimage, picture);
}

void GameGuiControllerOffline::setProfilePic() {
    SetPicture(MyProfie, PlayerPictureSprite(GetApp()));
}

void GameGuiControllerOffline::setPins() {
    // Colours from pass-and-play are in force instead of the corner map, so the pawns and the
    // board's rotation are left alone here.
    if (PassAndPlayColoursInForce(GetApp())) {
        return;
    }
    SetPinsForAll(Store().GetInt(keys::kPawnNum, 0));
    SetBoardOrientation(Process().Get<ColorSelectPanelValues>().bottomLeft);
    if (IsRemote()) {
        // This has to follow SetPinsForAll, which dresses the opponent's pawns in the player's own
        // set; here they are dressed again in a set drawn from 0 up to, but not including,
        // kOpponentPawnSets.
        SetOpponentPawnSet(Rand().Range(0, match_dressing::kOpponentPawnSets));
    }
}

void GameGuiControllerOffline::SetOpponentPawnSet(int set) {
    opponentPawnSet_ = set;
    if (offlineGameController != nullptr) {
        offlineGameController->RecordHeadChanged();  // the saved match names the set
    }
    SetPinsForOnlineEnemy(set);
}

void GameGuiControllerOffline::SetPinsForAll(int pinNumber) {
    if (!match_dressing::InRange(pinNumber, static_cast<int>(pinsSprites.size()))) {
        return;
    }
    // The lists are named after colours but stand for corners: if the map gives topRight the value
    // 2, the pawns in tops_Red get picture 2 of the set. A corner value out of range skips that
    // one group and the others are still dressed.
    const ColorSelectPanelValues& corners = Process().Get<ColorSelectPanelValues>();
    const auto& set = pinsSprites[pinNumber].pinSprite;
    auto dress = [&](const std::vector<Image*>& pawns, int pictureIndex) {
        if (!match_dressing::InRange(pictureIndex, match_dressing::kPictureColours)) {
            return;
        }
        for (Image* pawn : pawns) {
            SetPicture(pawn, set[pictureIndex]);
        }
    };
    dress(tops_Red, corners.topRight);
    dress(tops_Green, corners.topLeft);
    dress(tops_Blue, corners.bottomRight);
    dress(tops_Yellow, corners.bottomLeft);
}

void GameGuiControllerOffline::SetPinsForOnlineEnemy(int pinNumber) {
    // The opponent's pawns are those in tops_Red, the top right corner, so they keep that corner's
    // colour and change only in style.
    const int corner = Process().Get<ColorSelectPanelValues>().topRight;
    if (!match_dressing::InRange(pinNumber, static_cast<int>(pinsSprites.size())) ||
        !match_dressing::InRange(corner, match_dressing::kPictureColours)) {
        return;
    }
    for (Image* pawn : tops_Red) {
        SetPicture(pawn, pinsSprites[pinNumber].pinSprite[corner]);
    }
}

void GameGuiControllerOffline::SetBoardOrientation(int position) {
    // A turn of 90 becomes a rotation of 270, while 0 stays 0 instead of becoming 360. A position
    // with no known turn leaves the board as it is.
    const std::optional<float> turn = match_dressing::BoardTurnFor(position);
    if (BoardImage == nullptr || !turn) {
        return;
    }
    // Layout rotation runs clockwise; the board turns counter-clockwise.
    BoardImage->SetRotation(*turn == 0.0f ? 0.0f : 360.0f - *turn);
}

void GameGuiControllerOffline::DressSeatColours() {
    App& app = GetApp();
    // The seat colours come from the same source that governs the pawns: the pass-and-play layout
    // when it is in force, the corner map otherwise. Entry i belongs to seat i, counted from 0, in
    // the controller's views and in turnGlows alike.
    const std::array<int, 4> colours =
        PassAndPlayColoursInForce(app)
            ? match_dressing::SeatColours(match_dressing::PassAndPlayLayoutFor(
                  app.Process().Get<OfflinePinSelecterValues>().PinColorVariable))
            : match_dressing::SeatColours(app.Process().Get<ColorSelectPanelValues>());
    for (int i = 0; i < 4; ++i) {
        // A colour without a picture name skips the whole seat, leaving its panel, frame, dice box
        // and glow as they were.
        if (!match_dressing::InRange(colours[i], match_dressing::kPictureColours)) {
            continue;
        }
        const std::string name = match_dressing::PictureColourName(colours[i]);
        Node* panel = offlineGameController != nullptr
                          ? offlineGameController->Views().seats[i].panel
                          : nullptr;
        if (panel != nullptr) {
            SetPicture(panel->GetComponent<Image>(), "ui/seat_panel_" + name);
            if (Node* frame = panel->Find("AvatarFrame")) {
                SetPicture(frame->GetComponent<Image>(), "ui/avatar_frame_" + name);
            }
        }
        Node* dice = offlineGameController != nullptr ? offlineGameController->Views().seats[i].dice
                                                      : nullptr;
        if (dice != nullptr) {
            SetPicture(dice->GetComponent<Image>(), "ui/dice_box_" + name);
        }
        if (turnGlows[i] != nullptr) {
            if (auto* glow = turnGlows[i]->GetComponent<RoundedRect>()) {
                glow->SetColor(match_dressing::SeatGlowColour(colours[i]));
            }
        }
    }
}

void GameGuiControllerOffline::nextpin() {
    SettingsStore& store = Store();
    int next = store.GetInt(keys::kPawnNum, 0) + 1;
    // Past the last set (or from a broken value) the styles start again at the first.
    if (!match_dressing::InRange(next, static_cast<int>(pinsSprites.size()))) {
        next = 0;
    }
    store.SetInt(keys::kPawnNum, next);
    setPins();
}

void GameGuiControllerOffline::LoadBadgesForAvatars() {
    SettingsStore& store = Store();
    SetPicture(myBadge, match_dressing::BadgePicture(store.GetInt(keys::kBadgeNum, 0)));
    if (OtherBadge != nullptr) {
        // Shown or hidden explicitly both ways, so a badge left visible in the layout does not
        // appear in a local match.
        OtherBadge->GetNode().SetActive(IsRemote());
    }
    if (IsRemote()) {
        SetPicture(OtherBadge, match_dressing::BadgePicture(store.GetInt(keys::kBadgeOther, 0)));
    }
}

void GameGuiControllerOffline::giveRankstoProfile() {
    SettingsStore& store = Store();
    SetText(MyRankText, std::to_string(ReadCount(store, keys::kRank, keys::kRankDefault)));
    SetText(OtherRankText, std::to_string(ReadCount(store, keys::kOtherPlayerRank)));
}

void GameGuiControllerOffline::LoadBadgesForGameFinishPanel(int i) {
    SettingsStore& store = Store();
    const std::string mine = match_dressing::BadgePicture(store.GetInt(keys::kBadgeNum, 0));
    const std::string other = match_dressing::BadgePicture(store.GetInt(keys::kBadgeOther, 0));
    // An `i` of 1 means that the player won, which puts the player's badge in the winner's frame
    // and the opponent's in the loser's; any other value swaps them.
    Image* playerSlot = i == 1 ? WinnerBorderImageonline : LooserBorderImageonline;
    Image* otherSlot = i == 1 ? LooserBorderImageonline : WinnerBorderImageonline;
    SetPicture(playerSlot, mine);
    if (IsRemote()) {
        SetPicture(otherSlot, other);
    }
}

// --- celebration ---

void GameGuiControllerOffline::WinParticleOn() {
    StartTask(turnonwinparticle(), "turnonwinparticle");
}

Task GameGuiControllerOffline::turnonwinparticle() {
    // Without the particle node the task ends before it touches anything, so a screen that has no
    // celebration is fine.
    if (WinParticle == nullptr) {
        co_return;
    }
    WinParticle->SetActive(true);
    // An assigned WinBurst takes precedence; otherwise the first burst found under WinParticle is
    // used, and with neither the node is still shown for its time.
    ParticleBurst* burst =
        WinBurst != nullptr ? WinBurst : WinParticle->GetComponentInChildren<ParticleBurst>();
    if (burst != nullptr) {
        burst->Emit(60);
    }
    co_await Wait(kWinParticleSeconds);
    WinParticle->SetActive(false);
}

// --- pause and navigation ---

void GameGuiControllerOffline::Pause() {
    // A remote opponent does not wait for the player: that match runs on behind the menu.
    if (!IsRemote()) {
        Clock().SetTimeScale(0.0f);
    }
    SetShown(PausePanel, true);
}

void GameGuiControllerOffline::Resume() {
    // A finished match stays frozen behind its finish panel.
    if (!Context().GameFinished) {
        Clock().SetTimeScale(1.0f);
    }
    SetShown(PausePanel, false);
}

void GameGuiControllerOffline::Restart() {
    Clock().SetTimeScale(1.0f);
    SetShown(PausePanel, false);
    StartTask(LoadScene("GameOffline"), "LoadScene");
}

void GameGuiControllerOffline::LoadMainMenu() {
    // A remote match only opens the quit panel here; LoadMainMenuOnline does the actual leaving.
    if (IsRemote()) {
        SetShown(OnlineQuitPanel, true);
        return;
    }
    // Repeated presses are ignored in both phases: IsInvoking covers the delay before the load
    // starts, and `leaving_` covers the time after that.
    if (leaving_ || IsInvoking("LoadMainMenuOffline")) {
        return;
    }
    Clock().SetTimeScale(1.0f);
    // Real time, so nothing that stops the game's clock meanwhile keeps the player here.
    InvokeRealtime("LoadMainMenuOffline", kLeaveDelay, [this] { LoadMainMenuOffline(); });
}

void GameGuiControllerOffline::LoadMainMenuOnline() {
    Banners().HideBannerTop();
    Banners().HideAdaptiveBannerTop();
    Clock().SetTimeScale(1.0f);
    SetShown(PausePanel, false);
    StartTask(LoadScene("Splash"), "LoadScene");
}

void GameGuiControllerOffline::LoadMainMenuOffline() {
    Banners().HideBannerTop();
    Banners().HideAdaptiveBannerTop();
    StartTask(LoadScene("Splash"), "LoadScene");
}

// The scene name is taken by value because the task outlives the call: a reference to the
// temporary string made by the caller would dangle after the wait.
Task GameGuiControllerOffline::LoadScene(std::string scene) {
    if (leaving_) {
        co_return;
    }
    // Set before the wait, so a second request during it ends at once: after Restart, a call for
    // "Splash" changes nothing and "GameOffline" still loads.
    leaving_ = true;
    if (splashimage != nullptr) {
        splashimage->GetNode().SetActive(true);
    }
    // The wait runs in real time: at time scale 0 (a paused or finished match) a game-time
    // wait would never end and the player could not leave.
    co_await WaitRealtime(kSceneWait);
    // Set again after the wait, since a pause in the meantime could have stopped the clock and the
    // next scene would start frozen.
    Clock().SetTimeScale(1.0f);
    Scenes().Load(scene);
}

// --- finish panels ---

void GameGuiControllerOffline::rematch() {
    // No new match is started: the player gets a vibration, if the setting is 1 (also its
    // default), and a message, and the button is disabled against further presses.
    GetVibration().VibrateIf(Store().GetInt(keys::kPlayerVibration, 1) == 1,
                             VibrationPattern::kError);
    GetToasts().ShowPlatform("Other player has left!", true);
    if (rematchbutton != nullptr) {
        rematchbutton->SetInteractable(false);
    }
}

void GameGuiControllerOffline::shareFromFinishscreen() {
    App& app = GetApp();
    const std::string& link = storeListing;
    // A listing that is not a web address ends in a message, so the share sheet never opens with a
    // text that lacks its link.
    if (!IsWebAddress(link)) {
        app.GetToasts().ShowPlatform("Sharing is not available", false);
        return;
    }
    app.Device().Share(kShareSubject, std::string(kShareText) + link);
}

}  // namespace korvallo
