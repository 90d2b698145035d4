// Frame cost while 30 coins fly across a 1080x1920 screen: the frame update and draw-list
// build on their own, and with the headless software renderer drawing the frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_kit.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/sdl/sdl_video.h"
#include "platform/widgets/image.h"
#include "rewards/coin_animation.h"

namespace korvallo {
namespace {

constexpr int kCoinsInFlight = 30;

// A background, a card with two avatars and a pot, and two coin effects of 15 coins each
// (a pool holds 20) flying from the avatars into the pot.
struct CoinScreen {
    explicit CoinScreen(App& app) : app_(app) {
        app.GetLog().SetEcho(false);
        app.Rand().Seed(5);
        app.Scenes().Register("Coins", [this](Node& root) {
            ui::AddImage(root, "Background", "Backgrounds/0", {540.0f, 960.0f}, {1080.0f, 1920.0f});
            Node& card = root.CreateChild("Card");
            card.Place({540.0f, 900.0f}, {980.0f, 1000.0f});
            card.AddComponent<Image>("ui/panel").SetSliced(60.0f);
            Node& pot = root.CreateChild("Pot");
            pot.Place({540.0f, 560.0f}, {420.0f, 110.0f});
            pot.AddComponent<Image>("ui/pill").SetSliced(50.0f);
            const std::array<Vec2, 2> sides{Vec2{270.0f, 860.0f}, Vec2{810.0f, 860.0f}};
            for (size_t i = 0; i < sides.size(); ++i) {
                Node& avatar = root.CreateChild("Avatar" + std::to_string(i));
                avatar.Place(sides[i], {230.0f, 230.0f});
                avatar.AddComponent<Image>("Profile_images/" + std::to_string(i * 7));
                Node& node = root.CreateChild("Coins" + std::to_string(i));
                node.Stretch();
                CoinAnimation& coins = node.AddComponent<CoinAnimation>();
                coins.initialposition = &avatar;
                coins.targetposition = &pot;
                effects_.push_back(&coins);
            }
        });
        app.Scenes().Load("Coins");
        app.RunFor(2.2);  // both pools are full
        KeepFlying();
    }

    // Relaunches landed coins so that 30 are always in the air.
    void KeepFlying() {
        for (CoinAnimation* coins : effects_) {
            while (coins->InFlightCount() < kCoinsInFlight / 2 && coins->IdleCount() > 0) {
                coins->AnimateCoin();
            }
        }
    }
    int InFlight() const {
        int n = 0;
        for (const CoinAnimation* coins : effects_) {
            n += coins->InFlightCount();
        }
        return n;
    }

  private:
    App& app_;
    std::vector<CoinAnimation*> effects_;
};

void Report(benchmark::State& state, std::vector<double>& ms, int inFlight) {
    if (ms.empty()) {
        return;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["coins"] = inFlight;
}

template <typename Body>
void Measure(benchmark::State& state, CoinScreen& screen, Body body) {
    std::vector<double> ms;
    int inFlight = 0;
    for (auto _ : state) {
        screen.KeepFlying();
        inFlight = screen.InFlight();
        const auto start = std::chrono::steady_clock::now();
        body();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    Report(state, ms, inFlight);
}

// One frame of updates and tweens plus the draw list, without drawing pixels.
void BM_FlyingCoinsDrawList(benchmark::State& state) {
    App app;
    CoinScreen screen(app);
    Measure(state, screen, [&] {
        app.RunFrame();
        benchmark::DoNotOptimize(app.BuildDrawList().commands.size());
    });
}
BENCHMARK(BM_FlyingCoinsDrawList)->Unit(benchmark::kMicrosecond);

// The same frame drawn by the headless software renderer at phone resolution.
void BM_FlyingCoinsRender(benchmark::State& state) {
    App app;
    VideoOptions options;
    options.headless = true;
    options.width = static_cast<int>(state.range(0));
    options.height = options.width * 16 / 9;
    options.assetDir = KORVALLO_ASSET_DIR;
    std::string error;
    auto video = SdlVideo::Create(options, app.GetLog(), error);
    if (!video) {
        state.SkipWithError(("no headless video: " + error).c_str());
        return;
    }
    if (video->PictureSize("ui/coin").x <= 0.0f) {
        state.SkipWithError("the art pack is missing: build the korvallo_assets target first");
        return;
    }
    app.SetVideo(std::move(video));
    CoinScreen screen(app);
    app.Render();  // decodes and scales the pictures once, as a screen's first frame does
    Measure(state, screen, [&] {
        app.RunFrame();
        app.Render();
    });
}
BENCHMARK(BM_FlyingCoinsRender)
    ->ArgName("width")
    ->Arg(1080)
    ->Arg(540)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvallo

BENCHMARK_MAIN();
