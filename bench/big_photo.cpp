// The first showing of a camera-sized profile photo (4096x4096 JPEG): decoding it, shrinking
// it to the size the game draws it at and drawing it once in a fresh headless video.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/log.h"
#include "platform/sdl/picture_file.h"
#include "platform/sdl/sdl_video.h"

namespace korvallo {
namespace {

void BM_FirstShowOfABigPhoto(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "korvallo-bench-photo";
    std::filesystem::create_directories(dir);
    const std::filesystem::path photo = dir / "Profilepic.jpg";
    PixelImage big(4096, 4096);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            big.Set(x, y,
                    {static_cast<std::uint8_t>(x * 7 ^ y), static_cast<std::uint8_t>(y * 3),
                     static_cast<std::uint8_t>(x + y), 255});
    if (!WriteJpeg(big, photo)) {
        state.SkipWithError("cannot write the photo");
        return;
    }
    big = {};
    Log log;
    log.SetEcho(false);
    VideoOptions options;
    options.headless = true;
    std::string error;
    for (auto _ : state) {
        auto video = SdlVideo::Create(options, log, error);
        SpriteCommand sprite;
        sprite.sprite = "file:" + photo.string();
        sprite.dest = {400, 200, 270, 270};
        DrawList list;
        list.commands.push_back(sprite);
        benchmark::DoNotOptimize(video->PictureSize(sprite.sprite));
        video->Render(list);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FirstShowOfABigPhoto)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace korvallo

BENCHMARK_MAIN();
