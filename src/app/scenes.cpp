#include "app/scenes.h"

#include "platform/app.h"
#include "shell/splash_screen.h"

namespace korvallo {

void RegisterScenes(App& app) {
    app.Scenes().Register("Splash", BuildSplashScreen);
}

}  // namespace korvallo
