#pragma once
// Panels fitted to the screen's safe area (notches, system bars), refitted when it changes.

#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace korvallo {

class SafeAreaPanel;

// The process-wide "safe area changed" event: the panels listening while enabled.
struct SafeAreaChangedEvent {
    std::vector<SafeAreaPanel*> listeners;
    void Raise(const RectF& safe) const;
};

// Polls the platform's safe rectangle every 0.2 s while enabled and raises the event when it
// differs from the one it remembers.
class SafeAreaDetection : public Component {
  public:
    static constexpr double kPollSeconds = 0.2;
    const char* TypeName() const override { return "SafeAreaDetection"; }

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    Task Poll();
    RectF known_;
};

// Stretches its node over the safe area when it wakes and on every change.
class SafeAreaPanel : public Component {
  public:
    void Fit(const RectF& safe);
    const char* TypeName() const override { return "SafeAreaPanel"; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvallo
