#pragma once
// The panel between a tournament's button and its bracket: the balance, the entry fee and the
// prize of the chosen tournament.

#include "platform/component.h"

namespace korvallo {

class Text;

class TournamentJoinPanel : public Component {
  public:
    Text* CurrentCoins = nullptr;  // bound to "Coins" where the panel is built
    Text* EntryFee = nullptr;
    Text* WinPrize = nullptr;

    bool HasFrameCalls() const override { return false; }
    const char* TypeName() const override { return "TournamentJoinPanel"; }

  protected:
    void OnEnable() override;
};

}  // namespace korvallo
