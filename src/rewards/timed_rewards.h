#pragma once
// The daily and timed rewards facility the platform offers: it keeps its own prizes and panel
// and raises a claim event with the prize's index; the game only listens. On the desktop the
// facility is this stand-in, whose claims come from whoever calls Claim.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace korvallo {

class App;

struct TimedPrize {
    std::string unit;
    int amount = 0;
};

class TimedRewardsFacility {
  public:
    using ClaimHandler = std::function<void(int index)>;

    explicit TimedRewardsFacility(std::vector<TimedPrize> prizes = DefaultPrizes());

    static std::vector<TimedPrize> DefaultPrizes();

    // The prize at `index`, nullopt outside the facility's list.
    std::optional<TimedPrize> Prize(int index) const;
    int Subscribe(ClaimHandler handler);
    void Unsubscribe(int id);
    // The facility's panel claimed prize `index`: every subscriber hears of it.
    void Claim(int index);

  private:
    std::vector<TimedPrize> prizes_;
    std::vector<std::pair<int, ClaimHandler>> handlers_;
    int nextId_ = 1;
};

// The process-wide facility, made on first use (it survives screen changes).
std::shared_ptr<TimedRewardsFacility> EnsureTimedRewards(App& app);

// Records the prizes claimed through the facility while its object is shown.
class IntegrationTimedRewards : public Component {
  public:
    void OnClaimPrizeTimedRewards(int index);

    bool HasFrameCalls() const override { return false; }
    const char* TypeName() const override { return "IntegrationTimedRewards"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The facility may go before this hook when the app is taken down.
    std::weak_ptr<TimedRewardsFacility> facility_;
    int subscription_ = 0;
};

// The dice hint that shows on the very first opening only.
class OneTimeAnimation : public Component {
  public:
    bool HasFrameCalls() const override { return false; }
    const char* TypeName() const override { return "OneTimeAnimation"; }

  protected:
    void OnEnable() override;
};

}  // namespace korvallo
