#pragma once
// One tournament on the menu's list: its prize and entry fee, and a players-online count that
// changes every ten seconds.

#include "platform/component.h"

namespace korvallo {

class Text;

class TournamentButton : public Component {
  public:
    static constexpr double kPlayersRefreshSeconds = 10.0;

    int TotalPrize = 1000;
    int MinPlayers = 100;
    int MaxPlayrs = 500;
    Text* Prize = nullptr;
    Text* Players = nullptr;
    Text* EntryFees = nullptr;

    // For tournaments that are not open yet.
    void ComingSoonToast();

    const char* TypeName() const override { return "TournamentButton"; }

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    Task CountPlayers();
};

}  // namespace korvallo
