#pragma once
// Fills the main menu's golden-dice frame (board, pawn, die, results, count and recharge
// countdown) and puts the count badge on the menu's golden-dice button.

namespace korvallo {

class GoldenDiceController;
class Node;
class TimerGoldenDice;

struct GoldenDicePanel {
    GoldenDiceController* controller = nullptr;
    TimerGoldenDice* timer = nullptr;
};

// `panel` is the golden-dice panel, `card` its card (1000 x 1400), `timerHolder` an object of
// the menu that stays active for the whole visit (the recharge counts there), `mainMenu` what
// shows again when the panel closes by itself.
GoldenDicePanel BuildGoldenDicePanel(Node& panel, Node& card, Node& timerHolder, Node* mainMenu);

// A round count badge at the top-right corner of `button`.
void AddGoldenDiceBadge(Node& button);

}  // namespace korvallo
