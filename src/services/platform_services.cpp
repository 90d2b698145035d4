/*
 * Finds or installs the component that holds the app's services and delivers their queued answers.
 * Posting an answer starts the pump task, which delivers once a frame and ends when the queue is
 * empty, so an idle app is not kept running.
 */
#include "services/platform_services.h"

#include "platform/app.h"
#include "platform/node.h"
#include "services/desktop/desktop_services.h"

namespace korvallo {

PlatformServices* PlatformServices::Find(App& app) {
    for (const auto& child : app.PersistentRoot().Children()) {
        if (child->Name() == kNodeName && !child->IsDestroyPending()) {
            if (auto* services = child->GetComponent<PlatformServices>()) {
                return services;
            }
        }
    }
    return nullptr;
}

PlatformServices& PlatformServices::Of(App& app) {
    if (PlatformServices* services = Find(app)) {
        return *services;
    }
    return InstallDesktopServices(app, SimulatorConfig{});
}

bool PlatformServices::ImportPicture(const std::string& bytes, const std::filesystem::path& dest,
                                     std::string& error) const {
    if (!pictureImport_) {
        error = "no picture codec";
        return false;
    }
    return pictureImport_(bytes, dest, error);
}

void PlatformServices::Awake() {
    events_.SetOnPost([this] { EnsurePumping(); });
}

void PlatformServices::OnDestroy() {
    events_.SetOnPost({});
}

void PlatformServices::EnsurePumping() {
    // One pump at a time: an answer that posts again finds it still running, and the loop then
    // sees the new entry.
    if (pump_ != 0 && TaskRunning(pump_)) {
        return;
    }
    pump_ = StartTask(Pump(), "pump");
}

Task PlatformServices::Pump() {
    while (!events_.Empty()) {
        // Waiting first keeps an answer from running inside the call that posted it.
        co_await NextFrame();
        events_.Deliver();
    }
}

}  // namespace korvallo
