#pragma once
// The main menu in a fresh App: stored values given before it opens, the match screen
// replaced by an empty one so a test sees only that it was loaded.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/app.h"
#include "platform/input_event.h"
#include "platform/node.h"
#include "platform/support/back_key.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ads_manager.h"
#include "shell/launcher.h"
#include "shell/launcher_screen.h"
#include "shell/splash_screen.h"

namespace korvallo::testing {

struct MenuScreen {
    App app;
    Launcher* launcher = nullptr;

    explicit MenuScreen(std::function<void(App&)> before = {}) {
        app.GetLog().SetEcho(false);
        app.Rand().Seed(11);
        if (before) {
            before(app);
        }
        app.Scenes().Register("Launcher", BuildLauncherScreen);
        app.Scenes().Register("Splash", BuildSplashScreen);
        app.Scenes().Register("GameOffline", [](Node&) {});
        app.Scenes().Load("Launcher");
        Bind();
        app.RunFrame();
    }

    void Bind() {
        Node* root = app.Scenes().ActiveRoot();
        launcher = root != nullptr ? root->GetComponentInChildren<Launcher>(true) : nullptr;
    }

    // Past the 6-s cover, into whichever panel the menu opens first.
    void PassCover() { app.RunFor(6.1); }
    // Past the cover as a player who has signed in before.
    static MenuScreen SignedIn(std::function<void(App&)> before = {}) {
        return MenuScreen([before](App& app) {
            app.Store().SetString("PlayerName", "Ada");
            if (before) {
                before(app);
            }
        });
    }

    Node& Find(const std::string& name) {
        Node* node = app.Scenes().ActiveRoot()->FindDeep(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    bool Shown(const std::string& name) { return Find(name).ActiveInHierarchy(); }
    std::string TextOf(const std::string& name) {
        return Find(name).GetComponent<Text>()->GetText();
    }
    std::string Scene() { return app.Scenes().ActiveName(); }
    GameContext& Context() { return EnsureAdsManager(app).Context(); }
    int Coins() const { return app.Store().GetInt("Coins", 0); }
    void PressBack() { testsupport::PressBackKey(app); }
};

}  // namespace korvallo::testing
