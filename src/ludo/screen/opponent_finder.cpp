/*
 * Runs a staged opponent search on a menu panel and hands over to the match screen. Showing the
 * panel resets its widgets and starts one tagged task, which waits a random time, draws a roster
 * entry and a badge, shows them and sets the coins flying. It then starts the load on a component
 * that stays shown and hides the panel. The load task fills the settings store and the game
 * context before it asks for the scene. The builder at the end creates the nodes and sets the
 * finder's pointers; a separate label drifts a player count.
 */
#include "ludo/screen/opponent_finder.h"
#include "core/player_name.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "core/bet_ledger.h"
#include "core/counters.h"
#include "core/number_format.h"
#include "core/opponent_roster.h"
#include "core/player_picture.h"
#include "core/sound/audio_manger_overall.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "ludo/screen/round_image.h"
#include "platform/app.h"
#include "platform/motion/camera_shake.h"
#include "platform/motion/tween.h"
#include "platform/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/modal_panel.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"
#include "rewards/coin_animation.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {

// Searching() recognises a running search by this tag alone, so the task must be started with it.
constexpr const char* kSearchTag = "LoadOtehruserimage";
constexpr const char* kSearchingName = "Searching...";

struct PotLabel {
    int bet;
    const char* label;
};

// The stakes of the menu's bet tiles; the label names the pot, twice the stake.
constexpr std::array<PotLabel, 11> kPotLabels{{
    {250, "500"},
    {500, "1K"},
    {2'500, "5K"},
    {5'000, "10K"},
    {25'000, "50K"},
    {50'000, "100K"},
    {250'000, "500K"},
    {500'000, "1M"},
    {2'500'000, "5M"},
    {5'000'000, "10M"},
    {25'000'000, "50M"},
}};

// Thousands separators over the full 64-bit range, since twice a large stake passes int.
std::string FullNumber(std::int64_t value) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic stays defined for the smallest 64-bit value, where a signed
    // negation would overflow.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    if (negative) {
        out.push_back('-');
    }
    // The leading group takes one to three digits so that the rest splits evenly into threes.
    // 1234567 has seven digits, so the first group is "1" and the loop adds ",234" and ",567".
    const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, first);
    for (size_t i = first; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits, i, 3);
    }
    return out;
}

std::string BadgePicture(int badge) {
    return "shop/Badges/" + std::to_string(badge);
}

// The running list of names shown over the opponent's picture while searching. It steps
// through the roster by itself, so it takes nothing from the seeded draws.
class NameScroll : public Component {
  public:
    static constexpr float kLineHeight = 64.0f;
    static constexpr float kSpeed = 520.0f;  // reference pixels a second

    std::array<Text*, 4> lines{};
    const char* TypeName() const override { return "NameScroll"; }

  protected:
    // Places and fills the lines at once, as they are built with empty text.
    void OnEnable() override { Layout(); }
    void Update(float deltaTime) override {
        offset_ += deltaTime * kSpeed;
        // A loop, because a slow frame can pass more than one line: from an offset of 0, a 0.25 s
        // frame adds 130 pixels, which is two lines of 64 with 2 left over.
        while (offset_ >= kLineHeight) {
            offset_ -= kLineHeight;
            first_ = (first_ + 7) % kRosterSize;
        }
        Layout();
    }

  private:
    void Layout() {
        const auto& names = OpponentRosterNames();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == nullptr) {
                continue;
            }
            const int entry = (first_ + static_cast<int>(i) * 7) % kRosterSize;
            // An entry past the end of the names list leaves the line's old text instead of
            // reading out of bounds.
            if (entry < static_cast<int>(names.size())) {
                lines[i]->SetText(names[entry]);
            }
            Node& node = lines[i]->GetNode();
            node.SetPosition({node.Position().x,
                              static_cast<float>(i) * kLineHeight - offset_ + kLineHeight / 2.0f});
        }
    }

    // Pixels scrolled within the current line; Update() brings it back below kLineHeight before
    // laying out.
    float offset_ = 0.0f;
    int first_ = 0;
};

// The searching indicator's ring turns while it is shown.
class Spinner : public Component {
  public:
    const char* TypeName() const override { return "Spinner"; }

  protected:
    void Update(float deltaTime) override {
        // At 240 degrees a second a full turn takes 1.5 s.
        angle_ += deltaTime * 240.0f;
        if (angle_ >= 360.0f) {
            angle_ -= 360.0f;
        }
        GetNode().SetRotation(angle_);
    }

  private:
    float angle_ = 0.0f;
};

}  // namespace

std::string FinderPotLabel(int bet) {
    for (const PotLabel& entry : kPotLabels) {
        if (entry.bet == bet) {
            return entry.label;
        }
    }
    // Only exact stakes match the table: 250 gives "500", while 300 ends up here and gives "600".
    // The cast comes before the doubling, so a stake of 2,000,000,000 gives "4,000,000,000" rather
    // than overflowing int.
    return FullNumber(static_cast<std::int64_t>(bet) * 2);
}

// Uses no PlayerFinder member and takes the entry by value, since the panel that drew it is hidden
// while this runs. The app is held by reference across the waits and must outlive the task.
Task LoadRemoteMatch(App& app, int entry, double coverSeconds) {
    co_await Wait(coverSeconds);
    SettingsStore& store = app.Store();
    // The entry, the games count, the bet and the remote flags are all written before the load is
    // requested, so they are in place before the match screen can appear.
    store.SetInt(keys::kOnlinePlayerNum, entry);
    AddToCount(store, keys::kGamesPlayed, 1);
    GameContext& context = EnsureAdsManager(app).Context();
    context.betMatch = BeginBetMatch(store, BetGame::kLudo);
    RemoteOpponentFound(context);
    std::shared_ptr<AsyncLoad> load = app.Scenes().LoadAsync(PlayerFinder::kMatchScene);
    if (load->isDone) {
        co_return;  // not registered; the scene manager has logged it
    }
    // Activation is held back so the scene loads behind the cover; the loop checks once a frame
    // and releases it when progress passes kActivationProgress.
    load->allowSceneActivation = false;
    while (!(load->progress > PlayerFinder::kActivationProgress)) {
        co_await NextFrame();
    }
    load->allowSceneActivation = true;
}

bool PlayerFinder::Searching() const {
    return HasTaskTagged(kSearchTag);
}

// Checks both components that can carry the load: the steps owner, and the ads manager that takes
// over when the owner doesn't accept the task. If no ads manager is found, none is pending there.
bool PlayerFinder::MatchLoadPending() const {
    Scheduler& tasks = GetApp().Tasks();
    if (stepsOwner_ != nullptr && tasks.HasTagged(stepsOwner_, kLoadStepsTag)) {
        return true;
    }
    AdsManager* fallback = FindAdsManager(GetApp());
    return fallback != nullptr && tasks.HasTagged(fallback, kLoadStepsTag);
}

void PlayerFinder::OnEnable() {
    // One search per showing, and none once an opponent has been found and the match is
    // on its way: a second search would load the match twice.
    if (Searching() || MatchLoadPending()) {
        GetLog().Write("PlayerFinder: a search or match load is already running");
        return;
    }
    // An earlier showing leaves the widgets on its found opponent, so they are all put back to the
    // searching state here. Each one is optional and skipped when null.
    if (ScrollAnimation != nullptr) {
        ScrollAnimation->SetActive(true);
    }
    if (SearchAnim != nullptr) {
        SearchAnim->SetActive(true);
    }
    if (foundNote != nullptr) {
        foundNote->SetActive(false);
    }
    if (OtherAvatarBadge != nullptr) {
        OtherAvatarBadge->GetNode().SetActive(false);
    }
    if (otherPlayerName != nullptr) {
        otherPlayerName->SetText(kSearchingName);
    }
    if (BetAmoutn != nullptr) {
        BetAmoutn->SetText(FinderPotLabel(EnsureAdsManager(GetApp()).Context().betamount));
    }
    ShowPlayer();
    // The search pops open like a panel; with reduced motion it is simply there.
    if (shake != nullptr && !ReducedMotion(GetApp().Display().motion)) {
        Node& content = shake->GetNode();
        // Starts at 85% size; the out-back easing swings slightly past full size before settling
        // on it.
        content.SetScale(0.85f);
        Tween::ScaleTo(content, 1.0f, PacedSeconds(GetApp().Display().motion, 0.22f),
                       Ease::kOutBack);
    }
    StartTask(LoadOtehruserimage(), kSearchTag);
}

void PlayerFinder::ShowPicture(Image* slot, const std::string& sprite) {
    if (slot != nullptr) {
        slot->SetSpriteIfPresent(sprite);
    }
}

// Runs on each new search rather than once, so a name or picture changed since the last one is
// picked up.
void PlayerFinder::ShowPlayer() {
    App& app = GetApp();
    ShowPicture(MyAvatar, PlayerPictureSprite(app));
    if (MyName != nullptr) {
        MyName->SetText(ShownPlayerName(app.Store()));
    }
}

// Looks below the steps owner first, then below the active screen's root, and remembers a hit so
// later calls skip the walk. The panel's own cover is returned without being remembered, so the
// menu's cover is looked for again next time. The result can be null if neither exists.
Node* PlayerFinder::LoadingCover() {
    if (splashscreen == nullptr && stepsOwner_ != nullptr) {
        splashscreen = stepsOwner_->GetNode().FindDeep("splashscreen");
    }
    if (splashscreen == nullptr) {
        if (Node* root = Scenes().ActiveRoot()) {
            splashscreen = root->FindDeep("splashscreen");
        }
    }
    return splashscreen != nullptr ? splashscreen : ownCover;
}

Task PlayerFinder::LoadOtehruserimage() {
    App& app = GetApp();
    Random& random = app.Rand();
    SettingsStore& store = app.Store();

    // The wait, the entry and the badge are drawn in this order from the app's shared generator;
    // moving one changes what a given seed produces.
    co_await Wait(random.Range(kShortestSearch, kLongestSearch));

    const int entry = random.Range(0, kRosterSize);
    drawnEntry_ = entry;
    ShowPicture(OtherAvatar, OpponentPicture(entry));
    const auto& names = OpponentRosterNames();
    // If the entry has no name in the list, the label keeps its searching text, though the picture
    // is still asked for.
    if (otherPlayerName != nullptr && entry < static_cast<int>(names.size())) {
        otherPlayerName->SetText(names[entry]);
    }
    const int badge = random.Range(0, kBadgeCount);
    if (OtherAvatarBadge != nullptr) {
        OtherAvatarBadge->GetNode().SetActive(true);
    }
    ShowPicture(OtherAvatarBadge, BadgePicture(badge));
    // The player's own badge is read only now, so during a first search its slot still shows badge
    // 0 from the builder.
    ShowPicture(MyProfileBadge, BadgePicture(store.GetInt(keys::kBadgeNum, 0)));
    if (shake != nullptr) {
        shake->Shake(0.8f, 14.0f, 30.0f);
    }
    if (ScrollAnimation != nullptr) {
        ScrollAnimation->SetActive(false);
    }
    // Vibrates only when the stored setting is 1; with nothing stored, kSwitchOnDefault decides.
    app.GetVibration().VibrateIf(store.GetInt(keys::kPlayerVibration, keys::kSwitchOnDefault) == 1,
                                 VibrationPattern::kError);
    // Stored here because LoadRemoteMatch() is handed the entry but not the badge.
    store.SetInt(keys::kBadgeOther, badge);
    // Not awaited, so the coins fly while the found opponent is on show.
    StartTask(Coinanim());
    if (AudioMangerOverall* audio = FindAudioMangerOverall(app)) {
        audio->CoinSoundPlay();
    }
    if (SearchAnim != nullptr) {
        SearchAnim->SetActive(false);
    }
    if (foundNote != nullptr) {
        foundNote->SetActive(true);
    }

    co_await Wait(kShowFound);

    // Hiding the panel ends this step, so what follows runs on a component that stays.
    TaskId handed = 0;
    if (stepsOwner_ != nullptr) {
        handed = stepsOwner_->StartTask(LoadRemoteMatch(app, entry, kLoadingCover), kLoadStepsTag);
    }
    // An id of 0 means the owner did not take the task. The fallback uses the same tag, which is
    // how MatchLoadPending() finds it there.
    if (handed == 0) {
        app.GetLog().Write("PlayerFinder: the menu controller is hidden; the match loads anyway");
        EnsureAdsManager(app).StartTask(LoadRemoteMatch(app, entry, kLoadingCover), kLoadStepsTag);
    }
    // The cover has to go up before the panel is hidden, as hiding the panel ends this task.
    if (Node* cover = LoadingCover()) {
        cover->SetActive(true);
    }
    if (thispanel != nullptr) {
        thispanel->SetActive(false);
    }
}

// Launches eight coins from the player's side, then eight from the opponent's, one per gap. The
// sixteenth leaves after about 16 x 0.05 = 0.8 s, well within the 5 s of kShowFound, after which
// the panel is hidden.
Task PlayerFinder::Coinanim() {
    co_await Wait(kCoinGap);
    for (CoinAnimation* effect : {MyCoinAnim, OtherCoinAnim}) {
        for (int i = 0; i < kCoinsPerSide; ++i) {
            // A missing effect still uses up its gaps, so the other side's coins keep their
            // timing.
            if (effect != nullptr) {
                effect->AnimateCoin();
            }
            const bool last = effect == OtherCoinAnim && i == kCoinsPerSide - 1;
            if (!last) {
                co_await Wait(kCoinGap);
            }
        }
    }
}

void CityDataOnline::Start() {
    count_ = Rand().Range(MinimumPlayrs, MaximumPlayrs);
    // Besides the step started on being shown: on its first appearance two steps drift the
    // one count, each with its own draws.
    StartTask(CountStep());
}

// Hiding the label ends its step, so each showing needs a new one. The count is not drawn again
// and carries on from its last value.
void CityDataOnline::OnEnable() {
    StartTask(CountStep());
}

void CityDataOnline::ShowCount() {
    if (OnlinePlayersText != nullptr) {
        OnlinePlayersText->SetText(FormatFullNumber(count_));
    }
}

Task CityDataOnline::CountStep() {
    // Gives Start() time to draw the count, which is 0 until then.
    co_await Wait(kFirstShow);
    ShowCount();
    for (;;) {
        co_await Wait(kDriftEvery);
        // Each round goes up, then down, by separate draws starting at 240: 3000 plus 800 shows
        // 3800, and 500 less then shows 3300. MaximumPlayrs limits the first draw, not the drift.
        count_ += Rand().Range(kSmallestDrift, kLargestDriftExclusive);
        ShowCount();
        co_await Wait(kDriftEvery);
        // The drift is a random walk; left alone it would in time show fewer players than
        // the table's floor, or a negative count.
        count_ =
            std::max(MinimumPlayrs, count_ - Rand().Range(kSmallestDrift, kLargestDriftExclusive));
        ShowCount();
    }
}

namespace {

// The two sides mirror each other about x = 540, the line the pot is centred on.
constexpr Vec2 kMySide{270.0f, 860.0f};
constexpr Vec2 kOtherSide{810.0f, 860.0f};
constexpr Vec2 kPot{540.0f, 560.0f};
constexpr float kFrame = 280.0f;
constexpr float kPicture = 230.0f;
constexpr float kBadge = 110.0f;
constexpr float kBadgeOffset = 100.0f;
// The names start below the badges on the frames' lower edges.
constexpr float kNameAbove = kMySide.y + kBadgeOffset + kBadge / 2.0f;

Node& AddFrame(Node& content, const std::string& name, Vec2 centre, const char* frameSprite) {
    Node& frame = ui::Child(content, name, centre, {kFrame, kFrame});
    frame.AddComponent<Image>(frameSprite).SetRaycastTarget(false);
    return frame;
}

Image& AddPortrait(Node& frame, const std::string& name) {
    // Child positions are centres measured from the parent's corner, so half the frame size puts
    // the portrait in the middle.
    Node& node = ui::Child(frame, name, {kFrame / 2.0f, kFrame / 2.0f}, {kPicture, kPicture});
    RoundImage& picture = node.AddComponent<RoundImage>(kDefaultPlayerPicture);
    picture.SetRaycastTarget(false);
    return picture;
}

// Covers the portrait at the same place and size, so hiding the scroll uncovers the drawn
// opponent. It must therefore be built after the portrait.
Node& BuildScroll(Node& frame) {
    Node& scroll =
        ui::Child(frame, "ScrollAnimation", {kFrame / 2.0f, kFrame / 2.0f}, {kPicture, kPicture});
    scroll.AddComponent<RoundedRect>(Color{0x1F, 0x23, 0x40, 0xF0}, kPicture / 2.0f)
        .SetRaycastTarget(false);
    Node& window = ui::Child(scroll, "Names", {kPicture / 2.0f, kPicture / 2.0f},
                             {kPicture - 20.0f, NameScroll::kLineHeight * 3.0f});
    // Clips the names to the window; without it the fourth line would show below the picture.
    window.AddComponent<Mask>();
    NameScroll& names = window.AddComponent<NameScroll>();
    for (size_t i = 0; i < names.lines.size(); ++i) {
        // The empty text and zero height are placeholders: NameScroll sets both on being shown and
        // keeps only the x given here.
        Text& line =
            ui::AddText(window, "Name" + std::to_string(i), "", {(kPicture - 20.0f) / 2.0f, 0.0f},
                        {kPicture - 20.0f, NameScroll::kLineHeight}, 32);
        line.SetBestFit(true, 22);
        names.lines[i] = &line;
    }
    return scroll;
}

Node& BuildSearchIndicator(Node& content) {
    Node& search = ui::Child(content, "SearchAnim", {540.0f, 1230.0f}, {760.0f, 200.0f});
    // A faint full track with a bright arc turning on it: a whole ring turning looks still.
    ui::AddImage(search, "Track", "ui/timer_ring_track", {380.0f, 60.0f}, {110.0f, 110.0f})
        .SetColor(Color{0x5C, 0x7C, 0xFA, 0x60});
    Node& ring = ui::Child(search, "Ring", {380.0f, 60.0f}, {110.0f, 110.0f});
    Image& arc = ring.AddComponent<Image>("ui/timer_ring", Color{0x5C, 0x7C, 0xFA, 0xFF});
    arc.SetRaycastTarget(false);
    arc.SetFillMethod(FillMethod::kRadial360);
    // An arc of 0.3 of a turn, or 108 degrees.
    arc.SetFillAmount(0.3f);
    ring.AddComponent<Spinner>();
    ui::AddText(search, "Label", "Finding an opponent", {380.0f, 160.0f}, {760.0f, 70.0f}, 44);
    return search;
}

// Where the search indicator was, once the opponent is found: the card says what comes next.
Node& BuildFoundNote(Node& content) {
    Node& note = ui::Child(content, "FoundNote", {540.0f, 1250.0f}, {760.0f, 240.0f});
    note.SetActive(false);
    ui::AddText(note, "Title", "Opponent found!", {380.0f, 60.0f}, {760.0f, 90.0f}, 60, ui::kGold);
    Text& next = ui::AddText(note, "Next", "The winner takes the pot. Get ready!", {380.0f, 170.0f},
                             {740.0f, 60.0f}, 38, ui::kInk);
    next.SetOutline(0.0f);
    next.SetBold(false);
    return note;
}

// The effect keeps pointers to both end nodes, so they must be built first and live as long as it
// does.
CoinAnimation& AddCoins(Node& content, const std::string& name, Node& from, Node& to) {
    Node& node = content.CreateChild(name);
    node.Stretch();
    CoinAnimation& coins = node.AddComponent<CoinAnimation>();
    coins.initialposition = &from;
    coins.targetposition = &to;
    coins.easeType = Ease::kInOutQuad;
    return coins;
}

// Goes under the panel's parent, not the panel itself, because it has to be visible once the panel
// is hidden.
Node& BuildOwnCover(Node& parent) {
    Node& cover = parent.CreateChild("FinderLoadingCover");
    cover.SetActive(false);
    cover.Stretch();
    cover.AddComponent<RoundedRect>(Color{0x3A, 0x1C, 0x71, 0xFF}, Color{0x1E, 0x5A, 0xA8, 0xFF},
                                    0.0f);
    cover.SetBlocksInput(true);
    ui::AddImage(cover, "Logo", "ui/logo", {540.0f, 760.0f}, {760.0f, 380.0f})
        .SetPreserveAspect(true);
    ui::AddText(cover, "Label", "Loading...", {540.0f, 1300.0f}, {700.0f, 90.0f}, 54);
    return cover;
}

}  // namespace

Node& BuildOpponentFinderPanel(Node& parent, Component& stepsOwner) {
    Node& panel = parent.CreateChild("OnlinePlayerFinderPanel");
    // Hidden before anything is added, so building it into a shown screen starts nothing.
    panel.SetActive(false);
    panel.Stretch();
    // A full-screen dimmer: stray taps during the search reach nothing underneath.
    panel.AddComponent<RoundedRect>(ui::kDim).SetRaycastTarget(true);
    panel.AddComponent<ModalPanel>();
    panel.SetBlocksInput(true);
    // The finder keeps a pointer to the steps owner, which must outlive it.
    PlayerFinder& finder = panel.AddComponent<PlayerFinder>(stepsOwner);
    finder.thispanel = &panel;

    // The pop and the shake act on this inner node, so the dimmer behind it keeps covering the
    // whole screen without moving.
    Node& content = panel.CreateChild("Content");
    content.Stretch();
    finder.shake = &content.AddComponent<CameraShake>(parent.GetApp().Rand());

    Node& card = ui::Child(content, "Card", {540.0f, 900.0f}, {980.0f, 1000.0f});
    card.AddComponent<Image>("ui/panel").SetSliced(ui::kPanelSliceBorder);
    card.GetComponent<Image>()->SetRaycastTarget(false);
    Node& ribbon = ui::Child(content, "Title", {540.0f, 420.0f}, {720.0f, 130.0f});
    ribbon.AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    ui::AddText(ribbon, "Label", "Online Match", {360.0f, 57.0f}, {640.0f, 90.0f}, 56);

    Node& pot = ui::Child(content, "Pot", kPot, {420.0f, 110.0f});
    pot.AddComponent<RoundedRect>(Color{0x2A, 0x2F, 0x55, 0xFF}, Color{0x1F, 0x23, 0x40, 0xFF},
                                  55.0f)
        .SetRaycastTarget(false);
    ui::AddImage(pot, "Coin", "ui/coin", {70.0f, 55.0f}, {86.0f, 86.0f}).SetPreserveAspect(true);
    finder.BetAmoutn =
        &ui::AddText(pot, "BetAmoutn", "0", {245.0f, 55.0f}, {300.0f, 90.0f}, 56, ui::kGold);

    Node& mine = AddFrame(content, "MyFrame", kMySide, "ui/avatar_frame_yellow");
    finder.MyAvatar = &AddPortrait(mine, "playerfinderpic");
    // Added to the content after the frame rather than inside it, so the badge draws over the
    // frame's edge, centred at (370, 960).
    finder.MyProfileBadge =
        &ui::AddImage(content, "MyProfileBadge", "shop/Badges/0",
                      {kMySide.x + kBadgeOffset, kMySide.y + kBadgeOffset}, {kBadge, kBadge});
    finder.MyName =
        &ui::AddNameUnderRing(content, "MyName", kGuestName, kMySide.x, kNameAbove, 400.0f, 44);

    ui::AddImage(content, "Vs", "ui/vs", {540.0f, kMySide.y}, {170.0f, 170.0f})
        .SetPreserveAspect(true);

    Node& other = AddFrame(content, "OtherFrame", kOtherSide, "ui/avatar_frame_red");
    finder.OtherAvatar = &AddPortrait(other, "OtherAvatar");
    finder.ScrollAnimation = &BuildScroll(other);
    finder.OtherAvatarBadge =
        &ui::AddImage(content, "OtherAvatarBadge", "shop/Badges/0",
                      {kOtherSide.x + kBadgeOffset, kOtherSide.y + kBadgeOffset}, {kBadge, kBadge});
    finder.otherPlayerName = &ui::AddNameUnderRing(content, "otherPlayerName", kSearchingName,
                                                   kOtherSide.x, kNameAbove, 400.0f, 44);

    finder.SearchAnim = &BuildSearchIndicator(content);
    finder.foundNote = &BuildFoundNote(content);
    // Drawn last, so the coins fly over everything on the card.
    finder.MyCoinAnim = &AddCoins(content, "MyCoinAnim", mine, pot);
    finder.OtherCoinAnim = &AddCoins(content, "OtherCoinAnim", other, pot);

    // Created after the panel under the same parent, so it draws above it.
    finder.ownCover = &BuildOwnCover(parent);
    return panel;
}

}  // namespace korvallo
