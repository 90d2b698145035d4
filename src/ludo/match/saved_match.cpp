#include "ludo/match/saved_match.h"

#include <nlohmann/json.hpp>

#include "core/store_keys.h"
#include "ludo/match/setup_values.h"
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

}  // namespace

std::string SavedMatchText(const SavedMatch& m) {
    const nlohmann::json j = {
        {"v", kVersion},
        {"sides", m.sides},
        {"isbot", m.isbot},
        {"online", m.online},
        {"quick", m.quick},
        {"persona", m.persona},
        {"bet", m.bet},
        {"opponent", m.opponent},
        {"skin", m.opponentSkin},
        {"pawns", m.opponentPawns},
        {"reroll", m.rerollCounter},
        {"autoplay", m.autoplay},
        {"seed", m.seed},
        {"start", m.start},
        {"steps", m.steps},
    };
    return j.dump();
}

std::optional<SavedMatch> ParseSavedMatch(std::string_view text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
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
    if (!ok || m.sides < 2 || m.sides > 4 || m.bet < 0) {
        return std::nullopt;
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

void PrepareResume(App& app, const SavedMatch& match) {
    GameContext& context = EnsureAdsManager(app).Context();
    context.playercount = match.sides;
    context.isbot = match.isbot;
    context.isOnlinneMode = match.online;
    context.botSelectedNum = match.persona;
    context.betamount = match.bet;
    context.RewardGiven = false;
    context.GameFinished = false;
    if (match.online) {
        app.Store().SetInt(keys::kOnlinePlayerNum, match.opponent);
        app.Store().SetInt(keys::kBetAmount, match.bet);
    }
    app.Process().Get<OnlineModeSelection>().mode = match.quick ? Mode::Quick : Mode::Classic;
    app.Process().Get<LudoResumeRequest>().match = match;
}

}  // namespace korvallo
