// A match cut off by a kill goes on where it was: the record written at every rules step
// brings back the same position, seed and counters in a new App, the bet is paid once.
#include "core/bet_ledger.h"
#include "core/store_keys.h"
#include "core/support.h"
#include "ludo/match/path_object.h"
#include "ludo/match/saved_match.h"
#include "ludo/match/setup_values.h"
#include "ludo/rules/fair_dice.h"
#include "ludo/rules/state_text_rules.h"
#include "ludo/screen/game_gui_controller_offline.h"
#include "match_fixture.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace korvallo {
namespace {

using testing::Kind;
using testing::Match;

// The record as a kill would leave it after `seconds` of play.
SavedMatch RecordAfter(Kind kind, double seconds, std::uint64_t seed) {
    Match m(kind, 2, seed, 500, testing::FastAutoplay);
    m.app.RunFor(seconds);
    const auto saved = ReadSavedMatch(m.app.Store());
    EXPECT_TRUE(saved.has_value());
    return saved.value_or(SavedMatch{});
}

// A new start on the same record: the match screen opens to continue it.
struct Continued {
    // `stored` writes what the store kept besides the record and the ledger.
    explicit Continued(const SavedMatch& saved, int coins, const std::string& ledger = "",
                       const std::function<void(SettingsStore&)>& stored = {}) {
        testing::FastAutoplay(match.app);
        match.app.Store().SetInt(keys::kCoins, coins);
        match.app.Store().SetString(keys::kBetLedger, ledger);
        if (stored) {
            stored(match.app.Store());
        }
        WriteSavedMatch(match.app.Store(), saved);
        // As the start does: the match's line in the bet ledger, then the offer to continue.
        ResumableBetMatch(match.app.Store());
        PrepareResume(match.app, ReadSavedMatch(match.app.Store()).value());
        match.app.Scenes().Load("GameOffline");
        match.app.RunFrame();
        match.game =
            match.app.Scenes().ActiveRoot()->GetComponentInChildren<OfflineGameController>(true);
        match.app.RunFrame();
    }
    Match match{Kind::kPassAndPlay, 2, 99, 0, [](App& app) { testing::FastAutoplay(app); }};
};

TEST(ResumeTest, AContinuedMatchHasTheSavedPositionSeedAndCounters) {
    for (const double seconds : {3.0, 20.0, 60.0}) {
        SCOPED_TRACE(seconds);
        const SavedMatch saved = RecordAfter(Kind::kRemote, seconds, 5);
        const auto expected =
            ludo::ResumeFrom(*ludo::Parse(saved.start), saved.seed, *ludo::ParseSteps(saved.steps));
        ASSERT_TRUE(expected.has_value());
        Continued c(saved, 9500);
        OfflineGameController& game = *c.match.game;
        EXPECT_TRUE(game.Resumed());
        EXPECT_TRUE(game.IsRemoteMatch());
        EXPECT_EQ(game.DiceSeed(), saved.seed);
        EXPECT_EQ(game.RollCount(), static_cast<int>(expected->rollCount));
        EXPECT_EQ(ludo::Print(game.State()), ludo::Print(expected->state));
        EXPECT_EQ(c.match.Context().betamount, 500);
        // Every pawn out of its yard stands on its square.
        for (int seat : {1, 3}) {
            for (int position = 0; position < 4; ++position) {
                const int square =
                    ludo::SquareOfPawn(game.State(), ludo::PawnIndexNum(seat, position));
                if (square == ludo::kNoSquare) {
                    continue;
                }
                const Vec2 at = game.PawnAt(seat, position)->GetNode().Position();
                const Vec2 want = game.SquareObject(square)->GetNode().Position();
                EXPECT_NEAR(at.y, want.y, 1.0f) << "seat " << seat << " pawn " << position;
            }
        }
    }
}

// Killed on the opening position, before any roll: the match is there to continue.
TEST(ResumeTest, AMatchIsKeptFromItsOpeningPosition) {
    Match m(Kind::kRemote, 2, 7, 500, testing::FastAutoplay);
    const auto saved = ReadSavedMatch(m.app.Store());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->steps, "");
    EXPECT_EQ(saved->betMatch, m.Context().betMatch);
    Continued c(*saved, 9500);
    EXPECT_TRUE(c.match.game->Resumed());
    EXPECT_EQ(c.match.game->DiceSeed(), saved->seed);
    EXPECT_EQ(c.match.game->RollCount(), 0);
}

TEST(ResumeTest, AContinuedRemoteMatchPaysItsBetOnceAndIsThenForgotten) {
    const SavedMatch saved = RecordAfter(Kind::kRemote, 30.0, 11);
    Continued c(saved, 9500);
    Match& m = c.match;
    for (int i = 0; i < 20000 && !m.Context().GameFinished; ++i) {
        m.app.RunFor(0.5);
    }
    ASSERT_TRUE(m.Context().GameFinished);
    m.app.RunFor(3.0);
    const int coins = m.Store("Coins");
    EXPECT_TRUE(coins == 9500 || coins == 10500) << coins;
    EXPECT_EQ(m.game->State().winner == 1, coins == 10500);
    EXPECT_FALSE(m.app.Store().HasKey(keys::kLudoMatchInProgress));
    // The whole match, from the first roll, replays to the finish it had.
    const auto replayed = ludo::Replay(m.game->StartState(), m.game->DiceSeed(), m.game->Steps());
    ASSERT_TRUE(replayed.has_value());
    EXPECT_EQ(replayed->state, m.game->State());
}

// Roll 5 of this seed is a 1: the last pawn steps home.
SavedMatch OneStepFromHome() {
    SavedMatch saved;
    saved.sides = 2;
    saved.isbot = true;
    saved.online = true;
    saved.bet = 500;
    saved.seed = "0123456789abcdef0123456789abcdef";
    saved.start = "sides=2 turn=1 yellow=56,56,56,55";
    saved.steps = "t5 e m3";
    return saved;
}

TEST(ResumeTest, AKillBetweenTheLastArrivalAndThePayoutPaysOnContinuing) {
    Continued c(OneStepFromHome(), 9500);
    c.match.app.RunFor(3.0);
    EXPECT_TRUE(c.match.Context().GameFinished);
    EXPECT_EQ(c.match.Store("Coins"), 10500);
    EXPECT_FALSE(c.match.app.Store().HasKey(keys::kLudoMatchInProgress));
    const BetLedger ledger = ReadBetLedger(c.match.app.Store());
    ASSERT_EQ(ledger.entries.size(), 1u);
    EXPECT_EQ(ledger.entries[0].state, BetState::kPaid);
}

// A record whose match the ledger has already paid (a copy of an old data folder put back)
// plays to its finish and pays nothing more.
TEST(ResumeTest, ARecordOfAPaidMatchPaysNothingAgain) {
    SavedMatch saved = OneStepFromHome();
    struct PaidFirst {
        explicit PaidFirst(SavedMatch& saved) {
            testing::MemoryStore memory;
            saved.betMatch = AdoptBetMatch(memory.store, BetGame::kLudo, 500);
            PayBetMatch(memory.store, saved.betMatch, 1000, 1000);
            ledger = memory.store.GetString(keys::kBetLedger);
        }
        std::string ledger;
    } paid(saved);
    Continued c(saved, 9500, paid.ledger);
    c.match.app.RunFor(3.0);
    EXPECT_TRUE(c.match.Context().GameFinished);
    EXPECT_EQ(c.match.Store("Coins"), 9500);
    EXPECT_EQ(c.match.Store("GamesWon"), 0);
}

// What a player sees of the colours: the board's turn and every pawn's picture.
std::string Dress(App& app, OfflineGameController& game) {
    Node* board = app.Scenes().ActiveRoot()->FindDeep("BoardImage");
    std::string dress = board != nullptr ? std::to_string(board->GetLayout().rotation) : "?";
    for (int seat = 1; seat <= 4; ++seat) {
        PawnController* pawn = game.PawnAt(seat, 0);
        Node* body = pawn != nullptr ? pawn->GetNode().Find("Body") : nullptr;
        dress += ' ' + (body != nullptr ? body->GetComponent<Image>()->Sprite() : "-");
    }
    return dress;
}

TEST(ResumeTest, AContinuedMatchIsDressedInTheColoursItWasPlayedIn) {
    struct Case {
        const char* name;
        Kind kind;
        int sides;
        std::function<void(App&)> choose;
    };
    const Case cases[] = {
        {"pass and play in blue", Kind::kPassAndPlay, 4,
         [](App& app) {
             app.Store().SetInt(keys::kOfflinePinSelection, 1);
             app.Process().Get<OfflinePinSelecterValues>().PinColorVariable = PinColor::Blue;
         }},
        {"computer in green", Kind::kComputer, 2,
         [](App& app) {
             app.Process().Get<ColorSelectPanelValues>() = ColorSelectPanelValues{2, 0, 1, 3};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match played(c.kind, c.sides, 7, 0, [&c](App& app) {
            testing::FastAutoplay(app);
            c.choose(app);
        });
        played.app.RunFor(2.0);
        const auto saved = ReadSavedMatch(played.app.Store());
        ASSERT_TRUE(saved.has_value());
        // A new process: the panels' choices are back at their defaults, the store is not.
        const int passAndPlay = played.app.Store().GetInt(keys::kOfflinePinSelection, 0);
        Continued continued(*saved, 0, "", [passAndPlay](SettingsStore& store) {
            store.SetInt(keys::kOfflinePinSelection, passAndPlay);
        });
        EXPECT_TRUE(continued.match.game->Resumed());
        EXPECT_EQ(Dress(continued.match.app, *continued.match.game),
                  Dress(played.app, *played.game));
    }
}

// The record's head is read again only when something it is made of changes; each change
// made while the match goes on is in the record the frame after.
TEST(ResumeTest, TheRecordFollowsEveryChangeOfItsHeadMidMatch) {
    struct Case {
        const char* what;
        std::function<void(Match&)> change;
        std::function<bool(const SavedMatch&)> shows;
    };
    const Case cases[] = {
        {"autoplay handed the player's turns", [](Match& m) { m.game->MyAutoPlayOnline(); },
         [](const SavedMatch& saved) { return saved.autoplay; }},
        {"the screen drew another pawn set",
         [](Match& m) {
             m.app.Scenes()
                 .ActiveRoot()
                 ->GetComponentInChildren<GameGuiControllerOffline>(true)
                 ->SetOpponentPawnSet(2);
         },
         [](const SavedMatch& saved) { return saved.opponentPawns == 2; }},
        {"the store names another opponent",
         [](Match& m) { m.app.Store().SetInt(keys::kOnlinePlayerNum, 9); },
         [](const SavedMatch& saved) { return saved.opponent == 9; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Match m(Kind::kRemote, 2, 3, 500, testing::FastAutoplay);
        m.app.RunFor(2.0);
        ASSERT_FALSE(c.shows(ReadSavedMatch(m.app.Store()).value()));
        c.change(m);
        const std::size_t before = m.game->Steps().size();
        while (m.game->Steps().size() == before && m.app.Time().GameTime() < 60.0) {
            m.app.RunFrame();  // the next step writes the record
        }
        m.app.RunFrame();
        const SavedMatch saved = ReadSavedMatch(m.app.Store()).value();
        EXPECT_TRUE(c.shows(saved));
        EXPECT_EQ(saved.steps, ludo::PrintSteps(m.game->Steps()));
    }
}

TEST(ResumeTest, AKilledRollComesBackWithTheSameFace) {
    // Killed while roll 2 tumbled: the continued match draws roll 2 again, not roll 3.
    SavedMatch saved;
    saved.sides = 2;
    saved.isbot = true;
    saved.seed = "0123456789abcdef0123456789abcdef";
    saved.start = "sides=2";
    saved.steps = "t1 e p t2";
    Continued c(saved, 0);
    EXPECT_EQ(c.match.game->RollCount(), 1);
    EXPECT_EQ(c.match.game->PlayerTurnNum, 3);
}

TEST(ResumeTest, LeavingTheScreenForgetsTheMatchAndARecordItCannotFollowStartsANewOne) {
    Match m(Kind::kComputer, 2, 3, 500, testing::FastAutoplay);
    m.app.RunFor(5.0);
    ASSERT_TRUE(m.app.Store().HasKey(keys::kLudoMatchInProgress));
    m.app.Scenes().Register("Splash", [](Node&) {});
    m.app.Scenes().Load("Splash");
    m.app.RunFrame();
    EXPECT_FALSE(m.app.Store().HasKey(keys::kLudoMatchInProgress));

    SavedMatch broken;
    broken.isbot = true;
    broken.seed = "0123456789abcdef0123456789abcdef";
    broken.start = "sides=2";
    broken.steps = "t1 e m0";  // roll 1 is a 4: nothing could have left the yard
    Continued c(broken, 0);
    EXPECT_FALSE(c.match.game->Resumed());
    EXPECT_NE(c.match.game->DiceSeed(), broken.seed);
}

TEST(ResumeTest, OnlyRecordsTheGameWroteAreRead) {
    SavedMatch saved;
    saved.seed = "0123456789abcdef0123456789abcdef";
    saved.start = "sides=2";
    saved.steps = "t1";
    saved.persona = 3;
    // The rules' own steps, and text no rules wrote, which must still come back as it went.
    for (const char* steps : {"t1", "", "t1 e m2 p t2", "t1\"}", "a\\b\n\u00e9"}) {
        saved.steps = steps;
        const auto back = ParseSavedMatch(SavedMatchText(saved));
        ASSERT_TRUE(back.has_value()) << steps;
        EXPECT_EQ(back->steps, steps);
        EXPECT_EQ(back->seed, saved.seed);
        EXPECT_EQ(back->persona, 3);
    }
    for (const char* text : {"", "{}", "[1]", "not json", "{\"v\":2}",
                             R"({"v":1,"sides":9,"isbot":true,"online":false,"quick":false,
                                 "persona":1,"bet":0,"opponent":0,"skin":1,"pawns":0,
                                 "reroll":-3,"autoplay":false,"seed":"","start":"","steps":""})"}) {
        EXPECT_FALSE(ParseSavedMatch(text).has_value()) << text;
    }
}

TEST(ResumeTest, TheGrowingRecordAlwaysReadsAsTheWholeMatch) {
    // Each step changes the match, then the record is written as a frame's end writes it.
    struct Step {
        const char* what;
        std::function<void(SavedMatch&, ludo::RulesState&, ludo::StepLog&, SettingsStore&)> change;
    };
    const ludo::LogStep draw{ludo::StepKind::kDraw, 1};
    const ludo::LogStep pass{ludo::StepKind::kPass, 0};
    const std::vector<Step> steps = {
        {"first step", [&](auto&, auto&, auto& log, auto&) { log.push_back(draw); }},
        {"two more",
         [&](auto&, auto&, auto& log, auto&) { log.push_back(pass), log.push_back(draw); }},
        {"nothing new", [](auto&, auto&, auto&, auto&) {}},
        {"a paid re-roll",
         [&](auto& head, auto&, auto& log, auto&) { head.rerollCounter = 5, log.push_back(draw); }},
        {"a new opening with its new log",
         [&](auto&, auto& start, auto& log, auto&) { start.PlayerTurnNum = 3, log = {pass}; }},
        {"a new log", [&](auto&, auto&, auto& log, auto&) { log = {draw}; }},
        {"a foreign record",
         [&](auto&, auto&, auto& log, auto& store) {
             WriteSavedMatch(store, SavedMatch{}), log.push_back(pass);
         }},
        {"the record forgotten",
         [&](auto&, auto&, auto& log, auto& store) {
             ForgetSavedMatch(store), log.push_back(draw);
         }},
        {"a move",
         [](auto&, auto&, auto& log, auto&) {
             log.push_back({ludo::StepKind::kMove, 2});
         }},
    };
    Log log;
    SettingsStore store(log);
    SavedMatchWriter writer;
    SavedMatch head;
    head.seed = "0123456789abcdef0123456789abcdef";
    ludo::RulesState start = *ludo::Parse("sides=2");
    ludo::StepLog match;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(head, start, match, store);
        writer.Write(store, head, start, match);
        SavedMatch whole = head;
        whole.start = ludo::Print(start);
        whole.steps = match.Text();
        EXPECT_EQ(ReadSavedMatch(store), whole);
    }
}

}  // namespace
}  // namespace korvallo
