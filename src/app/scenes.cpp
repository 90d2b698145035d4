/*
 * Binds screen names to the functions that build them. These strings are what --scene and
 * Scenes().Load use, so a rename must reach every caller: RunMain starts on "Splash" by default
 * and opens replays on "GameOffline".
 */
#include "app/scenes.h"

#include "app/gallery_screen.h"
#include "app/services_screen.h"

#include "lucky/lucky_dice_roll_screen.h"
#include "ludo/screen/game_offline_scene.h"
#include "platform/app.h"
#include "shell/launcher_screen.h"
#include "shell/splash_screen.h"
#include "snakes/snakes_scenes.h"

namespace korvallo {

void RegisterScenes(App& app) {
    app.Scenes().Register("Splash", BuildSplashScreen);
    app.Scenes().Register("Gallery", BuildGalleryScreen);
    app.Scenes().Register("ServiceBench", BuildServicesScreen);
    app.Scenes().Register("Launcher", BuildLauncherScreen);
    app.Scenes().Register("GameOffline", BuildGameOfflineScene);
    snakes::RegisterSnakesScenes(app);
    app.Scenes().Register("LuckyDiceRoll", BuildLuckyDiceRollScreen);
}

}  // namespace korvallo
