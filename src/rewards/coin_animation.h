#pragma once
// The flying-coins effect: a fixed pool of coin pictures, each call sending one idle coin
// from one point of the screen to another. It only shows money moving; it never pays.

#include <deque>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/motion/ease.h"

namespace korvallo {

class Node;

// The picture every coin of the pool is made from.
struct CoinTemplate {
    std::string sprite = "ui/coin";
    Vec2 size{72.0f, 72.0f};
};

class CoinAnimation : public Component {
  public:
    static constexpr int kPoolSize = 20;
    static constexpr double kFillInterval = 0.1;
    // The start point is spread sideways by up to this many world units either way; a world
    // unit is a tenth of the screen's height, 192 reference pixels.
    static constexpr float kStartSpreadWorldUnits = 0.2f;
    static constexpr float kPixelsPerWorldUnit = 192.0f;
    static constexpr float kShortestFlight = 0.7f;
    static constexpr float kLongestFlight = 1.8f;

    CoinTemplate animatedCoinTemplate;
    Node* initialposition = nullptr;
    Node* targetposition = nullptr;
    Ease easeType = Ease::kInOutQuad;

    // Sends the coin that has been idle longest; with no idle coin (all flying, or the pool
    // still filling) nothing happens and the caller is not told.
    void AnimateCoin();

    int IdleCount() const { return static_cast<int>(coinsQueue_.size()); }
    int InFlightCount() const { return static_cast<int>(inFlight_.size()); }
    int MadeCount() const { return static_cast<int>(coins_.size()); }
    // Every coin made so far, in the order made.
    const std::vector<Node*>& Coins() const { return coins_; }

    const char* TypeName() const override { return "CoinAnimation"; }

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    Task FillPool();
    void StartFilling();
    void Land(Node& coin);
    // Coins left standing in the air while the effect was hidden go back to the pool.
    void RecallStrandedCoins();

    std::deque<Node*> coinsQueue_;
    std::vector<Node*> inFlight_;
    std::vector<Node*> coins_;
    bool started_ = false;
};

}  // namespace korvallo
