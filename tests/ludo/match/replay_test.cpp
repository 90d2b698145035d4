// Replays: a finished match is kept with its seed and steps, and playing it back on the match
// screen ends in the same finish, paying and counting nothing.
#include <nlohmann/json.hpp>

#include "core/store_keys.h"
#include "ludo/match/saved_match.h"
#include "ludo/match/setup_values.h"
#include "ludo/rules/state_text_rules.h"
#include "match_fixture.h"
#include "platform/widgets/text.h"

namespace korvallo {
namespace {

using testing::Kind;
using testing::Match;

struct MatchCase {
    const char* what;
    Kind kind;
    int sides;
};

class ReplayMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ReplayMatch, EndsInTheSameFinishAsTheMatchAndPaysNothing) {
    const MatchCase& c = GetParam();
    Match played(c.kind, c.sides, 21, 500, testing::FastAutoplay);
    for (int i = 0; i < 20000 && played.game->State().winner == 0; ++i) {
        played.app.RunFor(0.5);
    }
    played.app.RunFor(3.0);
    ASSERT_NE(played.game->State().winner, 0);
    const std::vector<SavedMatch> kept = ReadReplays(played.app.Store());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].seed, played.game->DiceSeed());

    Match replay(Kind::kPassAndPlay, 2, 99, 0);
    replay.app.Store().SetInt(keys::kCoins, 1234);
    PrepareReplay(replay.app, kept[0]);
    replay.app.Scenes().Load("GameOffline");
    replay.app.RunFrame();
    replay.game =
        replay.app.Scenes().ActiveRoot()->GetComponentInChildren<OfflineGameController>(true);
    ASSERT_TRUE(replay.game->Replaying());
    for (int i = 0; i < 20000 && !replay.game->ReplayFinished(); ++i) {
        replay.app.RunFor(0.5);
    }
    ASSERT_TRUE(replay.game->ReplayFinished());
    EXPECT_EQ(ludo::Print(replay.game->State()), ludo::Print(played.game->State()));
    EXPECT_EQ(replay.game->DrawnRolls(), played.game->DrawnRolls());
    EXPECT_TRUE(replay.game->Views().finishOffline.panel->ActiveSelf());
    EXPECT_EQ(replay.game->Views().finishOffline.status->GetText(), "Replay Over");
    // The faces the match's own finish showed, on whichever panel it used.
    auto faces = [](const FinishView& panel) {
        return panel.winnerName->GetText() + " " + panel.winnerImage->Sprite() + " / " +
               panel.loserName->GetText() + " " + panel.loserImage->Sprite();
    };
    const MatchViews& shown = played.game->Views();
    EXPECT_EQ(faces(replay.game->Views().finishOffline),
              faces(c.kind == Kind::kRemote ? shown.finishOnline : shown.finishOffline));
    // Nothing paid, counted, saved or kept again.
    EXPECT_EQ(replay.Store("Coins"), 1234);
    EXPECT_EQ(replay.app.Store().GetInt(keys::kDiceFacesMine[0], 0) +
                  replay.app.Store().GetInt(keys::kDiceFacesOthers[0], 0),
              0);
    EXPECT_FALSE(replay.app.Store().HasKey(keys::kLudoMatchInProgress));
    EXPECT_TRUE(ReadReplays(replay.app.Store()).empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReplayMatch,
                         ::testing::Values(MatchCase{"Computer", Kind::kComputer, 2},
                                           MatchCase{"Remote", Kind::kRemote, 2},
                                           MatchCase{"FourOnOneDevice", Kind::kPassAndPlay, 4}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ReplayTest, TheLastTwentyMatchesAreKeptNewestFirst) {
    App app;
    for (int n = 1; n <= 25; ++n) {
        SavedMatch match;
        match.seed = "0123456789abcdef0123456789abcdef";
        match.start = "sides=2";
        match.steps = "t" + std::to_string(n);
        KeepReplay(app.Store(), match);
    }
    const std::vector<SavedMatch> kept = ReadReplays(app.Store());
    ASSERT_EQ(kept.size(), 20u);
    EXPECT_EQ(kept.front().steps, "t25");
    EXPECT_EQ(kept.back().steps, "t6");
    // A damaged list gives no replays rather than a crash.
    app.Store().SetString(keys::kLudoReplays, "[{\"v\":1},");
    EXPECT_TRUE(ReadReplays(app.Store()).empty());
}

// A record as the JSON writer spells an object of its fields, keys in order: what earlier
// versions kept, and what a saved game holds.
nlohmann::json Spelled(const SavedMatch& m) {
    return nlohmann::json{
        {"v", 1},
        {"sides", m.sides},
        {"isbot", m.isbot},
        {"online", m.online},
        {"quick", m.quick},
        {"persona", m.persona},
        {"bet", m.bet},
        {"match", m.betMatch},
        {"opponent", m.opponent},
        {"skin", m.opponentSkin},
        {"pawns", m.opponentPawns},
        {"reroll", m.rerollCounter},
        {"autoplay", m.autoplay},
        {"seed", m.seed},
        {"start", m.start},
        {"steps", m.steps},
        {"colour", m.pinColour},
        {"corners", m.corners},
    };
}

struct RecordCase {
    const char* steps;
    const char* start;
    int reroll;
    bool stepsLast;  // the record in progress keeps the rules' own steps last, to grow there
};

const RecordCase kRecordCases[] = {
    {"t1 d6 m2 p", "sides=2", -3, true},         {"", "sides=4 turn=1", 0, true},
    {"t1\"}", "sides=2 \"quoted\" {", 5, false}, {"a\\b\n\u00e9\x01\x7f", "{", -12, false},
    {"T2 d3 m1", "\t\u00e9", 7, false},
};

SavedMatch RecordOf(const RecordCase& row) {
    SavedMatch match;
    match.seed = "0123456789abcdef0123456789abcdef";
    match.start = row.start;
    match.steps = row.steps;
    match.rerollCounter = row.reroll;
    match.bet = 250;
    match.betMatch = 3;
    match.autoplay = true;
    match.corners = {3, 0, 2, 1};
    return match;
}

TEST(ReplayTest, RecordsAreKeptInTheSpellingEarlierVersionsWrote) {
    // Byte for byte: a list or record an earlier version kept and one kept now are the same
    // text, whatever the texts hold.
    App app;
    nlohmann::json list = nlohmann::json::array();
    for (const RecordCase& row : kRecordCases) {
        SCOPED_TRACE(row.steps);
        const SavedMatch match = RecordOf(row);
        KeepReplay(app.Store(), match);
        list.insert(list.begin(), Spelled(match));
        EXPECT_EQ(app.Store().GetString(keys::kLudoReplays), list.dump());

        std::string inProgress = Spelled(match).dump();
        if (row.stepsLast) {
            nlohmann::json head = Spelled(match);
            head.erase("steps");
            inProgress = head.dump();
            inProgress.pop_back();
            inProgress += ",\"steps\":\"" + match.steps + "\"}";
        }
        EXPECT_EQ(SavedMatchText(match), inProgress);
    }
}

}  // namespace
}  // namespace korvallo
