#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/app.h"
#include "platform/motion/frame_demand.h"
#include "support.h"

namespace korvallo {
namespace {

using testing::OpenTestScene;

class Host : public Component {};

Task WaitThenMark(double seconds, bool realtime, int& marks, std::uint64_t& frameDone,
                  const App& app) {
    if (realtime) {
        co_await WaitRealtime(seconds);
    } else {
        co_await Wait(seconds);
    }
    ++marks;
    frameDone = app.Time().Frame();
}

struct Fixture {
    App app;
    Host* host = nullptr;
    Node* node = nullptr;
    Fixture() {
        OpenTestScene(app, [this](Node& root) {
            node = &root.CreateChild("Host");
            host = &node->AddComponent<Host>();
        });
    }
};

TEST(TaskTest, WaitEndsOnFirstFrameAfterItsTimeAndLastsAtLeastOneFrame) {
    struct Case {
        double seconds;
        std::uint64_t expectedFrame;  // frames counted from the one that started it
    };
    // At 60 frames a second: 0 s and a sliver both end on the next frame, 0.5 s on the 30th.
    for (const Case& c :
         std::vector<Case>{{0.0, 1}, {0.001, 1}, {1.0 / 60.0, 1}, {0.5, 30}, {0.51, 31}}) {
        Fixture f;
        int marks = 0;
        std::uint64_t done = 0;
        const std::uint64_t start = f.app.Time().Frame();
        f.host->StartTask(WaitThenMark(c.seconds, false, marks, done, f.app));
        EXPECT_EQ(marks, 0) << c.seconds;
        f.app.RunFrames(40);
        EXPECT_EQ(marks, 1) << c.seconds;
        EXPECT_EQ(done - start, c.expectedFrame) << c.seconds;
    }
}

TEST(TaskTest, TimeScaleZeroStopsGameWaitsButNotRealtimeWaits) {
    Fixture f;
    int game = 0;
    int real = 0;
    std::uint64_t unused = 0;
    f.host->StartTask(WaitThenMark(0.2, false, game, unused, f.app));
    f.host->StartTask(WaitThenMark(0.2, true, real, unused, f.app));
    f.app.Time().SetTimeScale(0.0f);
    f.app.RunFrames(60);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    f.app.Time().SetTimeScale(1.0f);
    f.app.RunFrames(13);
    EXPECT_EQ(game, 1);
}

TEST(TaskTest, HidingOrDestroyingTheOwnerEndsItsTasks) {
    for (bool destroy : {false, true}) {
        Fixture f;
        int marks = 0;
        std::uint64_t unused = 0;
        f.host->StartTask(WaitThenMark(0.1, false, marks, unused, f.app));
        if (destroy) {
            f.node->Destroy();
        } else {
            f.node->SetActive(false);
        }
        f.app.RunFrames(2);
        EXPECT_EQ(f.app.Tasks().Count(), 0u);
        if (!destroy) {
            f.node->SetActive(true);  // showing again does not revive the step
        }
        f.app.RunFrames(30);
        EXPECT_EQ(marks, 0) << (destroy ? "destroy" : "hide");
    }
}

TEST(TaskTest, AStepStartedAfterTheOwnersStepsEndedStillEndsWithItsOwner) {
    // An owner knows whether it may have steps left to end; ending them once must not make
    // it forget the steps it starts afterwards.
    struct Case {
        const char* name;
        bool endByHiding;  // the first steps end as the node hides and shows again
        bool destroy;      // the later step's owner goes instead of hiding
    };
    for (const Case& c : std::vector<Case>{{"stop all, then hide", false, false},
                                           {"stop all, then destroy", false, true},
                                           {"hide and show, then hide", true, false},
                                           {"hide and show, then destroy", true, true}}) {
        Fixture f;
        int marks = 0;
        std::uint64_t unused = 0;
        f.host->StartTask(WaitThenMark(0.1, false, marks, unused, f.app));
        if (c.endByHiding) {
            f.node->SetActive(false);
            f.node->SetActive(true);
        } else {
            f.host->StopAllTasks();
        }
        f.app.RunFrame();
        f.host->StartTask(WaitThenMark(0.1, false, marks, unused, f.app));
        f.host->Invoke("Later", 0.1, [&marks] { ++marks; });
        if (c.destroy) {
            f.node->Destroy();
        } else {
            f.node->SetActive(false);
        }
        f.app.RunFrames(30);
        EXPECT_EQ(f.app.Tasks().Count(), 0u) << c.name;
        EXPECT_EQ(marks, 0) << c.name;
    }
}

Task Inner(std::vector<int>& order) {
    order.push_back(1);
    co_await NextFrame();
    order.push_back(2);
}

Task Outer(std::vector<int>& order) {
    order.push_back(0);
    co_await Inner(order);
    order.push_back(3);
    co_await WaitUntil([&order] { return order.size() >= 5; });
    order.push_back(5);
}

TEST(TaskTest, SubStepsAndWaitUntilRunInOrder) {
    Fixture f;
    std::vector<int> order;
    f.host->StartTask(Outer(order));
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    f.app.RunFrame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    f.app.RunFrames(3);
    EXPECT_EQ(order.size(), 4u);
    order.push_back(4);
    f.app.RunFrame();
    EXPECT_EQ(order.back(), 5);
    EXPECT_EQ(f.app.Tasks().Count(), 0u);
}

// What a waiting step owns goes away exactly once, when the step ends: a release too many
// (GCC 12 destroys a co_await operand's temporaries twice) shows as a wrong count here and as
// a double free under the address sanitizer.
Task HoldWhileWaiting(std::shared_ptr<int> held, const bool& busy) {
    const bool* watched = &busy;
    co_await WaitUntil([watched] { return !*watched; });
    ++*held;
}

TEST(TaskTest, AWaitingStepLetsGoOfWhatItHoldsOnce) {
    for (const bool throughFrameDemand : {false, true}) {
        Fixture f;
        auto token = std::make_shared<int>(0);
        bool busy = true;
        FrameDemand demand;
        if (throughFrameDemand) {
            demand.Request(*f.host, [token, &busy] { return busy && *token == 0; });
        } else {
            f.host->StartTask(HoldWhileWaiting(token, busy));
        }
        f.app.RunFrames(3);
        EXPECT_EQ(token.use_count(), 2) << throughFrameDemand;
        busy = false;
        f.app.RunFrames(2);
        EXPECT_EQ(f.app.Tasks().Count(), 0u);
        EXPECT_EQ(token.use_count(), 1) << throughFrameDemand;
        EXPECT_EQ(*token, throughFrameDemand ? 0 : 1);
    }
}

TEST(TaskTest, InvokeRunsOnceAndCancelInvokeStopsIt) {
    Fixture f;
    int calls = 0;
    f.host->Invoke("Ping", 0.25, [&] { ++calls; });
    f.host->Invoke("Pong", 0.25, [&] { calls += 100; });
    EXPECT_TRUE(f.host->IsInvoking("Ping"));
    f.host->CancelInvoke("Pong");
    f.app.RunFor(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(f.host->IsInvoking("Ping"));
}

TEST(TaskTest, DelayedCallsOfEveryShapeKeepWhatTheyHoldUntilMadeOrTheirAppGoes) {
    // Plain words small enough to be kept in place, a plain value too big for that, an owner,
    // and a ready-made std::function; enough of each that the steps' storage moves under them.
    auto held = std::make_shared<int>(0);
    {
        Fixture f;
        long sum = 0;
        std::array<long, 12> wide{};
        wide.back() = 1000;
        const std::function<void()> ready = [&sum] { sum += 1'000'000; };
        for (int i = 0; i < 40; ++i) {
            f.host->Invoke("Word", 0.1, [&sum, i] { sum += i; });
            f.host->Invoke("Wide", 0.1, [&sum, wide] { sum += wide.back(); });
            f.host->Invoke("Owner", 0.1, [&sum, held] { sum += *held + 10'000; });
            f.host->Invoke("Ready", 0.1, ready);
        }
        EXPECT_EQ(held.use_count(), 41);
        f.app.RunFor(0.2);
        EXPECT_EQ(sum, 40 * 39 / 2 + 40 * 1000 + 40 * 10'000 + 40 * 1'000'000);
        EXPECT_EQ(held.use_count(), 1) << "made calls let go of what they held";
        f.host->Invoke("Pending", 5.0, [held] { ++*held; });
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1) << "a call still waiting goes with its app";
    EXPECT_EQ(*held, 0);
}

TEST(TaskTest, ADelayedCallMayStartAndStopCallsFromInsideAndEachLetsGoOfWhatItHolds) {
    enum class Inside { kStartsMany, kCancelsItsTwin, kHidesItsOwner };
    struct Case {
        const char* what;
        Inside inside;
        std::vector<std::string> expected;  // the calls made, in order
    };
    for (const Case& c : std::vector<Case>{
             // Enough calls started inside that their storage must grow under the running one.
             {"starts many",
              Inside::kStartsMany,
              {"first", "inner", "inner", "inner", "inner", "inner", "inner", "inner", "inner",
               "twin"}},
             {"cancels its twin", Inside::kCancelsItsTwin, {"first"}},
             {"hides its owner", Inside::kHidesItsOwner, {"first"}},
         }) {
        Fixture f;
        std::vector<std::string> made;
        auto held = std::make_shared<int>(0);
        f.host->Invoke("First", 0.1, [&, held] {
            made.push_back("first");
            switch (c.inside) {
                case Inside::kStartsMany:
                    for (int i = 0; i < 8; ++i) {
                        f.host->Invoke("Inner", 0.0, [&made] { made.push_back("inner"); });
                    }
                    break;
                case Inside::kCancelsItsTwin:
                    f.host->CancelInvoke("Twin");
                    break;
                case Inside::kHidesItsOwner:
                    f.node->SetActive(false);
                    break;
            }
        });
        f.host->Invoke("Twin", 0.3, [&made, held] { made.push_back("twin"); });
        EXPECT_EQ(held.use_count(), 3) << c.what;
        f.app.RunFor(0.5);
        EXPECT_EQ(made, c.expected) << c.what;
        EXPECT_EQ(f.app.Tasks().Count(), 0u) << c.what;
        EXPECT_EQ(held.use_count(), 1) << c.what << ": made and stopped calls let go";
    }
}

// The same text as "Ping" in an object of its own: a tag is its text, wherever it is kept.
constexpr char kPingElsewhere[] = "Ping";

TEST(TaskTest, ATagFindsItsOwnersStepsOfThatNameOnly) {
    enum class Stop { kStep, kStepNamedElsewhere, kCall, kOtherOwnersStep, kPrefix };
    struct Case {
        const char* what;
        Stop stop;
        bool stepLeft;
        bool callLeft;
    };
    // A step tagged "Ping" and a delayed call named "Ping" on one owner, told apart.
    for (const Case& c : std::vector<Case>{
             {"the step", Stop::kStep, false, true},
             {"the step by a copy of its name", Stop::kStepNamedElsewhere, false, true},
             {"the call", Stop::kCall, true, false},
             {"another owner's step", Stop::kOtherOwnersStep, true, true},
             {"a shorter name", Stop::kPrefix, true, true},
         }) {
        Fixture f;
        Host& other = f.node->AddComponent<Host>();
        int marks = 0;
        std::uint64_t unused = 0;
        f.host->StartTask(WaitThenMark(0.2, false, marks, unused, f.app), "Ping");
        f.host->Invoke("Ping", 0.2, [&marks] { marks += 10; });
        switch (c.stop) {
            case Stop::kStep:
                f.host->StopTasksTagged("Ping");
                break;
            case Stop::kStepNamedElsewhere:
                f.host->StopTasksTagged(kPingElsewhere);
                break;
            case Stop::kCall:
                f.host->CancelInvoke("Ping");
                break;
            case Stop::kOtherOwnersStep:
                other.StopTasksTagged("Ping");
                break;
            case Stop::kPrefix:
                f.host->StopTasksTagged("Pin");
                break;
        }
        EXPECT_EQ(f.host->HasTaskTagged("Ping"), c.stepLeft) << c.what;
        EXPECT_EQ(f.host->IsInvoking("Ping"), c.callLeft) << c.what;
        f.app.RunFor(0.5);
        EXPECT_EQ(marks, (c.stepLeft ? 1 : 0) + (c.callLeft ? 10 : 0)) << c.what;
    }
}

TEST(TaskTest, AStepIsFoundByItsIdAfterEarlierOnesEndedAndWentAway) {
    Fixture f;
    int marks = 0;
    std::uint64_t unused = 0;
    const TaskId first = f.host->StartTask(WaitThenMark(0.0, false, marks, unused, f.app));
    const TaskId second = f.host->StartTask(WaitThenMark(1.0, false, marks, unused, f.app));
    const TaskId third = f.host->StartTask(WaitThenMark(1.0, false, marks, unused, f.app));
    f.app.RunFrames(2);
    EXPECT_EQ(marks, 1);
    EXPECT_FALSE(f.host->TaskRunning(first));
    EXPECT_TRUE(f.host->TaskRunning(second));
    f.host->StopTask(third);
    EXPECT_FALSE(f.host->TaskRunning(third));
    EXPECT_TRUE(f.host->TaskRunning(second));
    EXPECT_EQ(f.app.Tasks().Count(), 1u);
    f.app.RunFor(1.0);
    EXPECT_EQ(marks, 2);
}

class SelfStopper : public Component {
  public:
    Task Step() {
        co_await NextFrame();
        GetNode().Destroy();
        StopAllTasks();  // stopping the running step from inside must be safe
        ++after;
    }
    int after = 0;
};

TEST(TaskTest, AStepMayStopItselfAndDestroyItsNode) {
    App app;
    SelfStopper* stopper = nullptr;
    OpenTestScene(
        app, [&](Node& root) { stopper = &root.CreateChild("S").AddComponent<SelfStopper>(); });
    stopper->StartTask(stopper->Step());
    app.RunFrames(3);
    EXPECT_EQ(app.Tasks().Count(), 0u);
    EXPECT_EQ(app.Scenes().ActiveRoot()->Find("S"), nullptr);
}

// A step whose locals fill `Bytes` of its frame, and which finds them as it left them after
// its waits: two live steps handed one kept frame would overwrite each other's.
template <std::size_t Bytes>
Task HoldLocals(int id, int waits, std::vector<int>& intact) {
    std::array<unsigned char, Bytes> mine{};
    mine.fill(static_cast<unsigned char>(id));
    for (int i = 0; i < waits; ++i) {
        co_await NextFrame();
    }
    bool same = true;
    for (unsigned char b : mine) {
        same = same && b == static_cast<unsigned char>(id);
    }
    if (same) {
        intact.push_back(id);
    }
}

TEST(TaskTest, StepsOfEveryFrameSizeReuseEndedFramesWithoutSharingLiveOnes) {
    Fixture f;
    std::vector<int> intact;
    // Rounds of steps of small, middling and over-sized frames that end in another order than
    // they began, each round on frames the previous rounds gave back.
    int id = 0;
    for (int round = 0; round < 4; ++round) {
        for (int waits : {3, 1, 2}) {
            f.host->StartTask(HoldLocals<16>(++id, waits, intact));
            f.host->StartTask(HoldLocals<300>(++id, waits, intact));
            f.host->StartTask(HoldLocals<5000>(++id, waits, intact));
        }
        f.app.RunFrames(4);
    }
    EXPECT_EQ(intact.size(), static_cast<std::size_t>(id));
    // A step ended on another thread (a match played on a worker ends there) gives its frame
    // to that thread; a thread that ends lets go of what it kept.
    Task elsewhere = HoldLocals<300>(++id, 1, intact);
    std::thread([moved = std::move(elsewhere)]() mutable { moved = Task(); }).join();
    f.host->StartTask(HoldLocals<300>(++id, 1, intact));
    f.app.RunFrames(2);
    EXPECT_EQ(intact.size(), static_cast<std::size_t>(id - 1));  // the one ended unfinished
}

}  // namespace
}  // namespace korvallo
