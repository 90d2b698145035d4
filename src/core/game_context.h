#pragma once
// What one screen hands to the next about the coming match; lives for the process, never stored.

namespace korvallo {

// Field names are the ones every screen of the game uses.
struct GameContext {
    int playercount = 0;         // sides in the next Ludo match
    bool isbot = false;          // the other sides are computer players
    int botSelectedNum = 1;      // computer persona: picks name and picture, not the policy
    bool isOnlinneMode = false;  // simulated remote match
    bool RewardGiven = false;    // the winner of the current match has been paid
    bool GameFinished = false;   // the current Ludo match has ended
    int betamount = 0;           // remote stake; the winner receives twice it
    int betMatch = 0;            // the remote match's number in the bet ledger
};

// The main menu starts a pass-and-play match for `sides` players on one device.
inline void StartPassAndPlay(GameContext& context, int sides) {
    context.playercount = sides;
    context.isbot = false;
    context.isOnlinneMode = false;
}

// The main menu starts a match against the computer; the persona was chosen on its panel.
inline void StartComputerMatch(GameContext& context) {
    context.playercount = 2;
    context.isbot = true;
    context.isOnlinneMode = false;
}

// The computer panel opens on the first persona each time.
inline void OpenComputerPanel(GameContext& context) {
    context.botSelectedNum = 1;
}

inline void ChooseComputerPersona(GameContext& context, int persona) {
    context.botSelectedNum = persona;
}

// The main menu took a remote bet.
inline void PlaceRemoteBet(GameContext& context, int stake) {
    context.betamount = stake;
}

// The opponent search found its (simulated) remote opponent.
inline void RemoteOpponentFound(GameContext& context) {
    context.playercount = 2;
    context.isbot = true;
    context.isOnlinneMode = true;
}

// The match's pawns start: nobody has been paid yet.
inline void MatchPawnsStarted(GameContext& context) {
    context.RewardGiven = false;
}

// Two places may pay the winner (the last pawn home and the finish panel); only the first
// claim in a match pays. Returns whether this caller is the one to pay.
inline bool ClaimWinnerPayout(GameContext& context) {
    if (context.RewardGiven) {
        return false;
    }
    context.RewardGiven = true;
    return true;
}

inline void MatchEnded(GameContext& context) {
    context.GameFinished = true;
}

// Run by the main menu 2 s after it is enabled; every other field keeps its last value until
// the next start overwrites it.
inline void ResetAfterMatch(GameContext& context) {
    context.GameFinished = false;
    context.betamount = 0;
    context.betMatch = 0;
}

}  // namespace korvallo
