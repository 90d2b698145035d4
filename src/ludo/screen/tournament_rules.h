#pragma once
// Tournaments as plain values: the prize and fee a button shows, the eight seated personas,
// the bracket that fills and decides itself one step at a time, and which fetched text may
// stand as the tournament number.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvallo::tournament {

// What the button shows and "TournamentAmount" stores: total / 8 x 6, dividing first.
int PrizeFor(int totalPrize);
// total / 8.
int EntryFeeFor(int totalPrize);
// The range [min, max) of the players-online count; an empty one (max <= min) is the minimum.
std::pair<int, int> PlayersRange(int minPlayers, int maxPlayers);

struct Persona {
    const char* name;
    int picture;  // "Profile_images/<n>" and "shop/Badges/<n>"
    int rank;
    const char* seatedStatus;
};
inline constexpr int kPersonas = 8;
const std::array<Persona, kPersonas>& Personas();

enum class State { Searching = 0, InProgress = 1, Waiting = 2 };
const char* StatusText(State state);

inline constexpr int kMatches = 7;  // quarter-finals 0..3, semi-finals 4 and 5, final 6
inline constexpr int kFinal = 6;

struct Slot {
    int persona = 0;  // 1..8, 0 while empty
    bool won = false;
};

struct Match {
    Slot first;
    Slot second;
    State state = State::Waiting;
    std::string status;
    bool IsQuarterfinal = false;
};

class Bracket {
  public:
    Bracket();

    // Whether the next step decides a match and so needs a draw.
    bool NextStepNeedsDraw() const { return steps_ >= kPersonas; }
    // Performs the next step; `draw` (0: the first slot wins, 1: the second) is read only by
    // the steps that decide a match. Returns the log lines the step writes.
    std::vector<std::string> AddPlayer(int draw);

    const Match& At(int match) const { return matches_[static_cast<size_t>(match)]; }
    int Steps() const { return steps_; }
    int Winner() const { return winner_; }  // the persona in the winner area, 0 before

  private:
    void Advance(int from, int to, bool intoFirst, int draw);

    std::array<Match, kMatches> matches_;
    int steps_ = 0;
    int winner_ = 0;
};

// The text the tournament number label may show for a reply: only a 2xx reply whose body is
// valid UTF-8 of 1 to 32 characters once blanks around it are trimmed; nullopt otherwise.
std::optional<std::string> TournamentNumberText(bool ok2xx, std::string_view body);

}  // namespace korvallo::tournament
