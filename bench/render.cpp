// Frame cost of the headless software renderer on typical draw lists, with pictures
// pre-scaled and texts cached after the first frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "platform/sdl/picture_file.h"
#include "platform/sdl/sdl_video.h"

namespace korvallo {
namespace {

// Measures Render on generated scenes in three conditions: unchanged, partly moving, and first
// frame on a new video. The pictures are painted once per process into a temporary folder, which
// every video gets as its asset directory, and the scene builder refers to them by name. Each
// benchmark builds a draw list, times its frames with its own stopwatch and passes the times to
// the percentile report. The draw list uses 1080x1920 coordinates whatever the output width.
const std::filesystem::path& AssetFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "korvallo-bench-render";
        std::filesystem::create_directories(path / "icons");
        PixelImage background(1080, 1920);
        // A vertical gradient with a faint diagonal pattern. Multiplying before dividing keeps the
        // integer steps: row 0 gives 58, 28, 113 and row 1919 gives 31, 89, 167, with 0 to 6 added
        // to blue, so every channel fits a byte.
        for (int y = 0; y < 1920; ++y)
            for (int x = 0; x < 1080; ++x)
                background.Set(x, y,
                               {static_cast<std::uint8_t>(58 - y * 28 / 1920),
                                static_cast<std::uint8_t>(28 + y * 62 / 1920),
                                static_cast<std::uint8_t>(113 + y * 55 / 1920 + (x + y) % 7), 255});
        WritePng(background, path / "background.png");
        for (int i = 0; i < 8; ++i) {
            PixelImage disc(128, 128);
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    const float d =
                        std::hypot(static_cast<float>(x) - 63.5f, static_cast<float>(y) - 63.5f);
                    // Opaque up to 61 px from the centre, clear from 62 px, and a one-pixel ramp
                    // between: at 61.5 px the alpha is 0.5, stored as 127. The soft edge gives the
                    // renderer partly transparent pixels to blend.
                    const float a = std::clamp(62.0f - d, 0.0f, 1.0f);
                    disc.Set(
                        x, y,
                        {static_cast<std::uint8_t>(40 + i * 25), static_cast<std::uint8_t>(200 - y),
                         90, static_cast<std::uint8_t>(a * 255.0f)});
                }
            // The names 0 to 7 must match the i % 8 used when the scene picks its icons; changing
            // the count here means changing it there.
            WritePng(disc, path / "icons" / (std::to_string(i) + ".png"));
        }
        return path;
    }();
    return folder;
}

// A background, `sprites` alpha-blended pictures of 70-110 px (every tenth rotated) and
// `texts` labels of body to title sizes, some outlined.
DrawList Scene(int sprites, int texts) {
    // The fixed seed gives the same scene on each call. The draws come from one sequence, so an
    // added or removed random() call shifts everything placed after it.
    std::mt19937 random(7);
    DrawList list;
    SpriteCommand background;
    background.sprite = "background";
    background.dest = {0, 0, 1080, 1920};
    list.commands.push_back(background);
    for (int i = 0; i < sprites; ++i) {
        SpriteCommand s;
        s.sprite = "icons/" + std::to_string(i % 8);
        const float size = 70.0f + static_cast<float>(random() % 41);
        s.dest = {static_cast<float>(random() % 980), static_cast<float>(random() % 1820), size,
                  size};
        // Picks sprites 9, 19, 29 and so on: 6 of 60, or 20 of 200. The pivot is taken from dest,
        // so dest has to be set first.
        if (i % 10 == 9) {
            s.rotationDegrees = static_cast<float>(random() % 360);
            s.pivot = s.dest.Center();
        }
        list.commands.push_back(s);
    }
    for (int i = 0; i < texts; ++i) {
        TextCommand t;
        // Each label has its own text, so no two can share one rendered text. Sizes cycle through
        // 32, 42, 52, 62 and 72.
        t.text = "Label " + std::to_string(i * 37);
        t.size = 32 + (i % 5) * 10;
        t.bold = i % 2 == 0;
        t.dest = {static_cast<float>(random() % 700), static_cast<float>(random() % 1800), 380, 90};
        if (i % 3 == 0)
            t.outlineWidth = 3;
        list.commands.push_back(t);
    }
    return list;
}

// Returns null when the video cannot be created; the reason in error is dropped. Callers declare
// the log before the video, so it is destroyed after it.
std::unique_ptr<SdlVideo> MakeVideo(int width, int height, Log& log) {
    VideoOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.assetDir = AssetFolder();
    std::string error;
    return SdlVideo::Create(options, log, error);
}

// The benchmark library reports an average per iteration, which hides slow frames, so single times
// are collected and ranked here. The vector is sorted in place; an empty one adds no counters.
void ReportPercentiles(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

// args: output width, sprites, texts
void BM_Frame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    Log log;
    log.SetEcho(false);
    // Keeps the 9:16 shape: 1080 gives 1920 and 540 gives 960.
    auto video = MakeVideo(width, width * 16 / 9, log);
    if (!video) {
        state.SkipWithError("no headless video");
        return;
    }
    const DrawList list = Scene(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    video->Render(list);  // fills the caches, as the first frame of a screen does
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        video->Render(list);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    ReportPercentiles(state, ms);
}
BENCHMARK(BM_Frame)
    ->ArgNames({"width", "sprites", "texts"})
    ->Args({1080, 60, 20})
    ->Args({540, 60, 20})
    ->Args({1080, 200, 60})
    ->Args({540, 200, 60})
    ->Unit(benchmark::kMillisecond);

// The same frame while every tenth sprite keeps turning and the texts fade, as during a
// dice roll or a panel opening: nothing turned or faded can be reused.
void BM_FrameMoving(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    Log log;
    log.SetEcho(false);
    auto video = MakeVideo(width, width * 16 / 9, log);
    if (!video) {
        state.SkipWithError("no headless video");
        return;
    }
    DrawList list = Scene(200, 60);
    video->Render(list);
    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The list is changed before the stopwatch starts, so only drawing is timed. Sprites at
        // angle 0 stay as they are, which leaves the background and most icons unchanged between
        // frames.
        for (DrawCommand& command : list.commands) {
            if (auto* sprite = std::get_if<SpriteCommand>(&command);
                sprite && sprite->rotationDegrees != 0.0f)
                sprite->rotationDegrees += 7.0f;
            else if (auto* text = std::get_if<TextCommand>(&command))
                text->color.a = static_cast<std::uint8_t>(128 + frame % 100);
        }
        const auto start = std::chrono::steady_clock::now();
        video->Render(list);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    ReportPercentiles(state, ms);
}
BENCHMARK(BM_FrameMoving)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

// The first frame after start: decoding, pre-scaling and text rendering included.
void BM_ColdFirstFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const DrawList list = Scene(60, 20);
    std::vector<double> ms;
    for (auto _ : state) {
        Log log;
        log.SetEcho(false);
        // Starts before the video is created, so set-up counts as well as drawing. A new video in
        // each iteration begins without the pictures and texts of the last one. The time is taken
        // before the video is destroyed, so tear-down stays out of the percentiles.
        const auto start = std::chrono::steady_clock::now();
        auto video = MakeVideo(width, width * 16 / 9, log);
        video->Render(list);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    ReportPercentiles(state, ms);
}
BENCHMARK(BM_ColdFirstFrame)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvallo

BENCHMARK_MAIN();
