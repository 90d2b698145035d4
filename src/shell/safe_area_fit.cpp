/*
 * Keeps panels inside the device's safe rectangle. SafeAreaDetection polls that rectangle and
 * raises the process-wide event when it moves; each enabled SafeAreaPanel is on the event's list
 * and turns the new rectangle into anchors. Panels also fit themselves on waking, so they do not
 * wait for a change.
 */
#include "shell/safe_area_fit.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/node.h"
#include "platform/safe_area.h"
#include "shell/menu_rules.h"

namespace korvallo {

namespace {

bool SameRect(const RectF& a, const RectF& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

void SafeAreaChangedEvent::Raise(const RectF& safe) const {
    // A panel may unsubscribe while being fitted; walk a copy.
    const std::vector<SafeAreaPanel*> copy = listeners;
    for (SafeAreaPanel* panel : copy) {
        panel->Fit(safe);
    }
}

void SafeAreaDetection::Awake() {
    // Remembering the rectangle now keeps the first poll from raising an event when nothing has
    // moved.
    known_ = GetApp().Device().Safe().Get();
}

void SafeAreaDetection::OnEnable() {
    StartTask(Poll(), "SafeAreaDetection");
}

Task SafeAreaDetection::Poll() {
    for (;;) {
        co_await WaitRealtime(kPollSeconds);
        const RectF current = GetApp().Device().Safe().Get();
        if (!SameRect(current, known_)) {
            known_ = current;
            Process().Get<SafeAreaChangedEvent>().Raise(current);
        }
    }
}

void SafeAreaPanel::Fit(const RectF& safe) {
    const RectF& screen = SafeArea::kFullScreen;
    const auto [min, max] = SafeAreaAnchors(safe, {screen.w, screen.h});
    Layout& layout = GetNode().GetLayout();
    layout.anchorMin = min;
    layout.anchorMax = max;
    // With position and size cleared, the anchors alone decide the rectangle.
    layout.position = {};
    layout.size = {};
}

void SafeAreaPanel::Awake() {
    Fit(GetApp().Device().Safe().Get());
}

void SafeAreaPanel::OnEnable() {
    auto& listeners = Process().Get<SafeAreaChangedEvent>().listeners;
    // A panel is listed once at most, so one change fits it once.
    if (std::find(listeners.begin(), listeners.end(), this) == listeners.end()) {
        listeners.push_back(this);
    }
}

void SafeAreaPanel::OnDisable() {
    auto& listeners = Process().Get<SafeAreaChangedEvent>().listeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

}  // namespace korvallo
