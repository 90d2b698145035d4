/*
 * Gives the simulators the app's connection state, weighted random choices and its log.
 */
#include "services/desktop/simulator_kit.h"

#include "platform/app.h"

namespace korvallo {

bool SimulatorKit::Online() const {
    return app.Net().IsReachable();
}

bool SimulatorKit::Chance(double rate) const {
    // Certain outcomes return without drawing, so they do not advance the random source.
    if (rate >= 1.0) {
        return true;
    }
    if (rate <= 0.0) {
        return false;
    }
    return random.Value() < static_cast<float>(rate);
}

void SimulatorKit::Log(const std::string& line) const {
    app.GetLog().Write(line);
}

}  // namespace korvallo
