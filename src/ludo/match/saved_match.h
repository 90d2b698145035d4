#pragma once
// A Ludo match in progress, kept in the store after every rules step, so a crash or a kill
// loses nothing: the next start offers to go on exactly where the match was.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store_keys.h"
#include "ludo/rules/match_log.h"
#include "ludo/rules/rules_state.h"
#include "platform/settings_store.h"

namespace korvallo {

class App;
struct GameContext;

struct SavedMatch {
    // The kind of match, as the game context had it.
    int sides = 2;
    bool isbot = false;
    bool online = false;
    bool quick = false;
    int persona = 1;
    // A remote match's stake: taken before the match began, paid out twice to a winner once.
    int bet = 0;
    int betMatch = 0;       // its number in the bet ledger (0: saved before the ledger)
    int opponent = 0;       // the remote opponent's roster entry
    int opponentSkin = 1;   // and dice skin
    int opponentPawns = 0;  // and pawn set
    int rerollCounter = -3;
    bool autoplay = false;  // the player's turns were handed to autoplay
    // The colours the set-up panels chose, which the board and pawns are dressed in: the
    // pass-and-play colour (a PinColor) and the corner map of the other matches (top-left,
    // top-right, bottom-left, bottom-right picture indexes). A record written before they
    // were kept reads as the defaults.
    int pinColour = 0;
    std::array<int, 4> corners{1, 2, 3, 0};
    // The fair dice and the rules: seed, opening position and every step since.
    std::string seed;
    std::string start;
    std::string steps;

    friend bool operator==(const SavedMatch&, const SavedMatch&) = default;
};

std::string SavedMatchText(const SavedMatch& match);
// nullopt for anything the game did not write (the rules then check seed, start and steps).
std::optional<SavedMatch> ParseSavedMatch(std::string_view text);

std::optional<SavedMatch> ReadSavedMatch(const SettingsStore& store);
void WriteSavedMatch(SettingsStore& store, const SavedMatch& match);
void ForgetSavedMatch(SettingsStore& store);
// The bet-ledger number of the saved remote match the player may continue, 0 for none; a
// remote match saved before the ledger (or whose line a damaged ledger lost) gets its number
// here.
int ResumableBetMatch(SettingsStore& store);

// Keeps a match in progress in the store as it grows. A match writes its record every frame
// it makes a step, and the steps are most of it: the first write, and any change of the rest,
// writes the record whole; every other write adds only the steps made since the last one,
// so a long match costs each step once instead of the whole record again.
class SavedMatchWriter {
  public:
    // The record without its opening position and steps. It hardly ever changes in a match,
    // so it is handed over when it does, not with every write: a head unlike the last one
    // has the next write write the record whole.
    void SetHead(const SavedMatch& head);
    // The head with `start` and `steps`, which come as they are; the opening is read with
    // each new log (a new generation), never in between.
    void Write(SettingsStore& store, const ludo::RulesState& start, const ludo::StepLog& steps);
    void Write(SettingsStore& store, const SavedMatch& head, const ludo::RulesState& start,
               const ludo::StepLog& steps) {
        SetHead(head);
        Write(store, start, steps);
    }

  private:
    bool Append(SettingsStore& store, const std::string& steps);

    SettingsStore::Key record_{keys::kLudoMatchInProgress};
    SavedMatch head_;
    bool headWritten_ = false;  // the record in the store has head_
    ludo::RulesState start_;
    std::string startText_;
    bool started_ = false;
    std::uint64_t generation_ = 0;
    std::size_t stepsWritten_ = 0;
    std::size_t textSize_ = 0;  // of the record in the store; 0 when it cannot be appended to
};

// Finished matches are kept for replays, newest first, at most this many.
inline constexpr int kKeptReplays = 20;
std::vector<SavedMatch> ReadReplays(const SettingsStore& store);
void KeepReplay(SettingsStore& store, const SavedMatch& match);

// Handed to the match screen that opens next to play a kept match back.
struct LudoReplayRequest {
    std::optional<SavedMatch> match;
};
// Writes the replay's kind into the game context and asks the next match screen to play it.
void PrepareReplay(App& app, const SavedMatch& match);

// Handed from the offer to continue to the match screen that opens next.
struct LudoResumeRequest {
    std::optional<SavedMatch> match;
};

// Writes the saved match's kind into the game context and asks the next match screen to
// continue it.
void PrepareResume(App& app, const SavedMatch& match);

}  // namespace korvallo
