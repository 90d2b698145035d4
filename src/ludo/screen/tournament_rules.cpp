/*
 * Works out tournament amounts, runs the bracket and vets the fetched number text, all without
 * touching a widget or a clock. The bracket is driven by one counter, steps_: steps 0..7 seat the
 * personas, 8..13 move winners on through Advance, and from 14 on the final is decided. Randomness
 * comes in from the caller as a draw, so the same draws give the same bracket.
 */
#include "ludo/screen/tournament_rules.h"

namespace korvallo::tournament {

namespace {

constexpr std::array<Persona, kPersonas> kPersonaTable = {{
    {"mia", 2, 5, "Searching"},
    {"leo", 3, 7, "In progress"},
    {"sara", 4, 9, "Searching"},
    {"omar", 5, 10, "In progress"},
    {"nina", 6, 22, "Searching"},
    {"felix", 7, 40, "In progress"},
    {"zoe", 8, 27, "Searching"},
    {"tomas", 9, 29, "In progress"},
}};

constexpr size_t kMaxNumberCharacters = 32;

// Code points of valid UTF-8 without control characters (no overlong forms, surrogates or
// values past U+10FFFF), or nullopt.
std::optional<size_t> Utf8Length(std::string_view text) {
    size_t count = 0;
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        unsigned int value = 0;
        if (c < 0x20 || c == 0x7F) {
            // Control characters (a NUL, a line break inside) have no place on a label.
            return std::nullopt;
        } else if (c < 0x80) {
            value = c;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            // The lead byte's low bits start the value and each following byte adds six: C3 A9
            // gives 3, then 3 * 64 + 0x29 = 0xE9.
            value = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            value = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            value = c & 0x07u;
        } else {
            return std::nullopt;
        }
        // The last byte of the sequence sits at i + extra and must lie inside the text, or the
        // loop below would read past its end.
        if (extra > 0 && i + static_cast<size_t>(extra) >= text.size()) {
            return std::nullopt;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0u) != 0x80u) {
                return std::nullopt;
            }
            value = (value << 6) | (next & 0x3Fu);
        }
        // Only three- and four-byte forms need this check: two-byte overlong forms begin with C0
        // or C1, which the lead byte test already refuses.
        if ((extra == 2 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) ||
            (extra == 3 && (value < 0x10000 || value > 0x10FFFF))) {
            return std::nullopt;
        }
        i += static_cast<size_t>(extra) + 1;
        ++count;
    }
    return count;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

}  // namespace

// Dividing first keeps the prize exactly six times the fee, so the fee can be had back from the
// prize alone: 1001 gives 125 * 6 = 750, and 750 / 6 = 125.
int PrizeFor(int totalPrize) {
    return totalPrize / 8 * 6;
}

int EntryFeeFor(int totalPrize) {
    return totalPrize / 8;
}

std::pair<int, int> PlayersRange(int minPlayers, int maxPlayers) {
    if (maxPlayers <= minPlayers) {
        // The upper bound is exclusive, so this range holds minPlayers and nothing else.
        return {minPlayers, minPlayers + 1};
    }
    return {minPlayers, maxPlayers};
}

const std::array<Persona, kPersonas>& Personas() {
    return kPersonaTable;
}

const char* StatusText(State state) {
    switch (state) {
        case State::Searching:
            return "Searching";
        case State::InProgress:
            return "In Progress";
        case State::Waiting:
            return "Waiting";
    }
    return "Waiting";
}

Bracket::Bracket() {
    for (int m = 0; m < kMatches; ++m) {
        Match& match = matches_[static_cast<size_t>(m)];
        match.IsQuarterfinal = m < 4;
        match.state = match.IsQuarterfinal ? State::Searching : State::Waiting;
        match.status = StatusText(match.state);
    }
}

// Does one step, chosen by steps_ alone. Seating must be over before a match is decided, since
// Advance copies whatever persona the source slot holds.
std::vector<std::string> Bracket::AddPlayer(int draw) {
    std::vector<std::string> log;
    if (steps_ < kPersonas) {
        const int persona = steps_ + 1;
        // Two seats per match, first slot first: at step 5 persona 6 takes the second slot of
        // match 2.
        Match& match = matches_[static_cast<size_t>(steps_ / 2)];
        Slot& slot = steps_ % 2 == 0 ? match.first : match.second;
        slot.persona = persona;
        match.status = kPersonaTable[static_cast<size_t>(steps_)].seatedStatus;
        // The second seat completes the pair and ends the search; the first leaves the state
        // alone.
        if (steps_ % 2 == 1 && match.state == State::Searching) {
            match.state = State::InProgress;
        }
        ++steps_;
        if (steps_ == kPersonas) {
            log.emplace_back("All Full ");
        }
        return log;
    }
    const int decider = steps_ - kPersonas;  // 0..5 the semi-final and final seats, then 6+
    if (decider < 6) {
        // Quarter-finals 0..3 feed the four semi-final seats; semi-finals 4 and 5 the final.
        const int from = decider;
        // Match numbers run in deciding order, so decider is also the source match. Decider 3
        // sends its winner to match 4 + 3 / 2 = 5, second slot; 4 and 5 fill the final's first and
        // second slots.
        const int to = decider < 4 ? 4 + decider / 2 : kFinal;
        Advance(from, to, decider % 2 == 0, draw);
        if (decider >= 4) {
            log.push_back("Case " + std::to_string(decider - 4) + " of " +
                          std::to_string(draw == 0 ? 0 : 1));
        }
        ++steps_;
        return log;
    }
    // The final is decided again on every later step; the winner area follows the draw.
    Match& final = matches_[kFinal];
    Slot& winner = draw == 0 ? final.first : final.second;
    winner.won = true;
    winner_ = winner.persona;
    final.status = "Finished";
    ++steps_;
    return log;
}

// Copies the winner's persona into the next match and marks the win on the source slot only, so
// the new slot starts with won unset. Sources are decided in order, so the target's first slot is
// already filled when the second arrives and sets it in progress.
void Bracket::Advance(int from, int to, bool intoFirst, int draw) {
    Match& source = matches_[static_cast<size_t>(from)];
    Match& target = matches_[static_cast<size_t>(to)];
    Slot& winner = draw == 0 ? source.first : source.second;
    (intoFirst ? target.first : target.second).persona = winner.persona;
    target.state = intoFirst ? State::Waiting : State::InProgress;
    target.status = StatusText(target.state);
    winner.won = true;
    source.status = "Finished";
}

std::optional<std::string> TournamentNumberText(bool ok2xx, std::string_view body) {
    if (!ok2xx) {
        return std::nullopt;
    }
    // Trimming has to come before the UTF-8 check, which refuses line breaks: a body of "42" and a
    // newline passes as "42".
    size_t begin = 0;
    size_t end = body.size();
    while (begin < end && IsBlank(body[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(body[end - 1])) {
        --end;
    }
    const std::string_view trimmed = body.substr(begin, end - begin);
    const std::optional<size_t> length = Utf8Length(trimmed);
    // The length counts code points, not bytes, so 32 two-byte letters still fit. A body of blanks
    // alone trims to length 0 and is refused.
    if (!length || *length == 0 || *length > kMaxNumberCharacters) {
        return std::nullopt;
    }
    return std::string(trimmed);
}

}  // namespace korvallo::tournament
