/*
 * Circulates a pool of coin nodes between coinsQueue_, the idle ones, and inFlight_, while coins_
 * keeps each one made. FillPool adds hidden coins step by step, AnimateCoin takes the front of the
 * queue and tweens it to the target, and Land returns it to the back. A coin belongs to one of the
 * two lists at a time. OnEnable repairs what hiding interrupted, in both flights and filling.
 */
#include "rewards/coin_animation.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/motion/tween.h"
#include "platform/node.h"
#include "platform/widgets/image.h"

namespace korvallo {

namespace {
constexpr const char* kFillTag = "FillPool";
}

void CoinAnimation::Start() {
    started_ = true;
    StartFilling();
}

void CoinAnimation::OnEnable() {
    RecallStrandedCoins();
    // Hiding the effect ends its filling step; showing it again finishes the pool, which
    // would otherwise stay short for good.
    if (started_) {
        StartFilling();
    }
}

void CoinAnimation::StartFilling() {
    // The tag check keeps a second FillPool from running beside one that is still waiting.
    if (MadeCount() < kPoolSize && !HasTaskTagged(kFillTag)) {
        StartTask(FillPool(), kFillTag);
    }
}

Task CoinAnimation::FillPool() {
    // Counting from coins_ lets a restarted fill go on where it stopped: after 7 coins the next is
    // "Coin7".
    while (MadeCount() < kPoolSize) {
        Node& coin = GetNode().CreateChild("Coin" + std::to_string(MadeCount()));
        coin.Place({}, animatedCoinTemplate.size);
        Image& picture = coin.AddComponent<Image>(animatedCoinTemplate.sprite);
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        coin.SetActive(false);
        coins_.push_back(&coin);
        coinsQueue_.push_back(&coin);
        co_await Wait(kFillInterval);
    }
}

void CoinAnimation::AnimateCoin() {
    if (coinsQueue_.empty()) {
        return;
    }
    Node& coin = *coinsQueue_.front();
    coinsQueue_.pop_front();
    inFlight_.push_back(&coin);
    coin.SetActive(true);

    Random& random = Rand();
    const Vec2 from =
        initialposition != nullptr ? initialposition->WorldCenter() : GetNode().WorldCenter();
    const float spread = random.Range(-kStartSpreadWorldUnits, kStartSpreadWorldUnits);
    // The largest spread, 0.2 units, moves the start 38.4 pixels to either side.
    coin.SetPosition(coin.WorldToParentPosition({from.x + spread * kPixelsPerWorldUnit, from.y}));

    const float seconds = random.Range(kShortestFlight, kLongestFlight);
    // Where the target stands now: a target that moves later does not bend this flight.
    const Vec2 to =
        targetposition != nullptr ? targetposition->WorldCenter() : GetNode().WorldCenter();
    const MotionPace pace = GetApp().Display().motion;
    // Reduced motion: no overshooting or bouncing on the way.
    Tween::MoveTo(coin, coin.WorldToParentPosition(to), PacedSeconds(pace, seconds),
                  ReducedMotion(pace) ? Ease::kInOutQuad : easeType)
        .OnComplete([this, &coin] { Land(coin); });
}

void CoinAnimation::Land(Node& coin) {
    auto it = std::find(inFlight_.begin(), inFlight_.end(), &coin);
    // A coin that is not in flight is ignored, so it cannot enter the queue twice.
    if (it == inFlight_.end()) {
        return;
    }
    inFlight_.erase(it);
    coin.SetActive(false);
    coinsQueue_.push_back(&coin);
}

void CoinAnimation::RecallStrandedCoins() {
    // A copy, because Land erases from inFlight_ during the loop.
    const std::vector<Node*> stranded = inFlight_;
    for (Node* coin : stranded) {
        Tween::Kill(*coin);
        Land(*coin);
    }
}

}  // namespace korvallo
