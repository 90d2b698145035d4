#pragma once
// What the main menu asks of the panels that other parts of the game fill in (profile, shop,
// rewards, settings, tournaments, sign-in). Every call does nothing until they are present.

#include <memory>
#include <string>

namespace korvallo {

class Node;

class MenuHooks {
  public:
    virtual ~MenuHooks() = default;

    // The profile panel refreshes its figures (and recomputes "Rank") before the balances.
    virtual void RefreshProfileFigures() {}
    // The seven-day reward opens its first panel.
    virtual void OpenDailyRewards() {}
    // A typed name was accepted on the name panel (the menu has stored it already).
    virtual void SubmitName(const std::string& /*name*/) {}
    // A tournament button was pressed; its panels open themselves.
    virtual void TournamentOpened(int /*totalPrize*/) {}
    // A panel owned by later work has just been shown ("shoppanel", "settingpanel", ...).
    virtual void PanelShown(const std::string& /*panel*/) {}
};

}  // namespace korvallo
