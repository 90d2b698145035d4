/*
 * Loads a scene in the background while holding its activation, and applies the stored theme
 * picture.
 */
#include "shell/screen_loading.h"

#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/widgets/image.h"
#include "shell/menu_rules.h"

namespace korvallo {

Task LoadScreenInBackground(App& app, std::string scene, std::function<void(float)> progress) {
    std::shared_ptr<AsyncLoad> load = app.Scenes().LoadAsync(scene);
    // Set before the first wait, so the scene cannot take over while progress is still being
    // reported.
    load->allowSceneActivation = false;
    while (!load->isDone && load->progress <= kActivationProgress) {
        if (progress) {
            progress(load->progress);
        }
        co_await NextFrame();
    }
    // The loop ends without reporting the figure that ended it; this call passes it on.
    if (progress) {
        progress(load->progress);
    }
    load->allowSceneActivation = true;
}

void ApplyThemePicture(App& app, Image& image) {
    const int theme = app.Store().GetInt(keys::kBgNum, 0);
    if (theme < 0 || theme >= kThemeCount) {
        app.GetLog().Write("Theme " + std::to_string(theme) + " is not one of the themes");
        return;
    }
    image.SetSprite("shop/Themes/Selected/" + std::to_string(theme));
}

}  // namespace korvallo
