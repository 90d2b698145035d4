#pragma once
// Runs one Ludo match on the "GameOffline" screen: arming the seat on turn, the dice, the
// move options, the computer and the remote opponent, countdowns and autoplay, and the end
// of the match. The rules live in a RulesState; this component does the timing, the screen
// and the store around them.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/store_keys.h"
#include "ludo/match/match_hooks.h"
#include "ludo/match/match_views.h"
#include "ludo/match/saved_match.h"
#include "ludo/rules/match_log.h"
#include "ludo/rules/match_rules.h"
#include "ludo/rules/move_rules.h"
#include "ludo/rules/rules_state.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/settings_store.h"
#include "platform/store/store_watchers.h"
#include "platform/wake_signal.h"
#include "services/ads_manager.h"

namespace korvallo {

class AudioManager;
class Button;
class Image;
class Node;
class PawnController;
class PathObject;
class Text;
struct GameContext;

class OfflineGameController : public Component {
    // First, so the views below refer to a state that is already there.
    ludo::RulesState state_;

  public:
    static constexpr int kDiceSkins = 21;
    static constexpr int kRemoteDiceSkins = 16;

    // --- seats and turn: views of the rules state, which alone changes them ---
    const std::int32_t& PlayerTurnNum{state_.PlayerTurnNum};
    const std::int32_t& TotalPlayers{state_.TotalPlayers};

    // --- move options: the rules' counters of sixes ---
    const std::int32_t& MytempSixes{state_.MytempSixes};
    const std::int32_t& OthertempSixes{state_.OthertempSixes};

    // --- the screen: handed over once by its builder, before the match starts ---
    void ShowOn(MatchViews views);
    const MatchViews& Views() const { return views_; }
    // Later parts of the screen; each does nothing until attached.
    void Attach(MatchScreenHooks& hooks) {
        hooks_.screen = &hooks;
        RecordHeadChanged();
    }
    void Attach(RewardHooks& hooks) { hooks_.rewards = &hooks; }
    void Attach(FairDiceHooks& hooks) { hooks_.fairDice = &hooks; }
    bool HasScreenHooks() const { return hooks_.screen != nullptr; }

    // --- handlers and operations ---
    void RollDice(int val);
    // The face the seat on turn holds until it moves; 0 when nothing is held.
    int HeldRoll() const { return heldRoll_; }
    void diceval(int val) { heldRoll_ = val; }
    void RerollDice(int val);
    void SetDices();
    void playerSelector();
    void startGame();
    void HightlightPawn();
    // Takes every pawn's mark off; only the pawns marked since the last time have one.
    void UnHightlight();
    // A pawn's mark went on or off (pawns tell it as they change it), and whether it may show.
    bool MarkMayShow(int pawnIndex) const {
        return !ludo::IsPawnIndexNum(pawnIndex) || (markedPawns_ >> pawnIndex & 1u) != 0;
    }
    void PawnMarked(int pawnIndex, bool shown) {
        if (ludo::IsPawnIndexNum(pawnIndex)) {
            const auto bit = static_cast<std::uint16_t>(1u << pawnIndex);
            markedPawns_ = shown ? markedPawns_ | bit : markedPawns_ & ~bit;
        }
    }
    void offpawnifcantmove(int seat);
    void ChangePawnSortOrder();
    void DisableAllTimers();
    void MyAutoPlayOnline();
    void DisableMyAutoPlay();
    void myautoplay();
    void ActivateDice();
    // Rolls and re-rolls made so far: a delayed call made for one roll is void after the next.
    int RollCount() const { return rollCount_; }

    // --- fair dice: roll n of the match is ludo::FairRoll(seed, n) ---
    const std::string& DiceSeed() const { return diceSeed_; }
    const std::string& DiceCommitment() const { return diceCommitment_; }
    // Every face drawn so far, in roll order (re-rolls included).
    const std::vector<int>& DrawnRolls() const { return drawnRolls_; }
    // The opening position and every rules step since, for replays and resuming.
    const ludo::RulesState& StartState() const { return startState_; }
    const std::vector<ludo::LogStep>& Steps() const { return steps_.Steps(); }

    // The turn passes 0.5 s after a roll or move that passes it; `owner` runs the step, since
    // a roll ends the controller's own steps.
    void StartTurnPass(Component& owner);
    Task changeTurnDelay();

    // The pass-and-play dice comes back on 1.5 s after a move, if nothing moved on since.
    void ScheduleActivateDice(Component& owner);
    // A pawn's tap: true when the pawn moved.
    bool MovePawn(PawnController& pawn);
    void EndGame();

    // --- reading the match ---
    const ludo::RulesState& State() const { return state_; }
    const ludo::RollOptions& Options() const { return options_; }
    bool OnTurn(int seat) const { return seat == state_.PlayerTurnNum; }
    // The pawns of seat 1..4 (none for another seat).
    const std::array<PawnController*, 4>& PawnsOf(int seat) const;
    PawnController* PawnAt(int seat, int position) const;
    AudioManager* Sound() const { return views_.sound; }
    PathObject* SquareObject(int squareId) const;
    // The board's squares, which from then on show this match's rules state.
    void SetSquareObjects(std::vector<PathObject*> squares);
    // Wakes `listener` whenever what the board shows may have changed: a pawn's square (a
    // move, a capture, a placed layout), a pawn set down, or a pawn's walk starting or ending.
    // The versions tell which: the whole board (a new position) or single pawns.
    void WakeOnBoardChange(Component& listener) { boardChanged_.Listen(listener); }
    void BoardChanged() {
        ++boardVersion_;
        RecordHeadChanged();  // a new position may have other sides or rules
        seatsShownFor_ = 0;   // and other seats
        boardChanged_.Notify();
        turnChanged_.Notify();  // a new position may give the turn to another seat
    }
    void PawnChanged(int pawnIndex) {
        if (ludo::IsPawnIndexNum(pawnIndex)) {
            ++pawnVersions_[static_cast<size_t>(pawnIndex)];
        }
        boardChanged_.Notify();
    }
    std::uint64_t BoardVersion() const { return boardVersion_; }
    std::uint64_t PawnVersion(int pawnIndex) const {
        return pawnVersions_[static_cast<size_t>(pawnIndex)];
    }
    const std::array<std::uint64_t, ludo::kPawnCount>& PawnVersions() const {
        return pawnVersions_;
    }
    // Wakes `listener` whenever the seat on turn, the winner or the match's end may have
    // changed.
    void WakeOnTurnChange(Component& listener) { turnChanged_.Listen(listener); }
    void TurnChanged() { turnChanged_.Notify(); }
    // The same signal, for a pawn's walk to give as it ends (the fan looks again at every
    // pawn it saw walking whenever it wakes).
    WakeSignal& BoardChange() { return boardChanged_; }
    // The match kind the game context asked for as the match started; none for a set-up no
    // seat can play (an unknown number of sides, a computer at more than two).
    std::optional<ludo::MatchKind> Kind() const { return kind_; }
    bool IsPassAndPlay() const { return kind_ == ludo::MatchKind::kPassAndPlay; }
    bool IsComputerMatch() const { return kind_ == ludo::MatchKind::kComputer; }
    bool IsRemoteMatch() const { return kind_ == ludo::MatchKind::kRemote; }
    // Whether the player's turns play themselves (a remote match's idle player).
    bool AutoPlayOn() const { return autoplay_; }
    // The player's picture resource, by the player-picture rule.
    std::string PlayerPicture() const;
    // Puts the match in a given position at once (set-up layouts, test fixtures): the rules
    // state, the pawns' flags and their places on the board.
    void LoadPosition(const ludo::RulesState& state);
    // The kind of match, for a screen whose match never starts (fixtures); a started match
    // takes it from the game context.
    void PlayAs(ludo::MatchKind kind) {
        kind_ = kind;
        RecordHeadChanged();
    }

    const char* TypeName() const override { return "OfflineGameController"; }

    // Something the saved record's head is made of changed (the screen's opponent pawn set):
    // the next write reads the head again.
    void RecordHeadChanged() { headStale_ = true; }

    // Whether this match continues one that a kill or crash cut off.
    bool Resumed() const { return resumed_; }
    // Whether this screen plays a kept match back, and whether it has reached the end.
    bool Replaying() const { return replaying_; }
    bool ReplayFinished() const { return replayFinished_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    mutable AdsManagerRef ads_;
    WakeSignal boardChanged_;
    WakeSignal turnChanged_;
    std::uint64_t boardVersion_ = 0;
    // The sides whose seats show (0: to show at the next arming).
    int seatsShownFor_ = 0;
    // The pawns whose mark may show, by pawn index; all of them until each was told once.
    std::uint16_t markedPawns_ = 0xFFFF;
    std::array<std::uint64_t, ludo::kPawnCount> pawnVersions_{};
    GameContext& Context() const;
    bool Vibrates() const;
    void SetDiceTappable(int seat, bool tappable);
    void SetOverlay(int seat, bool shown);
    void SetTurnIndicator(int seat, bool shown);
    void ShowSeats();
    void ResetTimers();
    void ShowFace(int val, int value);
    void StartRollAnimation(int val);
    // A roll or re-roll of dice `val`: cancels the controller's steps, tumbles, draws the held
    // roll.
    void Tumble(int val);
    int SkinForSeatOnTurn() const;
    int RerollPrice() const;
    bool RerollWindowApplies(int val) const;
    void OpenRerollWindow(int val);
    void ShowRerollPrice();
    // The flag and its panel change together.
    void SetAutoplay(bool on);
    // The window's button takes taps exactly while the window shows.
    void SetRerollWindow(bool open);
    void FinishOffline(int seat, const PawnController& pawn);
    // --autoplay: rolls and moves for the seats of people.
    bool DemoPlays(int seat) const;
    void ScheduleDemoRoll(int seat);
    void ApplyMoveEffects(PawnController& pawn, const ludo::MoveOutcome& outcome);
    void RunPolicy(int seat, bool delayedTries);
    std::vector<Vec2> SquarePositions(const ludo::SquarePath& path) const;
    Vec2 SquarePosition(int squareId) const;

    Task StopDiceandShowResult(int val, int value);
    Task StopDiceandShowResultReroll(int val, int value);
    Task RerollTimer(int val, int value);
    Task BotDiceRoll(int val);
    Task OnlinePlayerDiceRoll(int val);
    Task computerDesicions();
    // What an empty ring does: the player's turn goes to autoplay, another seat passes.
    void CountdownExpired(bool moveCountdown);
    Task StartTimer();
    Task StartTimerWhenPinsOn();

    // A new seed for a new match; its commitment goes on the screen before the first roll.
    void DrawDiceSeed();
    void Record(ludo::LogStep step);
    void CountFace(int seat, int face);
    void RevealDiceSeed();
    // The saved match goes on: its seed, its position after the last settled step, its counters.
    bool ContinueSaved(const SavedMatch& saved);
    // The record is written as the frame's store commit begins, once however many steps the
    // frame made, so every step is in the file before the next frame.
    void SaveProgress();
    void WriteProgress();
    // The match is over: nothing more is saved, and the saved match is gone.
    void EndSavedMatch();
    void PlacePawns();
    Task PlaceContinuedMatch();
    bool StartReplay(const SavedMatch& replay);
    Task PlayReplay();
    void SetTurnIndicatorsFor(int seat);
    void FinishReplay();
    // Who a finish panel shows when `winner` has won: each side's name and picture (an empty
    // name or picture leaves the slot as it is). The match's finish and its replay share it.
    struct FinishFaces {
        std::string winnerName;
        std::string winnerPicture;
        std::string loserName;
        std::string loserPicture;
    };
    FinishFaces FacesAtFinish(int winner) const;
    static void ShowFaces(const FinishView& panel, const FinishFaces& faces);
    // This match as the store keeps it: for continuing it, and as a replay once it is over.
    SavedMatch MatchRecord() const;
    // The same without its opening position and steps.
    SavedMatch RecordHead() const;
    // Brings `head` up to what the match and its screen hold now; true when that changed it.
    bool FillRecordHead(SavedMatch& head) const;

    // A computer persona's name and picture, by the match's persona number (1..3).
    struct Persona {
        const char* name;
        const char* picture;
    };
    static const Persona* PersonaOf(int botSelectedNum);

    // The store keys the match reads or writes at its steps, each remembering its value.
    struct StepKeys {
        using Key = SettingsStore::Key;
        using FaceKeys = std::array<Key, 6>;
        static constexpr FaceKeys Faces(const std::array<std::string_view, 6>& names) {
            return {Key(names[0]), Key(names[1]), Key(names[2]),
                    Key(names[3]), Key(names[4]), Key(names[5])};
        }
        Key opponent{keys::kOnlinePlayerNum};
        Key diceSkin{keys::kDiceNum};
        Key heldDice{keys::kPlayerdicenum};
        Key vibration{keys::kPlayerVibration};
        FaceKeys facesMine = Faces(keys::kDiceFacesMine);
        FaceKeys facesOthers = Faces(keys::kDiceFacesOthers);
    };
    StepKeys keys_;

    MatchViews views_;
    struct Hooks {
        MatchScreenHooks* screen = nullptr;
        RewardHooks* rewards = nullptr;
        FairDiceHooks* fairDice = nullptr;
    } hooks_;
    std::optional<ludo::MatchKind> kind_;
    // The remote opponent's dice skin, 1..16.
    int opponentSkin_ = 1;
    // Paid re-rolls of this match, counted from -3 as the saved match keeps it: the first three
    // cost 2 gems, each after one more.
    int rerollCounter_ = -3;
    bool autoplay_ = false;
    int heldRoll_ = 0;
    ludo::RollOptions options_;
    std::vector<PathObject*> squares_;
    std::string diceSeed_;
    std::string diceCommitment_;
    std::vector<int> drawnRolls_;
    ludo::RulesState startState_;
    ludo::StepLog steps_;
    SavedMatchWriter progressRecord_;
    SavedMatch progressHead_;
    StoreWatch progressWrite_;
    bool progressPending_ = false;
    // The head is read again only after something it is made of changed.
    bool headStale_ = true;
    StoreWatch opponentWatch_;
    int rollCount_ = 0;
    bool started_ = false;
    bool resumed_ = false;
    bool savedMatchEnded_ = false;
    int continuedPawnSet_ = 0;
    bool replaying_ = false;
    bool replayFinished_ = false;
    std::vector<ludo::LogStep> replaySteps_;
    std::optional<SavedMatch> toResume_;
    std::optional<SavedMatch> toReplay_;
};

}  // namespace korvallo
