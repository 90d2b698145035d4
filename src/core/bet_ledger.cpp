/*
 * Keeps a history of staked matches as text in the settings store and moves the coins that go with
 * it. The functions that take a store read the whole text afresh, and those that change it save it
 * through Write, so nothing is cached between calls. StakeBetMatch opens an entry as searching,
 * BeginBetMatch turns it to playing, and PayBetMatch or ForfeitBetMatch settles it;
 * SettleBetMatchesAtStart deals with entries an earlier run left open. Id 0 stands for no match.
 */
#include "core/bet_ledger.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_set>

#include "core/counters.h"
#include "core/open_bet.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/settings_store.h"

namespace korvallo {

namespace {

// One line a match: "<number> <game> <stake> <state> <returned>", oldest first.
constexpr std::array<std::string_view, 2> kGameWords = {"ludo", "snakes"};
// Each word stands at the index of its enum value: PrintBetLedger indexes with the value and
// FromWord casts the index back, so words and enum must keep one order. Changing a word makes
// saved lines that hold it unreadable.
constexpr std::array<std::string_view, 5> kStateWords = {"searching", "playing", "paid", "refunded",
                                                         "lost"};

template <typename Enum, size_t N>
std::optional<Enum> FromWord(const std::array<std::string_view, N>& words, std::string_view word) {
    for (size_t i = 0; i < N; ++i) {
        if (words[i] == word) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

// from_chars stops at the first character that is no digit, so "12x" is refused by the end check,
// and a number too big for int by the error check.
std::optional<int> Count(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Splits at every single space: two in a row give an empty word, which brings a five-word line to
// six and has ParseBetLedger refuse it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

void Write(SettingsStore& store, BetLedger& ledger) {
    // The oldest settled matches go first; an open one stays however old it is.
    while (ledger.entries.size() > kKeptBetMatches) {
        auto settled = std::find_if(ledger.entries.begin(), ledger.entries.end(),
                                    [](const BetEntry& e) { return !IsOpen(e.state); });
        ledger.entries.erase(settled != ledger.entries.end() ? settled : ledger.entries.begin());
    }
    store.SetString(keys::kBetLedger, PrintBetLedger(ledger));
}

// Marks earlier open entries of the same game lost before adding the new one, so a game has at
// most one open entry afterwards.
int Open(SettingsStore& store, BetGame game, int stake, BetState state) {
    BetLedger ledger = ReadBetLedger(store);
    for (BetEntry& entry : ledger.entries) {
        if (entry.game == game && IsOpen(entry.state)) {
            entry.state = BetState::kLost;
        }
    }
    // A damaged or rewound counter must not hand out a number the ledger still holds.
    const int id = std::max(ReadCount(store, keys::kBetLedgerNext, 1), ledger.NextId());
    ledger.entries.push_back({id, game, stake, state, 0});
    Write(store, ledger);
    // With a counter of 3 and an entry 7 in the ledger, the new id is 8 and the counter becomes 9.
    // The counter can also be ahead, since trimming drops old entries whose ids must not come
    // back.
    store.SetInt(keys::kBetLedgerNext, SaturatingCount(static_cast<long long>(id) + 1));
    return id;
}

}  // namespace

// Returns a pointer into entries, so adding or erasing an entry can leave it dangling.
BetEntry* BetLedger::Find(int id) {
    for (BetEntry& entry : entries) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

const BetEntry* BetLedger::Find(int id) const {
    return const_cast<BetLedger*>(this)->Find(id);
}

const BetEntry* BetLedger::Newest(BetGame game, BetState state) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->game == game && it->state == state) {
            return &*it;
        }
    }
    return nullptr;
}

// An open stake counts as gone until it is settled: a stake of 100 paid 180, one of 50 lost and
// one of 100 still open give 80 - 50 - 100 = -70.
long long BetLedger::Net() const {
    long long net = 0;
    for (const BetEntry& entry : entries) {
        net += static_cast<long long>(entry.returned) - entry.stake;
    }
    return net;
}

int BetLedger::NextId() const {
    int highest = 0;
    for (const BetEntry& entry : entries) {
        highest = std::max(highest, entry.id);
    }
    return SaturatingCount(static_cast<long long>(highest) + 1);
}

std::string PrintBetLedger(const BetLedger& ledger) {
    std::string text;
    for (const BetEntry& e : ledger.entries) {
        text += std::to_string(e.id);
        text += ' ';
        text += kGameWords[static_cast<size_t>(e.game)];
        text += ' ';
        text += std::to_string(e.stake);
        text += ' ';
        text += kStateWords[static_cast<size_t>(e.state)];
        text += ' ';
        text += std::to_string(e.returned);
        text += '\n';
    }
    return text;
}

// All or nothing: one bad line, a repeated id or an id of 0 refuses the whole text, while text
// without any line gives an empty ledger.
std::optional<BetLedger> ParseBetLedger(std::string_view text) {
    BetLedger ledger;
    std::unordered_set<int> seen;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::vector<std::string_view> words = Words(text.substr(at, end - at));
        at = end + 1;
        if (words.size() != 5) {
            return std::nullopt;
        }
        const auto id = Count(words[0]);
        const auto game = FromWord<BetGame>(kGameWords, words[1]);
        const auto stake = Count(words[2]);
        const auto state = FromWord<BetState>(kStateWords, words[3]);
        const auto returned = Count(words[4]);
        if (!id || *id == 0 || !game || !stake || !state || !returned || !seen.insert(*id).second) {
            return std::nullopt;
        }
        ledger.entries.push_back({*id, *game, *stake, *state, *returned});
    }
    return ledger;
}

bool SettleBetEntry(BetLedger& ledger, int id, BetState to, int returned) {
    BetEntry* entry = ledger.Find(id);
    if (entry == nullptr || returned < 0) {
        return false;
    }
    // Paid needs a playing entry, refunded a searching one and lost an open one, so a paid entry
    // cannot be paid again.
    const bool allowed = (to == BetState::kPaid && entry->state == BetState::kPlaying) ||
                         (to == BetState::kRefunded && entry->state == BetState::kSearching) ||
                         (to == BetState::kLost && IsOpen(entry->state));
    if (!allowed) {
        return false;
    }
    entry->state = to;
    entry->returned = returned;
    return true;
}

bool BeginBetEntry(BetLedger& ledger, int id) {
    BetEntry* entry = ledger.Find(id);
    if (entry == nullptr || entry->state != BetState::kSearching) {
        return false;
    }
    entry->state = BetState::kPlaying;
    return true;
}

// Unreadable text counts as an empty ledger; Open still goes on from the counter, which is stored
// under its own key.
BetLedger ReadBetLedger(const SettingsStore& store) {
    return ParseBetLedger(store.GetString(keys::kBetLedger)).value_or(BetLedger{});
}

int StakeBetMatch(SettingsStore& store, BetGame game, int stake) {
    // The coins must leave the wallet before anything is recorded; a refused stake returns 0 and
    // leaves no entry.
    if (stake <= 0 || !SpendCoins(store, stake)) {
        return 0;
    }
    RecordOpenBet(store, stake);
    return Open(store, game, stake, BetState::kSearching);
}

int AdoptBetMatch(SettingsStore& store, BetGame game, int /*stake*/) {
    return Open(store, game, 0, BetState::kPlaying);
}

int BeginBetMatch(SettingsStore& store, BetGame game) {
    CloseOpenBet(store);
    BetLedger ledger = ReadBetLedger(store);
    const BetEntry* searching = ledger.Newest(game, BetState::kSearching);
    if (searching == nullptr) {
        return 0;
    }
    // Copied out because Write may erase entries and shift what searching points to.
    const int id = searching->id;
    BeginBetEntry(ledger, id);
    Write(store, ledger);
    return id;
}

int BetMatchIn(const SettingsStore& store, BetGame game, BetState state) {
    const BetLedger ledger = ReadBetLedger(store);
    const BetEntry* entry = ledger.Newest(game, state);
    return entry != nullptr ? entry->id : 0;
}

bool PayBetMatch(SettingsStore& store, int id, int coins, int lifetime) {
    BetLedger ledger = ReadBetLedger(store);
    const BetEntry* entry = ledger.Find(id);
    // Checked before EarnCoins, since a refusal by SettleBetEntry would come after the coins were
    // paid; a second call for the same id pays nothing.
    if (entry == nullptr || entry->state != BetState::kPlaying) {
        return false;
    }
    // What reached the balance, so the ledger adds up to the wallet even at the cap.
    const int before = Coins(store);
    EarnCoins(store, coins, lifetime);
    SettleBetEntry(ledger, id, BetState::kPaid, Coins(store) - before);
    Write(store, ledger);
    return true;
}

void ForfeitBetMatch(SettingsStore& store, int id) {
    BetLedger ledger = ReadBetLedger(store);
    if (SettleBetEntry(ledger, id, BetState::kLost, 0)) {
        Write(store, ledger);
    }
}

// resumable is the id of the Ludo match that can go on, or 0. With 7, a playing Ludo entry 7 stays
// open, a playing snakes entry 8 is lost and a searching entry 9 is refunded.
int SettleBetMatchesAtStart(SettingsStore& store, int resumable) {
    BetLedger ledger = ReadBetLedger(store);
    int refunded = 0;
    bool changed = false;
    for (BetEntry& entry : ledger.entries) {
        // A Ludo match keeps its record from the opening position on: one begun without any
        // record was cut off as it loaded, before the player saw a roll, and is given back.
        const bool unseenLudo =
            entry.state == BetState::kPlaying && entry.game == BetGame::kLudo && resumable == 0;
        if (entry.state == BetState::kSearching || unseenLudo) {
            // The stake comes back to the balance only; it was never earned.
            const int before = Coins(store);
            AddCoins(store, entry.stake);
            entry.returned = Coins(store) - before;
            // Set directly, because SettleBetEntry refuses to refund a playing entry, which the
            // unseen Ludo match is.
            entry.state = BetState::kRefunded;
            refunded = SaturatingCount(static_cast<long long>(refunded) + entry.returned);
            changed = true;
        } else if (entry.state == BetState::kPlaying &&
                   !(entry.game == BetGame::kLudo && entry.id == resumable)) {
            entry.state = BetState::kLost;
            changed = true;
        }
    }
    if (changed) {
        Write(store, ledger);
    }
    return refunded;
}

}  // namespace korvallo
