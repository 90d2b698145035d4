#pragma once
// The bet ledger: every remote Ludo or Snakes and Ladders bet match has a number, and its
// stake, its state and what it paid back are kept in the store, written in the same frame as
// the balance they change. A match pays or refunds only from an open state, so no number is
// ever paid twice, whatever kill, restart or second tap comes between.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvallo {

class SettingsStore;

enum class BetGame { kLudo, kSnakes };

enum class BetState {
    kSearching,  // the stake is taken, the opponent not found yet: refunded if cut off
    kPlaying,    // the match began: only its win pays
    kPaid,       // the win paid the pot
    kRefunded,   // the search never became a match; the stake came back
    kLost,       // lost, left or discarded: nothing comes back
};

struct BetEntry {
    int id = 0;
    BetGame game = BetGame::kLudo;
    int stake = 0;  // what the balance gave (0 for a stake taken before the ledger)
    BetState state = BetState::kSearching;
    int returned = 0;  // what the payout or refund brought the balance
};

constexpr bool IsOpen(BetState state) {
    return state == BetState::kSearching || state == BetState::kPlaying;
}

// The ledger as a plain value, oldest match first.
struct BetLedger {
    std::vector<BetEntry> entries;

    BetEntry* Find(int id);
    const BetEntry* Find(int id) const;
    // The newest match of `game` in `state`, if any.
    const BetEntry* Newest(BetGame game, BetState state) const;
    // What the ledger moved: every payout and refund less every stake.
    long long Net() const;
    int NextId() const;  // one past the highest number kept
};

// The matches kept, newest last; older settled ones go first.
inline constexpr size_t kKeptBetMatches = 60;

std::string PrintBetLedger(const BetLedger& ledger);
// nullopt for text the game did not write (a number twice, an unknown state or game).
std::optional<BetLedger> ParseBetLedger(std::string_view text);

// Settles an open match: to kPaid only from kPlaying, to kRefunded only from kSearching, to
// kLost from either. False (and nothing changes) for any other step.
bool SettleBetEntry(BetLedger& ledger, int id, BetState to, int returned);
// The search found its opponent: kSearching to kPlaying.
bool BeginBetEntry(BetLedger& ledger, int id);

// The stored ledger; an unreadable one reads as empty (and is replaced at the next write).
BetLedger ReadBetLedger(const SettingsStore& store);

// Takes the stake and opens its match (the opponent search) in one frame, with the open bet
// the next start refunds. Any match of the same game still open is given up first. The
// match's number, or 0 (nothing taken) when the balance does not cover the stake.
int StakeBetMatch(SettingsStore& store, BetGame game, int stake);
// A match whose stake was taken elsewhere (an automation start, a match saved before the
// ledger): opened as playing with nothing recorded as taken. Its number.
int AdoptBetMatch(SettingsStore& store, BetGame game, int stake);
// The opponent is found: the searching match of `game` begins, its stake no longer comes back.
// Its number, 0 when none was searching.
int BeginBetMatch(SettingsStore& store, BetGame game);
// The number of the match of `game` in `state`, 0 when there is none.
int BetMatchIn(const SettingsStore& store, BetGame game, BetState state);
// The win: `coins` to the balance and `lifetime` to the lifetime count, once. False, paying
// nothing, unless match `id` is being played.
bool PayBetMatch(SettingsStore& store, int id, int coins, int lifetime);
// A loss, or a match or search left: the match closes and nothing comes back.
void ForfeitBetMatch(SettingsStore& store, int id);

// At start-up: searches cut off are refunded (the sum returned), and so is a Ludo match when
// no match record is left to continue (`resumable` 0: it was cut off as it loaded); other
// matches cut off are lost, except the Ludo match `resumable` that the player may continue.
int SettleBetMatchesAtStart(SettingsStore& store, int resumable);

}  // namespace korvallo
