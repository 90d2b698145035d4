#pragma once
// A bet's stake is taken before its result exists: the open bet is kept in the store with
// the debit, so a start after a kill or quit during the search or the roll gives it back.

#include <string>

namespace korvallo {

class App;
class SettingsStore;

// What the stake paid for, so a refund can say which game it comes from.
enum class OpenBetGame {
    kOpponentSearch = 0,  // a remote Ludo or Snakes and Ladders bet, before its match
    kLuckySevenRoll = 1,  // a Lucky Seven stake, before its dice settle
};

// Written in the same frame as the debit, so both reach the file in one commit.
void RecordOpenBet(SettingsStore& store, int stake,
                   OpenBetGame game = OpenBetGame::kOpponentSearch);
// The match the stake paid for has started (or the roll settled); written in the frame that
// counts the game.
void CloseOpenBet(SettingsStore& store);
// The game of the recorded bet; an opponent search when none (or an unknown one) is stored.
OpenBetGame OpenBetGameOf(const SettingsStore& store);
// Refunds a recorded bet whose search never became a match and forgets it; the refund, or
// 0 when no bet was open (or the stored stake makes no sense).
int SettleOpenBet(SettingsStore& store);
std::string OpenBetRefundText(int stake, OpenBetGame game);

// At start-up: settles the open bet and the bet ledger's searches and matches cut off (all
// but the Ludo match `resumableBetMatch` the player may continue) and tells the player about
// a refund.
void SettleOpenBetAtStart(App& app, int resumableBetMatch = 0);

}  // namespace korvallo
