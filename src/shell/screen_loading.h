#pragma once
// Loading a screen in the background with activation held until its progress passes 0.89,
// and the theme picture every menu screen puts behind itself.

#include <functional>
#include <memory>
#include <string>

#include "platform/task.h"

namespace korvallo {

class App;
class Image;
struct AsyncLoad;

inline constexpr int kThemeCount = 8;

// Starts the background load and lets it activate once it is far enough; `progress` (may be
// empty) hears each frame's figure.
Task LoadScreenInBackground(App& app, std::string scene, std::function<void(float)> progress = {});

// "shop/Themes/Selected/<BgNum>" on `image`; a stored number outside the themes leaves the
// picture as it was.
void ApplyThemePicture(App& app, Image& image);

}  // namespace korvallo
