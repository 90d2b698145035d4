#include "ludo/match/saved_match.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/bet_ledger.h"
#include "core/store_keys.h"
#include "ludo/match/setup_values.h"
#include "ludo/rules/state_text_rules.h"
#include "platform/app.h"
#include "platform/settings_store.h"
#include "services/ads_manager.h"

namespace korvallo {

namespace {

constexpr int kVersion = 1;

template <typename T>
bool Read(const nlohmann::json& j, const char* key, T& out) {
    const auto it = j.find(key);
    if (it == j.end()) {
        return false;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) {
            return false;
        }
    } else if constexpr (std::is_same_v<T, int>) {
        if (!it->is_number_integer()) {
            return false;
        }
    } else {
        if (!it->is_string()) {
            return false;
        }
    }
    out = it->get<T>();
    return true;
}

// Four picture indexes, each colour once.
bool IsCornerMap(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 4) {
        return false;
    }
    std::array<bool, 4> seen{};
    for (const nlohmann::json& corner : j) {
        if (!corner.is_number_integer()) {
            return false;
        }
        const int index = corner.get<int>();
        if (index < 0 || index > 3 || seen[static_cast<size_t>(index)]) {
            return false;
        }
        seen[static_cast<size_t>(index)] = true;
    }
    return true;
}

// The steps are most of a record and only grow; the rules print them in letters, digits and
// spaces. Steps of only those are kept last in a record in progress, so it grows at its end.
bool PlainSteps(std::string_view steps) {
    return std::all_of(steps.begin(), steps.end(), [](char c) {
        return c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
    });
}

// Records are spelled as the JSON library spells an object of their fields (keys in order, no
// spaces), which is what every kept record holds, without building that object: building it
// cost far more than the writing. A text that needs escaping is escaped by the library.
class RecordWriter {
  public:
    explicit RecordWriter(std::string& out) : out_(out) { out_ += '{'; }
    void Add(std::string_view key, int value) { Key(key) += std::to_string(value); }
    void Add(std::string_view key, bool value) { Key(key) += value ? "true" : "false"; }
    void Add(std::string_view key, std::string_view text) {
        Key(key);
        const bool asItIs = std::all_of(text.begin(), text.end(), [](char c) {
            return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\';
        });
        if (asItIs) {
            out_ += '"';
            out_ += text;
            out_ += '"';
        } else {
            out_ += nlohmann::json(std::string(text)).dump();
        }
    }
    void Add(std::string_view key, const std::array<int, 4>& values) {
        Key(key) += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            out_ += i == 0 ? "" : ",";
            out_ += std::to_string(values[i]);
        }
        out_ += ']';
    }
    void End() { out_ += '}'; }

  private:
    std::string& Key(std::string_view key) {
        out_ += first_ ? "\"" : ",\"";
        first_ = false;
        out_ += key;
        out_ += "\":";
        return out_;
    }

    std::string& out_;
    bool first_ = true;
};

enum class StepsPlace { kInKeyOrder, kLast };

void AppendRecordJson(std::string& out, const SavedMatch& m, StepsPlace steps) {
    RecordWriter record(out);
    record.Add("autoplay", m.autoplay);
    record.Add("bet", m.bet);
    record.Add("colour", m.pinColour);
    record.Add("corners", m.corners);
    record.Add("isbot", m.isbot);
    record.Add("match", m.betMatch);
    record.Add("online", m.online);
    record.Add("opponent", m.opponent);
    record.Add("pawns", m.opponentPawns);
    record.Add("persona", m.persona);
    record.Add("quick", m.quick);
    record.Add("reroll", m.rerollCounter);
    record.Add("seed", m.seed);
    record.Add("sides", m.sides);
    record.Add("skin", m.opponentSkin);
    record.Add("start", m.start);
    if (steps == StepsPlace::kInKeyOrder) {
        record.Add("steps", m.steps);
    }
    record.Add("v", kVersion);
    if (steps == StepsPlace::kLast) {
        record.Add("steps", m.steps);
    }
    record.End();
}

}  // namespace

std::optional<SavedMatch> FromJson(const nlohmann::json& j);

std::string SavedMatchText(const SavedMatch& m) {
    std::string text;
    text.reserve(m.start.size() + m.steps.size() + 320);
    AppendRecordJson(text, m, PlainSteps(m.steps) ? StepsPlace::kLast : StepsPlace::kInKeyOrder);
    return text;
}

std::optional<SavedMatch> ParseSavedMatch(std::string_view text) {
    return FromJson(nlohmann::json::parse(text, nullptr, false));
}

std::optional<SavedMatch> FromJson(const nlohmann::json& j) {
    if (!j.is_object()) {
        return std::nullopt;
    }
    int version = 0;
    SavedMatch m;
    const bool ok =
        Read(j, "v", version) && version == kVersion && Read(j, "sides", m.sides) &&
        Read(j, "isbot", m.isbot) && Read(j, "online", m.online) && Read(j, "quick", m.quick) &&
        Read(j, "persona", m.persona) && Read(j, "bet", m.bet) && Read(j, "opponent", m.opponent) &&
        Read(j, "skin", m.opponentSkin) && Read(j, "pawns", m.opponentPawns) &&
        Read(j, "reroll", m.rerollCounter) && Read(j, "autoplay", m.autoplay) &&
        Read(j, "seed", m.seed) && Read(j, "start", m.start) && Read(j, "steps", m.steps);
    // A record saved before the bet ledger has no match number.
    if (j.contains("match") && !Read(j, "match", m.betMatch)) {
        return std::nullopt;
    }
    if (!ok || m.betMatch < 0 || m.sides < 2 || m.sides > 4 || m.bet < 0) {
        return std::nullopt;
    }
    // A record saved before the colours were kept, or one naming no colour, has the defaults.
    if (int colour = 0; Read(j, "colour", colour) && colour >= 0 && colour <= 3) {
        m.pinColour = colour;
    }
    if (const auto it = j.find("corners"); it != j.end() && IsCornerMap(*it)) {
        m.corners = it->get<std::array<int, 4>>();
    }
    return m;
}

std::optional<SavedMatch> ReadSavedMatch(const SettingsStore& store) {
    if (!store.HasKey(keys::kLudoMatchInProgress)) {
        return std::nullopt;
    }
    return ParseSavedMatch(store.GetString(keys::kLudoMatchInProgress));
}

void WriteSavedMatch(SettingsStore& store, const SavedMatch& match) {
    store.SetString(keys::kLudoMatchInProgress, SavedMatchText(match));
}

void ForgetSavedMatch(SettingsStore& store) {
    store.DeleteKey(keys::kLudoMatchInProgress);
}

int ResumableBetMatch(SettingsStore& store) {
    std::optional<SavedMatch> match = ReadSavedMatch(store);
    if (!match || !match->online) {
        return 0;
    }
    // Saved before the ledger, or beside a ledger that was damaged: the match goes on with a
    // new line. A number the ledger holds keeps its state (a paid one never pays again).
    if (match->betMatch == 0 || ReadBetLedger(store).Find(match->betMatch) == nullptr) {
        match->betMatch = AdoptBetMatch(store, BetGame::kLudo, match->bet);
        WriteSavedMatch(store, *match);
    }
    return match->betMatch;
}

namespace {
constexpr std::string_view kRecordEnd = "\"}";
}  // namespace

void SavedMatchWriter::SetHead(const SavedMatch& head) {
    if (!headWritten_ || head != head_) {
        head_ = head;
        headWritten_ = false;
    }
}

void SavedMatchWriter::Write(SettingsStore& store, const ludo::RulesState& start,
                             const ludo::StepLog& steps) {
    const bool sameLog = started_ && steps.Generation() == generation_;
    if (sameLog && headWritten_ && textSize_ != 0 && steps.Text().size() >= stepsWritten_ &&
        Append(store, steps.Text())) {
        return;
    }
    // The opening is read again with a new log only (comparing positions costs more than
    // the append), as a match changes its opening only when it starts its log again.
    if (!sameLog && (!started_ || start != start_)) {
        start_ = start;
        startText_ = ludo::Print(start);
        started_ = true;
    }
    SavedMatch whole = head_;
    whole.start = startText_;
    whole.steps = steps.Text();
    const std::string text = SavedMatchText(whole);
    store.SetString(keys::kLudoMatchInProgress, text);
    headWritten_ = true;
    generation_ = steps.Generation();
    stepsWritten_ = whole.steps.size();
    // Appending needs the steps last and as they are, which plain steps always are.
    const bool appendable =
        text.size() >= whole.steps.size() + kRecordEnd.size() && text.ends_with(kRecordEnd) &&
        std::string_view(text).substr(text.size() - kRecordEnd.size() - whole.steps.size(),
                                      whole.steps.size()) == whole.steps;
    textSize_ = appendable ? text.size() : 0;
}

bool SavedMatchWriter::Append(SettingsStore& store, const std::string& steps) {
    if (steps.size() == stepsWritten_) {
        return false;  // asked to write without a new step: written whole, whatever the store has
    }
    const std::string_view added = std::string_view(steps).substr(stepsWritten_);
    const bool appended = store.EditString(record_, [&](std::string& text) {
        // Anything else in the key (a forgotten or foreign record) is written whole instead.
        if (text.size() != textSize_ || !text.ends_with(kRecordEnd)) {
            return false;
        }
        text.insert(text.size() - kRecordEnd.size(), added);
        return true;
    });
    if (appended) {
        textSize_ += added.size();
        stepsWritten_ = steps.size();
    }
    return appended;
}

std::vector<SavedMatch> ReadReplays(const SettingsStore& store) {
    std::vector<SavedMatch> replays;
    if (!store.HasKey(keys::kLudoReplays)) {
        return replays;
    }
    const nlohmann::json list =
        nlohmann::json::parse(store.GetString(keys::kLudoReplays), nullptr, false);
    if (!list.is_array()) {
        return replays;
    }
    for (const nlohmann::json& entry : list) {
        if (auto match = FromJson(entry)) {
            replays.push_back(std::move(*match));
        }
        if (static_cast<int>(replays.size()) == kKeptReplays) {
            break;
        }
    }
    return replays;
}

void KeepReplay(SettingsStore& store, const SavedMatch& match) {
    std::string list = "[";
    AppendRecordJson(list, match, StepsPlace::kInKeyOrder);
    int kept = 1;
    for (const SavedMatch& older : ReadReplays(store)) {
        if (kept == kKeptReplays) {
            break;
        }
        list += ',';
        AppendRecordJson(list, older, StepsPlace::kInKeyOrder);
        ++kept;
    }
    list += ']';
    store.SetString(keys::kLudoReplays, list);
}

void PrepareReplay(App& app, const SavedMatch& match) {
    PrepareResume(app, match);
    app.Process().Get<LudoResumeRequest>().match.reset();
    app.Process().Get<LudoReplayRequest>().match = match;
}

void PrepareResume(App& app, const SavedMatch& match) {
    GameContext& context = EnsureAdsManager(app).Context();
    context.playercount = match.sides;
    context.isbot = match.isbot;
    context.isOnlinneMode = match.online;
    context.botSelectedNum = match.persona;
    context.betamount = match.bet;
    context.betMatch = match.betMatch;
    context.RewardGiven = false;
    context.GameFinished = false;
    if (match.online) {
        app.Store().SetInt(keys::kOnlinePlayerNum, match.opponent);
        app.Store().SetInt(keys::kBetAmount, match.bet);
    }
    app.Process().Get<OnlineModeSelection>().mode = match.quick ? Mode::Quick : Mode::Classic;
    // Dressed in the colours it was played in, whatever the panels chose since.
    app.Process().Get<OfflinePinSelecterValues>().PinColorVariable =
        static_cast<PinColor>(match.pinColour);
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = match.corners;
    app.Process().Get<ColorSelectPanelValues>() = {topLeft, topRight, bottomLeft, bottomRight};
    app.Process().Get<LudoResumeRequest>().match = match;
}

}  // namespace korvallo
