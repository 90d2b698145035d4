#include "snakes/snakes_scenes.h"

#include "platform/app.h"
#include "snakes/match_screens.h"

namespace korvallo::snakes {

void RegisterSnakesScenes(App& app) {
    app.Scenes().Register(kComputerScene, BuildComputerSingleScreen);
    app.Scenes().Register(kTwoPlayerScene, BuildMainOfflineScreen);
    app.Scenes().Register(kRemoteScene, BuildOnlineBotScreen);
}

}  // namespace korvallo::snakes
