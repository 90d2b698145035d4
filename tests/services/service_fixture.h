#pragma once
// A fresh app with the desktop simulators and a recording owner, driven frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "services/desktop/desktop_services.h"
#include "services/platform_services.h"

namespace korvallo::testing {

// Writes down every answer it gets, with the frame it came in.
class Recorder final : public Component {
  public:
    struct Entry {
        std::string what;
        std::uint64_t frame;
    };

    std::function<void()> Note(std::string what) {
        return [this, what] { Add(what); };
    }
    std::function<void(const std::string&)> NoteError(std::string what) {
        return [this, what](const std::string& error) { Add(what + ": " + error); };
    }
    void Add(const std::string& what) { entries.push_back({what, GetApp().Time().Frame()}); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& e : entries) {
            names.push_back(e.what);
        }
        return names;
    }
    LivenessToken Me() const { return LivenessToken::Of(*this); }
    bool HasFrameCalls() const override { return false; }

    std::vector<Entry> entries;
};

// Taps the shown button of the services' screens bound to `handler`, as `press` would.
inline bool PressServiceButton(App& app, const std::string& handler) {
    std::vector<Button*> buttons;
    app.PersistentRoot().GetComponentsInChildren<Button>(buttons);
    for (Button* button : buttons) {
        if (button->HandlerName() == handler && button->IsActiveAndEnabled()) {
            button->Click();
            return true;
        }
    }
    return false;
}

// Any unit the network knows serves the tests.
inline constexpr const char* kTestUnit = "test/unit";

inline SimulatorConfig QuickConfig() {
    SimulatorConfig config;
    config.loadSeconds = 0.5;
    config.answerSeconds = 0.2;
    config.videoSeconds = 2.0;
    config.selfCloseSeconds = 4.0;
    return config;
}

class ServiceFixture : public ::testing::Test {
  protected:
    explicit ServiceFixture(SimulatorConfig config = QuickConfig())
        : services(InstallDesktopServices(app, config, 7)),
          owner(app.PersistentRoot().CreateChild("Owner").AddComponent<Recorder>()) {}

    // Initialises the primary network and loads one advert of each kind.
    void LoadAds() {
        services.Ads().Initialize(owner.Me(), {});
        app.RunFor(0.3);
        for (FullScreenAd kind :
             {FullScreenAd::kInterstitial, FullScreenAd::kRewarded, FullScreenAd::kAppOpen}) {
            services.Ads().Load(kind, kTestUnit, owner.Me(), {});
        }
        app.RunFor(0.6);
    }

    bool Press(const std::string& handler) { return PressServiceButton(app, handler); }

    bool OverlayOpen() {
        Node* overlay = app.PersistentRoot().Find("PlatformServices/ServiceOverlay");
        return overlay != nullptr && overlay->ActiveSelf();
    }

    App app;
    PlatformServices& services;
    Recorder& owner;
};

}  // namespace korvallo::testing
