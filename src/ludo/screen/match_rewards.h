#pragma once
// What a won remote match feeds on the rewards side: the piggy bank's tenth of the pot and a
// win for the coin box. Lives on the match screen for as long as the engine can call it.

#include "ludo/match/match_hooks.h"
#include "platform/component.h"

namespace korvallo {

class MatchRewards : public Component, public RewardHooks {
  public:
    void SetPiggyAmount(int amount) override;
    void SetCoinCounter() override;

    bool HasFrameCalls() const override { return false; }
    const char* TypeName() const override { return "MatchRewards"; }
};

}  // namespace korvallo
