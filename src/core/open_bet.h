#pragma once
// A remote bet's stake is taken before its match exists: the open bet is kept in the store
// with the debit, so a start after a kill or quit during the search gives the stake back.

#include <string>

namespace korvallo {

class App;
class SettingsStore;

// Written in the same frame as the debit, so both reach the file in one commit.
void RecordOpenBet(SettingsStore& store, int stake);
// The match the stake paid for has started; written in the frame that counts the game.
void CloseOpenBet(SettingsStore& store);
// Refunds a recorded bet whose search never became a match and forgets it; the refund, or
// 0 when no bet was open (or the stored stake makes no sense).
int SettleOpenBet(SettingsStore& store);
std::string OpenBetRefundText(int stake);

// At start-up: settles the open bet and tells the player about a refund.
void SettleOpenBetAtStart(App& app);

}  // namespace korvallo
