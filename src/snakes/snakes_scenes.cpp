/*
 * Ties six scene names, three on the menu side and three for matches, to the functions that build
 * their screens. The builders are passed on as functions and not called here.
 */
#include "snakes/snakes_scenes.h"

#include "platform/app.h"
#include "snakes/match_screens.h"
#include "snakes/menu_screens.h"
#include "snakes/scene_changer.h"

namespace korvallo::snakes {

void RegisterSnakesScenes(App& app) {
    app.Scenes().Register(kMenuScene, BuildSnakesMenuScreen);
    app.Scenes().Register(kBetScene, BuildCoinSelectionLobbyScreen);
    app.Scenes().Register(kSearchScene, BuildOnlineJoiningLobbyScreen);
    app.Scenes().Register(kComputerScene, BuildComputerSingleScreen);
    app.Scenes().Register(kTwoPlayerScene, BuildMainOfflineScreen);
    app.Scenes().Register(kRemoteScene, BuildOnlineBotScreen);
}

}  // namespace korvallo::snakes
