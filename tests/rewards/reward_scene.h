#pragma once
// A fresh App with one screen holding a reward panel built as the menu builds it, a settable
// clock, and helpers to reopen the screen, press handlers and read toasts and log lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace korvallo::testing {

struct RewardScene {
    App app;
    std::function<void(Node& root)> build;

    explicit RewardScene(std::function<void(Node& root)> builder) : build(std::move(builder)) {
        app.GetLog().SetEcho(false);
        app.Rand().Seed(5);
        app.Manual()->SetFromIso("2026-12-24T09:00:00Z");
        app.Scenes().Register("Rewards", [this](Node& root) { build(root); });
    }

    // Opens (or reopens, as coming back to the menu does) the screen.
    void Open() {
        app.Scenes().Load("Rewards");
        app.RunFrame();
        app.RunFrame();
    }
    Node& Root() { return *app.Scenes().ActiveRoot(); }
    Node& Find(const std::string& name) {
        Node* node = Root().FindDeep(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    std::string TextOf(const std::string& name) {
        return Find(name).GetComponent<Text>()->GetText();
    }
    void Advance(double seconds) { app.Manual()->Advance(seconds); }
    int Int(const std::string& key, int fallback = 0) { return app.Store().GetInt(key, fallback); }
    std::vector<std::string> Toasts() { return app.GetToasts().TakeShown(); }
    bool Logged(const std::string& line) {
        const std::vector<std::string> lines = app.GetLog().TakeNew();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

}  // namespace korvallo::testing
