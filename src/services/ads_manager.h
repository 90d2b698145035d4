#pragma once
// The one persistent advertising object; it carries the game context across screen loads.

#include "core/game_context.h"
#include "platform/component.h"
#include "platform/liveness.h"

namespace korvallo {

class App;

class AdsManager : public Component {
  public:
    static constexpr const char* kNodeName = "AdsManager";

    GameContext& Context() { return context_; }
    const GameContext& Context() const { return context_; }
    const char* TypeName() const override { return "AdsManager"; }

  private:
    GameContext context_;
};

// The instance under the app's persistent root, made on first use, so the context's defaults
// apply once per process however many screens ask for it.
AdsManager& EnsureAdsManager(App& app);
// Nothing when no screen has asked for it yet.
AdsManager* FindAdsManager(App& app);

// A screen component's lookup of the adapter: searched for once, on first use, then kept
// for as long as that instance lives, so per-frame code reads the context through a pointer.
class AdsManagerRef {
  public:
    AdsManager& Get(App& app);

  private:
    AdsManager* ads_ = nullptr;
    LivenessToken life_;
};

}  // namespace korvallo
