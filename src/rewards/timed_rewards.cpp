/*
 * Passes claimed prizes from a shared facility into a saved count. EnsureTimedRewards finds or
 * creates the facility under the app's persistent root, and IntegrationTimedRewards subscribes to
 * it on enable and drops out on disable. Claim calls the subscribers with an index, which the hook
 * looks up as a prize, logs and adds to the store. OneTimeAnimation stands apart: it hides its
 * node once a stored flag is set.
 */
#include "rewards/timed_rewards.h"

#include "core/counters.h"
#include "core/store_keys.h"
#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {

TimedRewardsFacility::TimedRewardsFacility(std::vector<TimedPrize> prizes)
    : prizes_(std::move(prizes)) {}

std::vector<TimedPrize> TimedRewardsFacility::DefaultPrizes() {
    return {{"Coins", 100}, {"Coins", 250}, {"Coins", 500}, {"Gems", 5}};
}

std::optional<TimedPrize> TimedRewardsFacility::Prize(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= prizes_.size()) {
        return std::nullopt;
    }
    return prizes_[static_cast<size_t>(index)];
}

int TimedRewardsFacility::Subscribe(ClaimHandler handler) {
    // Ids start at 1, which leaves 0 free to mean "not subscribed" in IntegrationTimedRewards.
    const int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void TimedRewardsFacility::Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void TimedRewardsFacility::Claim(int index) {
    // Loops over a copy, so a handler may subscribe or unsubscribe during the claim without
    // upsetting the loop. One removed midway is still called this time; one added waits for the
    // next claim.
    const auto handlers = handlers_;
    for (const auto& [id, handler] : handlers) {
        handler(index);
    }
}

namespace {

// Kept on a persistent object so it lives as long as the app, not as a C++ static.
class TimedRewardsHolder : public Component {
  public:
    std::shared_ptr<TimedRewardsFacility> facility = std::make_shared<TimedRewardsFacility>();
    bool HasFrameCalls() const override { return false; }
    const char* TypeName() const override { return "TimedRewardsHolder"; }
};

}  // namespace

std::shared_ptr<TimedRewardsFacility> EnsureTimedRewards(App& app) {
    Node& root = app.PersistentRoot();
    if (auto* holder = root.GetComponentInChildren<TimedRewardsHolder>(true)) {
        return holder->facility;
    }
    return root.CreateChild("TimedRewards").AddComponent<TimedRewardsHolder>().facility;
}

void IntegrationTimedRewards::OnEnable() {
    if (subscription_ == 0) {
        const std::shared_ptr<TimedRewardsFacility> facility = EnsureTimedRewards(GetApp());
        facility_ = facility;
        subscription_ = facility->Subscribe([this](int index) { OnClaimPrizeTimedRewards(index); });
    }
}

void IntegrationTimedRewards::OnDisable() {
    if (const std::shared_ptr<TimedRewardsFacility> facility = facility_.lock()) {
        facility->Unsubscribe(subscription_);
    }
    // Back to 0, or the next enable would take the hook for subscribed and hear no claims.
    subscription_ = 0;
}

void IntegrationTimedRewards::OnClaimPrizeTimedRewards(int index) {
    const std::shared_ptr<TimedRewardsFacility> facility = facility_.lock();
    const std::optional<TimedPrize> prize =
        facility ? facility->Prize(index) : std::optional<TimedPrize>{};
    // A prize the facility does not know has no amount to record.
    if (!prize) {
        GetLog().Write("Timed reward " + std::to_string(index) + " is not a prize; ignored");
        return;
    }
    GetLog().Write(prize->unit);
    GetLog().Write(std::to_string(prize->amount));
    AddToCount(Store(), keys::kMyRewardKey, prize->amount);
    Store().Flush();
}

void OneTimeAnimation::OnEnable() {
    SettingsStore& store = Store();
    if (store.GetInt(keys::kOneTimeDiceAnimation, 0) == 1) {
        GetNode().SetActive(false);
        return;
    }
    // Set on the first enable, so a later one hides the node even within the same run.
    store.SetInt(keys::kOneTimeDiceAnimation, 1);
}

}  // namespace korvallo
