/*
 * Turns a rules state into one line of key=value fields and back. Parse first gathers the fields
 * into Fields in whatever order they come, then builds the state, because seat lists cannot be
 * judged before the number of sides is known. Square lists are not written out: Parse rebuilds
 * them from the pawns' progress, and stack fields restore arrival order where it differs from pawn
 * order. The finished state must pass CheckInvariants or Parse returns nullopt. The stamp is not
 * part of the text, so a parsed state starts with the default one.
 */
#include "ludo/rules/state_text_rules.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "ludo/rules/turn_order.h"

namespace korvallo::ludo {
namespace {

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one, so the result is
// never empty. The parts are views into `text` and last no longer than its characters do.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end == std::string_view::npos ? end : end - begin));
        if (end == std::string_view::npos) {
            return parts;
        }
        begin = end + 1;
    }
}

// Digits only, no sign, no leading or trailing rubbish.
std::optional<int> ParseNumber(std::string_view text, int min, int max) {
    // Nine digits at most reach 999999999, which fits a 32-bit int.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit, so "12x" is caught only by comparing `end`. It also
    // accepts a minus sign, and "-0" would pass the range test without the explicit check. Leading
    // zeros are allowed.
    if (error != std::errc{} || end != text.data() + text.size() || text[0] == '-' ||
        text[0] == '+' || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> SeatOfTagText(std::string_view text) {
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        // Searching through TagText keeps the parser on the same names that Print writes.
        if (TagText(TagOfSeat(seat)) == text) {
            return seat;
        }
    }
    return std::nullopt;
}

// A pawn on the board is its bare index, such as "12". In the yard it is "y", or "y12" if it was
// captured at index 12 and still keeps that index.
std::string PawnToken(const PawnState& pawn) {
    if (!pawn.ishome) {
        return std::to_string(pawn.TotalStepsCount);
    }
    std::string token = "y";
    if (pawn.TotalStepsCount != 0) {
        token.append(std::to_string(pawn.TotalStepsCount));
    }
    return token;
}

bool ParsePawn(std::string_view token, PawnState& pawn) {
    if (!token.empty() && token[0] == 'y') {
        pawn.ishome = true;
        pawn.Winner = false;
        if (token.size() == 1) {
            pawn.TotalStepsCount = 0;
            return true;
        }
        // Captures happen only on the ring, so a yard pawn keeps a ring index.
        const auto steps = ParseNumber(token.substr(1), 0, kLastRingIndex);
        // On failure the pawn is left half written, which is harmless because Parse then discards
        // the whole state.
        pawn.TotalStepsCount = steps.value_or(0);
        return steps.has_value();
    }
    const auto steps = ParseNumber(token, 0, kHomeIndex);
    if (!steps) {
        return false;
    }
    pawn.ishome = false;
    pawn.TotalStepsCount = *steps;
    // The text carries no Winner flag; it follows from the index, so "56" means a pawn that is
    // home.
    pawn.Winner = *steps == kHomeIndex;
    return true;
}

// "seat.position", as a PawnIndexNum.
std::optional<int> ParsePawnName(std::string_view text) {
    const auto parts = Split(text, '.');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const auto seat = ParseNumber(parts[0], 1, kSeatCount);
    const auto position = ParseNumber(parts[1], 0, kPawnsPerSeat - 1);
    if (!seat || !position) {
        return std::nullopt;
    }
    return PawnIndexNum(*seat, *position);
}

std::string PawnName(int pawn) {
    return std::to_string(SeatOfPawn(pawn)) + "." + std::to_string(PositionOfPawn(pawn));
}

// Puts the listed pawns first on their common square, in the listed order.
bool ApplyStack(RulesState& state, std::string_view list) {
    std::vector<int> order;
    for (std::string_view name : Split(list, ',')) {
        const auto pawn = ParsePawnName(name);
        // Repeats must be refused: on a square with two pawns, "1.0,1.0" would satisfy the count
        // test below and drop the other pawn.
        if (!pawn || std::find(order.begin(), order.end(), *pawn) != order.end()) {
            return false;
        }
        order.push_back(*pawn);
    }
    // order[0] exists because Split returns at least one part and a bad name has already returned
    // false.
    const int square = SquareOfPawn(state, order[0]);
    if (square == kNoSquare || order.size() < 2 ||
        static_cast<int>(order.size()) != state.squares[square].pawnsOnIt) {
        return false;
    }
    // Distinct pawns, all on this square and as many as it holds, must be its complete list. All
    // tests finish before the first removal, so a refused stack leaves the state unchanged.
    for (int pawn : order) {
        if (SquareOfPawn(state, pawn) != square) {
            return false;
        }
    }
    for (int pawn : order) {
        UnregisterFromSquare(state, square, pawn);
    }
    for (int pawn : order) {
        RegisterOnSquare(state, square, pawn);
    }
    return true;
}

// Empty optionals mean the field was absent, which lets Parse apply defaults and ReadField notice
// repeats. Stacks are a list because several squares may each need one. The views point into the
// text given to Parse.
struct Fields {
    std::optional<int> sides;
    std::optional<int> turn;
    std::optional<RuleMode> mode;
    std::optional<std::pair<int, int>> sixes;
    std::optional<int> winner;
    std::array<std::optional<std::string_view>, kSeatCount> seats;
    std::vector<std::string_view> stacks;
};

bool ReadField(Fields& fields, std::string_view key, std::string_view value) {
    // Fails on a bad value and on a second appearance, so "turn=1 turn=1" is rejected even though
    // both agree.
    const auto once = [](auto& slot, auto parsed) {
        if (slot.has_value() || !parsed.has_value()) {
            return false;
        }
        slot = parsed;
        return true;
    };
    if (key == "sides") {
        return once(fields.sides, ParseNumber(value, 2, 4));
    }
    if (key == "turn") {
        return once(fields.turn, ParseNumber(value, 1, kSeatCount));
    }
    if (key == "winner") {
        return once(fields.winner, ParseNumber(value, 0, kSeatCount));
    }
    if (key == "mode") {
        std::optional<RuleMode> mode;
        if (value == "classic") {
            mode = RuleMode::kClassic;
        } else if (value == "quick") {
            mode = RuleMode::kQuick;
        }
        return once(fields.mode, mode);
    }
    if (key == "sixes") {
        const auto parts = Split(value, ',');
        if (parts.size() != 2) {
            return false;
        }
        const auto mine = ParseNumber(parts[0], 0, 2);
        const auto others = ParseNumber(parts[1], 0, 2);
        std::optional<std::pair<int, int>> sixes;
        if (mine && others) {
            sixes = std::pair(*mine, *others);
        }
        return once(fields.sixes, sixes);
    }
    if (key == "stack") {
        fields.stacks.push_back(value);
        return true;
    }
    if (const auto seat = SeatOfTagText(key)) {
        // The pawn list is stored unparsed and the wrapped value is always present, so only a
        // repeated seat can fail here.
        return once(fields.seats[*seat - 1], std::optional(value));
    }
    return false;
}

}  // namespace

std::string Print(const RulesState& state) {
    std::string text = "sides=" + std::to_string(state.TotalPlayers) +
                       " turn=" + std::to_string(state.PlayerTurnNum) +
                       " mode=" + (state.mode == RuleMode::kQuick ? "quick" : "classic") +
                       " sixes=" + std::to_string(state.MytempSixes) + "," +
                       std::to_string(state.OthertempSixes);
    if (state.winner != 0) {
        text += " winner=" + std::to_string(state.winner);
    }
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        if (!SeatInUse(state.TotalPlayers, seat)) {
            continue;
        }
        text += " ";
        text += TagText(TagOfSeat(seat));
        for (int position = 0; position < kPawnsPerSeat; ++position) {
            text += position == 0 ? "=" : ",";
            text += PawnToken(state.Pawn(seat, position));
        }
    }
    for (const SquareState& place : state.squares) {
        const auto begin = place.PawnIndexes.begin();
        // Parse registers pawns in rising number order, so a sorted square comes back correctly by
        // itself. Pawns that arrived as 4, 1 need a stack field; 1, 4 do not.
        if (place.pawnsOnIt < 2 || std::is_sorted(begin, begin + place.pawnsOnIt)) {
            continue;
        }
        text += " stack=";
        for (int entry = 0; entry < place.pawnsOnIt; ++entry) {
            if (entry != 0) {
                text += ',';
            }
            text.append(PawnName(place.PawnIndexes[entry]));
        }
    }
    return text;
}

std::optional<RulesState> Parse(std::string_view text) {
    Fields fields;
    for (std::string_view token : Split(text, ' ')) {
        // Skipping empty tokens permits repeated, leading and trailing spaces.
        if (token.empty()) {
            continue;
        }
        const std::size_t equals = token.find('=');
        if (equals == std::string_view::npos ||
            !ReadField(fields, token.substr(0, equals), token.substr(equals + 1))) {
            return std::nullopt;
        }
    }
    // sides is the only required field. The others fall back to seat 1 on turn, classic mode, zero
    // counters and no winner.
    if (!fields.sides) {
        return std::nullopt;
    }

    RulesState state;
    state.TotalPlayers = *fields.sides;
    state.PlayerTurnNum = fields.turn.value_or(1);
    state.mode = fields.mode.value_or(RuleMode::kClassic);
    state.MytempSixes = fields.sixes ? fields.sixes->first : 0;
    state.OthertempSixes = fields.sixes ? fields.sixes->second : 0;
    state.winner = fields.winner.value_or(0);
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        const auto& list = fields.seats[seat - 1];
        // A seat in use that is not mentioned keeps its four pawns in the yard at index 0.
        if (!list) {
            continue;
        }
        if (!SeatInUse(state.TotalPlayers, seat)) {
            return std::nullopt;
        }
        const auto tokens = Split(*list, ',');
        if (tokens.size() != kPawnsPerSeat) {
            return std::nullopt;
        }
        for (int position = 0; position < kPawnsPerSeat; ++position) {
            if (!ParsePawn(tokens[position], state.Pawn(seat, position))) {
                return std::nullopt;
            }
        }
    }
    // Registration has to come before the stacks, since ApplyStack only reorders pawns already
    // listed on a square.
    for (int pawn = 0; pawn < kPawnCount; ++pawn) {
        const int square = SquareOfPawn(state, pawn);
        if (square != kNoSquare) {
            RegisterOnSquare(state, square, pawn);
        }
    }
    for (std::string_view stack : fields.stacks) {
        if (!ApplyStack(state, stack)) {
            return std::nullopt;
        }
    }
    // Catches contradictions between fields that are valid one by one, such as a seat with all
    // pawns on 56 and no winner given.
    if (!CheckInvariants(state).empty()) {
        return std::nullopt;
    }
    return state;
}

}  // namespace korvallo::ludo
