#pragma once
// Registers the Snakes-and-Ladders screens under their names.

namespace korvallo {
class App;
}

namespace korvallo::snakes {

void RegisterSnakesScenes(App& app);

}  // namespace korvallo::snakes
