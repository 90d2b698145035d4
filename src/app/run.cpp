#include "app/run.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/asset_dir.h"
#include "app/backends.h"
#include "app/check_store.h"
#include "app/hold_data_dir.h"
#include "app/layout_check_run.h"
#include "app/layout_check_setups.h"
#include "app/match_start.h"
#include "app/options.h"
#include "app/picture_import.h"
#include "app/scenes.h"
#include "app/simulate.h"
#include "app/verify.h"
#include "core/display_settings.h"
#include "core/open_bet.h"
#include "core/sound/radio_stations.h"
#include "core/store_keys.h"
#include "ludo/match/saved_match.h"
#include "ludo/match/setup_values.h"
#include "platform/app.h"
#include "platform/asset_files.h"
#include "platform/automation/script.h"
#include "platform/automation/script_runner.h"
#include "platform/frame_pacer.h"
#include "platform/settings_store.h"
#include "platform/store/data_dir.h"
#include "platform/store/data_dir_lock.h"
#include "platform/toast_overlay.h"
#include "rewards/fortune_wheel_manager.h"
#include "services/ads_manager.h"
#include "services/desktop/desktop_services.h"
#include "snakes/game_control.h"

namespace korvallo {

namespace {

volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int) {
    gStopSignal = 1;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The interactive loop: frames at the display's pace, and when nothing moves, waiting for
// events instead of redrawing.
void RunInteractive(App& app, FramePacer& pacer) {
    while (!app.QuitRequested() && gStopSignal == 0) {
        pacer.RunOneFrame();
    }
}

// Headless and on an in-memory store: the check leaves nothing on disk.
int RunLayoutCheckMain(RunOptions options) {
    options.headless = true;
    App app;
    // The screens' own lines would bury the findings; and the check sends nothing out.
    app.GetLog().SetEcho(false);
    app.Net().Set(false);
    std::string error;
    const std::filesystem::path assetDir = ResolveAssetDir();
    if (!InstallBackends(app, options, assetDir, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    InstallToastOverlay(app);
    RegisterScenes(app);
    // Every screen is opened on an empty store, so the setting is the app's, not a stored key.
    if (options.largerText) {
        app.Display().textScale = display_settings::kLargerTextScale;
    }
    std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);
    if (options.largerText) {
        size += " (larger text)";
    }
    const int findings =
        RunLayoutCheck(app, LayoutCheckSetups(app, ScreensWithSetups()), size, std::cout);
    return findings == 0 ? 0 : 1;
}

// Pictures of the art pack stand in for the social account's and the gallery's photos.
SimulatorConfig DesktopDefaults(const std::filesystem::path& assetDir) {
    const AssetFiles files(assetDir);
    SimulatorConfig config;
    config.socialPictureFile = files.Find("Profile_images/42", {".webp", ".png", ".jpg"}).string();
    config.galleryPictureFile =
        files.Find("Profile_images/101", {".webp", ".png", ".jpg"}).string();
    return config;
}

}  // namespace

void OpenDataDir(App& app, const std::filesystem::path& dataDir,
                 const std::filesystem::path& assetDir, std::optional<std::uint64_t> seed) {
    app.Store().Open(dataDir);
    app.SetDataDir(dataDir);
    // Text size and animation pace follow the player's settings from the first frame on.
    display_settings::Follow(app);
    SettleOpenBetAtStart(app, ResumableBetMatch(app.Store()));
    SettleFortunePrizeAtStart(app);
    InstallPictureImport(InstallDesktopServices(
        app, LoadSimulatorConfig(dataDir, DesktopDefaults(assetDir), app.GetLog()), seed));
}

int RunMain(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    ParsedCommandLine parsed = ParseCommandLine(args);
    if (parsed.exitNow) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const RunOptions& options = parsed.options;
    if (options.simulate.requested) {
        return RunSimulate(options);
    }
    if (options.verify.requested) {
        return RunVerify(options.verify, std::cout, std::cerr);
    }
    if (options.checkStore) {
        return RunCheckStore(ResolveDataDir(options.dataDir), std::cout);
    }

    if (options.checkLayout) {
        return RunLayoutCheckMain(options);
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    App app;
    if (options.seed) {
        app.Rand().Seed(*options.seed);
    }
    // Scripts run on the settable clock so they are reproducible; players get the real one.
    if (options.script.empty()) {
        app.UseRealClock();
        app.Device().UseDesktopOpener();
    }

    std::optional<ParsedScript> script;
    if (!options.script.empty()) {
        auto text = ReadFile(options.script);
        if (!text) {
            std::fprintf(stderr, "korvallo: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        script = ParseScript(*text);
        if (script->error) {
            std::fprintf(stderr, "line %d: %s\n", script->error->line,
                         script->error->reason.c_str());
            return 2;
        }
    }

    // What can be checked is checked before the disk is touched: a start that fails on an
    // unknown screen or a missing display leaves no data folder behind.
    RegisterScenes(app);
    std::string first = options.scene.empty() ? "Splash" : options.scene;
    if (!app.Scenes().Has(first)) {
        std::string names;
        for (const std::string& name : app.Scenes().Names()) {
            names += (names.empty() ? "" : ", ") + ("\"" + name + "\"");
        }
        std::fprintf(stderr, "korvallo: there is no screen called %s; the screens are %s\n",
                     first.c_str(), names.c_str());
        return 2;
    }
    std::string error;
    const std::filesystem::path assetDir = ResolveAssetDir();
    if (!InstallBackends(app, options, assetDir, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    const std::filesystem::path dataDir = ResolveDataDir(options.dataDir);
    DataDirLock dataLock;
    if (!HoldDataDir(dataLock, dataDir, options.headless, app.GetLog())) {
        return 1;
    }
    OpenDataDir(app, dataDir, assetDir, options.seed);

    if (options.replay.requested) {
        const std::vector<SavedMatch> replays = ReadReplays(app.Store());
        if (options.replay.number > static_cast<int>(replays.size())) {
            std::fprintf(stderr, "korvallo: there is no replay %d; %zu finished matches are kept\n",
                         options.replay.number, replays.size());
            return 2;
        }
        PrepareReplay(app, replays[options.replay.number - 1]);
        first = "GameOffline";
    }
    if (options.players > 0) {
        WriteMatchStart(
            app, {options.players, options.computer, options.remote, options.quick, options.bet});
    }
    // Headless runs (tests, automation) reach no station unless the data folder names one.
    app.Process().Get<RadioStations>().list = LoadRadioStations(
        dataDir, options.headless ? std::vector<RadioStation>{} : DefaultRadioStations(),
        app.GetLog());
    app.Process().Get<DemoAutoplay>().enabled = options.autoplay;
    app.Process().Get<snakes::SnakesAutoplay>().enabled = options.autoplay;
    InstallToastOverlay(app);
    app.Scenes().Load(first);

    FramePacer pacer(app, options.headless, [] { return gStopSignal != 0; });
    int status = 0;
    if (script) {
        ScriptHost host;
        host.runFrame = [&pacer] { pacer.RunScriptedFrame(); };
        host.runFrames = [&pacer](int frames) { return pacer.RunScriptedFrames(frames); };
        host.screenshot = [&app](const std::string& path, std::string& why) {
            app.Render();
            if (!app.Video().SaveScreenshot(path)) {
                why = "could not write " + path;
                return false;
            }
            return true;
        };
        ScriptRunner runner(app, host, std::cout, std::cerr);
        status = runner.Run(script->commands);
    } else {
        RunInteractive(app, pacer);
    }
    // Whatever ended the run, the screens now close because the game quits: a match in
    // progress stays saved to be continued.
    app.RequestQuit();
    app.Store().Flush();
    return status;
}

}  // namespace korvallo
