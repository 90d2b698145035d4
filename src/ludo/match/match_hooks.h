#pragma once
// Calls the engine makes into parts of the match screen and rewards that are built on top of
// it. Each does nothing until its owner is on the screen.

#include <string>

namespace korvallo {

class MatchScreenHooks {
  public:
    virtual ~MatchScreenHooks() = default;
    // The home-arrival celebration.
    virtual void WinParticleOn() {}
    // Badges on the remote finish panel: 1 when the player won, 0 when the opponent did.
    virtual void LoadBadgesForGameFinishPanel(int /*winner*/) {}
    // The remote opponent's drawn pawn set, kept with a saved match and put back when it
    // continues. A screen that changes it tells the match (RecordHeadChanged), whose record
    // reads it only then.
    virtual int OpponentPawnSet() const { return 0; }
    virtual void SetOpponentPawnSet(int /*set*/) {}
};

// The fair dice on the match screen: the seed's commitment before the first roll, the seed
// itself once the match is over.
class FairDiceHooks {
  public:
    virtual ~FairDiceHooks() = default;
    virtual void ShowCommitment(const std::string& /*commitment*/) {}
    virtual void RevealSeed(const std::string& /*seed*/, unsigned /*rolls*/) {}
};

class RewardHooks {
  public:
    virtual ~RewardHooks() = default;
    // Piggy bank share of a remote win.
    virtual void SetPiggyAmount(int /*amount*/) {}
    // The win counter of the coin box.
    virtual void SetCoinCounter() {}
};

}  // namespace korvallo
