#pragma once
// Lucky Seven's three bets: at most one is ticked, and ticking one allows a roll.

#include "lucky/lucky_rules.h"
#include "platform/component.h"

namespace korvallo {

class LuckyDiceControl;
class Node;

class LuckyUIManager : public Component {
  public:
    Node* upto6Check = nullptr;
    Node* lucky7Check = nullptr;
    Node* above8Check = nullptr;
    LuckyDiceControl* diceControl = nullptr;  // holds `rollAllowed`

    lucky::CardSelection cardtype = lucky::CardSelection::None;
    bool u6 = false;
    bool l7 = false;
    bool a8 = false;

    void On6Btnclick() { Choose(lucky::CardSelection::Upto6); }
    void OnL7tnclick() { Choose(lucky::CardSelection::Lucky7); }
    void On8tnclick() { Choose(lucky::CardSelection::Above8); }

    bool HasFrameCalls() const override { return false; }
    const char* TypeName() const override { return "LuckyUIManager"; }

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void Choose(lucky::CardSelection choice);
    void ShowTicks();
};

}  // namespace korvallo
