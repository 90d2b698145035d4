#pragma once
// One match panel of the tournament bracket: the status and, for each of its two slots, the
// persona's name, rank, badge, picture, the won marker and (quarter-finals) the searching sign.

#include "ludo/screen/tournament_rules.h"
#include "platform/component.h"

namespace korvallo {

class Image;
class Node;
class Text;

class TournamentPlayerData : public Component {
  public:
    struct SlotView {
        Text* name = nullptr;
        Node* rank = nullptr;  // hidden until filled; its first child holds the rank text
        Image* badge = nullptr;
        Image* profile = nullptr;
        Node* won = nullptr;
        Node* searching = nullptr;  // quarter-finals only
    };

    Text* GameStatus = nullptr;
    SlotView first;
    SlotView second;
    bool IsFirstPlayerAssigned = false;
    bool IsSecondPlayerAssigned = false;
    bool IsQuarterfinal = false;
    tournament::State _state = tournament::State::Waiting;

    // Shows the match as the bracket holds it.
    void ShowMatch(const tournament::Match& match);

    bool HasFrameCalls() const override { return false; }
    const char* TypeName() const override { return "TournamentPlayerData"; }
};

}  // namespace korvallo
