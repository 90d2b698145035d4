/*
 * Exercises what the game asks of its device: opening web addresses, sharing, gallery picks,
 * review requests, keeping awake, the safe area, starting programs and signing in. The
 * DeviceServices tests replace the launcher with one that records argument lists, so no browser
 * opens, and read much of the outcome back from the log. The ProcessLauncher tests use the real
 * launcher, while the sign-in tests move time by hand through Advance and so never sleep.
 */
#include "platform/device_services.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "param_names.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/url_opener.h"

namespace korvallo {
namespace {

using Argv = std::vector<std::string>;

class DeviceServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        log_.SetEcho(false);
        services_.SetLauncher([this](const Argv& argv) {
            launched_.push_back(argv);
            return true;
        });
    }

    // Declared before services_, which is given its address: members are destroyed in reverse
    // order, so the log outlives its user.
    Log log_;
    DeviceServices services_{&log_};
    std::vector<Argv> launched_;
};

struct OpenCase {
    const char* address;
    bool opened;
};

// Each case runs on a fresh fixture, so launched_ holds the launches of that case alone.
class OpenAddress : public DeviceServicesTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenAddress, PassesWebAddressesAsOneArgumentAndRefusesTheRest) {
    const OpenCase& c = GetParam();
    EXPECT_EQ(services_.OpenAddress(c.address), c.opened);
    if (c.opened) {
        ASSERT_EQ(launched_.size(), 1u);
        // Comparing the whole list proves that the address stayed one argument after the program
        // name, with nothing split off or added.
        EXPECT_EQ(launched_[0], (Argv{"xdg-open", c.address}));
        EXPECT_TRUE(log_.Contains(std::string("Open address: ") + c.address));
    } else {
        EXPECT_TRUE(launched_.empty());
        EXPECT_TRUE(log_.Contains("Open address refused: "));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenAddress,
    ::testing::Values(OpenCase{"https://example.com/privacy", true},
                      // Shell marks without spaces are part of the one argument.
                      OpenCase{"https://example.com/;rm$IFS-rf$IFS~", true},
                      OpenCase{"http://example.com/$(id)`id`'\"|&", true},
                      OpenCase{"https://example.com/; rm -rf ~", false},
                      OpenCase{"https://example.com/ --help", false},
                      OpenCase{"-https://example.com", false},
                      OpenCase{"file:///etc/passwd", false},
                      OpenCase{"market://details?id=x", false}, OpenCase{"", false},
                      OpenCase{"https://example.com/\nx", false}),
    testing_names::ByText<&OpenCase::address>{});

TEST_F(DeviceServicesTest, RefusedAddressIsLoggedOnOneLine) {
    services_.OpenAddress("javascript:x\nInjected line");
    // The line break turns into '?', so an address cannot fake a log entry of its own. Argv serves
    // here simply as a list of log lines.
    EXPECT_EQ(log_.TakeNew(), Argv{"Open address refused: javascript:x?Injected line"});
}

TEST_F(DeviceServicesTest, OpenerThatCannotStartReportsFailure) {
    // The address itself is acceptable, so the failure can come only from the launcher.
    services_.SetLauncher([](const Argv&) { return false; });
    EXPECT_FALSE(services_.OpenAddress("https://example.com"));
    EXPECT_TRUE(log_.Contains("Open address failed"));
}

TEST_F(DeviceServicesTest, ShareLogsAndFillsTheClipboardWhenThereIsOne) {
    services_.Share("Play Korvallo", "no clipboard yet");
    std::string clipboard;
    // The text is copied out of the view because it is read after Share has returned. The first
    // Share, made before this, reached only the log.
    services_.SetClipboard([&](std::string_view text) { clipboard = std::string(text); });
    services_.Share("Play Korvallo", "I am Playing Korvallo Availabe on Android: https://x.y");
    EXPECT_EQ(clipboard, "I am Playing Korvallo Availabe on Android: https://x.y");
    EXPECT_EQ(
        log_.TakeNew(),
        (Argv{"Share: Play Korvallo | no clipboard yet",
              "Share: Play Korvallo | I am Playing Korvallo Availabe on Android: https://x.y"}));
}

// A pick is used up by the call that answers it: none before it is set, the path once, then none
// again.
TEST_F(DeviceServicesTest, GalleryAnswersTheGivenPathOnce) {
    EXPECT_EQ(services_.PickFromGallery(), std::nullopt);
    services_.SetNextGalleryPick("/tmp/photo.png");
    EXPECT_EQ(services_.PickFromGallery(), "/tmp/photo.png");
    EXPECT_EQ(services_.PickFromGallery(), std::nullopt);
    EXPECT_EQ(log_.TakeNew(),
              (Argv{"Gallery pick: none", "Gallery pick: /tmp/photo.png", "Gallery pick: none"}));
}

TEST_F(DeviceServicesTest, StoreReviewIsLoggedAndCounted) {
    services_.RequestStoreReview();
    services_.RequestStoreReview();
    EXPECT_EQ(services_.ReviewRequests(), 2);
    EXPECT_EQ(log_.TakeNew(), (Argv{"Store review requested", "Store review requested"}));
}

TEST_F(DeviceServicesTest, KeepAwakeTellsItsListenerOfChangesOnly) {
    std::vector<bool> heard;
    services_.Awake().Listen([&](bool on) { heard.push_back(on); });
    services_.Awake().Set(true);
    services_.Awake().Set(true);
    services_.Awake().Set(false);
    // The leading false is the current state, told on registration. The repeated Set(true) adds
    // nothing, so three Set calls give two further entries.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(services_.Awake().IsOn());
}

struct SafeCase {
    RectF asked;
    RectF kept;
};

class SafeAreaSet : public ::testing::TestWithParam<SafeCase> {};

TEST_P(SafeAreaSet, StaysInsideTheScreenAndNeverEmpty) {
    SafeArea area;
    area.Set(GetParam().asked);
    EXPECT_EQ(area.Get(), GetParam().kept);
}

constexpr RectF kFull = SafeArea::kFullScreen;

// An area is cut to the screen: 500 high from 1800 would end at 2300, and cutting at 1920 leaves
// 120. Where nothing would be left, or a number is not finite, the full screen is kept instead.
INSTANTIATE_TEST_SUITE_P(
    Areas, SafeAreaSet,
    ::testing::Values(SafeCase{{0, 90, 1080, 1760}, {0, 90, 1080, 1760}},
                      SafeCase{{-50, -50, 2000, 3000}, kFull},
                      SafeCase{{0, 1800, 1080, 500}, {0, 1800, 1080, 120}},
                      SafeCase{{0, 0, 0, 0}, kFull}, SafeCase{{0, 0, -10, 100}, kFull},
                      SafeCase{{2000, 0, 100, 100}, kFull}, SafeCase{{NAN, 0, 1080, 1920}, kFull},
                      SafeCase{{0, 0, INFINITY, 1920}, kFull}),
    [](const auto& info) {
        // Cases are named after the asked area, since several keep the same full screen and test
        // names must be unique.
        const RectF& r = info.param.asked;
        using testing_names::Number;
        return Number(r.x) + "_" + Number(r.y) + "_" + Number(r.w) + "x" + Number(r.h);
    });

TEST(SafeArea, InsetsFollowTheArea) {
    SafeArea area;
    EXPECT_EQ(area.Get(), kFull);
    area.Set({0, 90, 1080, 1760});
    EXPECT_FLOAT_EQ(area.TopInset(), 90.0f);
    // The screen is 1920 high and the area ends at 90 + 1760 = 1850, which leaves 70 below it.
    EXPECT_FLOAT_EQ(area.BottomInset(), 70.0f);
    area.Reset();
    EXPECT_EQ(area.Get(), kFull);
}

// The real launcher: a file name full of shell marks reaches the program untouched, and
// nothing the marks would have run happens.
TEST(ProcessLauncher, PassesArgumentsWithoutAShell) {
    // The process id keeps test runs going on at the same time out of each other's folder; the
    // removal clears anything left under that name.
    const auto dir =
        std::filesystem::temp_directory_path() / ("korvallo-launch-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string odd = "a; touch b $(touch c) `touch d`";

    ProcessLauncher launcher;
    ASSERT_TRUE(launcher.Launch({"touch", (dir / odd).string()}));
    // Launch does not wait for the program, so the test polls until it has finished. The deadline
    // keeps a stuck program from hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (launcher.Running() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        launcher.ReapFinished();
    }
    EXPECT_EQ(launcher.Running(), 0u);
    EXPECT_TRUE(std::filesystem::exists(dir / odd));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++entries;
    }
    // A shell would have cut the name at the first semicolon and touched a file called just "a".
    // The full name, alone in the folder, shows that the argument arrived whole.
    EXPECT_EQ(entries, 1);
    std::filesystem::remove_all(dir);
}

TEST(ProcessLauncher, MissingProgramOrEmptyCommandIsAFailure) {
    ProcessLauncher launcher;
    EXPECT_FALSE(launcher.Launch({}));
    EXPECT_FALSE(launcher.Launch({""}));
    // A program that cannot be found must fail in Launch itself, not later as a child that started
    // and died.
    EXPECT_FALSE(launcher.Launch({"korvallo-no-such-program-anywhere"}));
    EXPECT_EQ(launcher.Running(), 0u);
}

// --- social sign-in ---

TEST(LocalSignIn, AnswersAfterTheDelayNeverInsideTheCall) {
    LocalSignIn provider({std::string("Ana"), "Profile_images/7"}, 1.0);
    std::vector<SignInResult> answers;
    provider.SignIn([&](SignInResult r) { answers.push_back(r); });
    provider.SignIn([&](SignInResult r) { answers.push_back(r); });  // shares the answer
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(provider.Busy());
    provider.Advance(0.5);
    EXPECT_TRUE(answers.empty());
    // The two halves add up to exactly the 1.0 delay, and this one Advance answers both waiting
    // callbacks.
    provider.Advance(0.5);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].account.firstName, "Ana");
    EXPECT_EQ(answers[0].account.picturePath, "Profile_images/7");
    EXPECT_TRUE(provider.SignedIn());
    provider.SignOut();
    EXPECT_FALSE(provider.SignedIn());
}

TEST(LocalSignIn, FailureIsForTheNextAttemptOnly) {
    LocalSignIn provider({std::nullopt, ""}, 0.0);
    provider.FailNext("cancelled");
    std::vector<SignInResult> answers;
    provider.SignIn([&](SignInResult r) { answers.push_back(r); });
    // Even with no delay the answer waits for an Advance, so a caller is never answered from
    // within SignIn.
    provider.Advance(0.0);
    provider.SignIn([&](SignInResult r) { answers.push_back(r); });
    provider.Advance(0.0);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(answers[0].error, "cancelled");
    EXPECT_TRUE(answers[1].ok);
    // An account without a first name still signs in, and the missing name is passed on as
    // nullopt, not as empty text.
    EXPECT_EQ(answers[1].account.firstName, std::nullopt);
    EXPECT_TRUE(provider.SignedIn());
}

TEST(LocalSignIn, CallbacksMaySignInAgainOrDestroyTheProvider) {
    auto provider = std::make_unique<LocalSignIn>(SocialAccount{}, 0.0);
    int calls = 0;
    provider->SignIn([&](SignInResult) {
        ++calls;
        provider->SignIn([&](SignInResult) { ++calls; });
    });
    // The request made inside the callback waits for the next Advance although the delay is zero.
    // Answering it in the same pass could loop forever with a callback that always asks again.
    provider->Advance(0.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(provider->Busy());
    provider->Advance(0.0);
    EXPECT_EQ(calls, 2);

    provider->SignIn([&](SignInResult) {
        ++calls;
        provider.reset();
    });
    // Queued behind the callback that destroys the provider, this one is dropped: calls goes from
    // 2 to 3, not 4. Advance must therefore not touch the provider's members once a callback has
    // destroyed it.
    provider->SignIn([&](SignInResult) { ++calls; });
    provider->Advance(0.0);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(provider, nullptr);
}

}  // namespace
}  // namespace korvallo
