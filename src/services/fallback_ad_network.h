#pragma once
// The second advertising network, used when the primary one has nothing loaded: adverts are
// named placements that are loaded and shown. Answers arrive in later frames, main thread.

#include <functional>
#include <string>

#include "platform/liveness.h"
#include "services/ad_network.h"

namespace korvallo {

enum class FallbackOutcome { kCompleted, kSkipped, kUnknown };

// started -> clicked (any number of times) -> completed with its outcome; or failed.
struct FallbackShowEvents {
    std::function<void()> started;
    std::function<void()> clicked;
    std::function<void(FallbackOutcome outcome)> completed;
    std::function<void(const std::string& error)> failed;
};

class FallbackAdNetwork {
  public:
    virtual ~FallbackAdNetwork() = default;

    // `done` gets whether the network started.
    virtual void Initialize(std::string gameId, bool testMode, LivenessToken owner,
                            std::function<void(bool ok)> done) = 0;
    virtual bool Initialized() const = 0;

    virtual void Load(const std::string& placement, LivenessToken owner, AdLoadDone done) = 0;
    virtual bool IsLoaded(const std::string& placement) const = 0;
    // Uses up the loaded placement; without one it fails.
    virtual void Show(const std::string& placement, LivenessToken owner,
                      FallbackShowEvents events) = 0;

    virtual void ShowBanner(int height) = 0;
    virtual void HideBanner() = 0;
    virtual bool BannerShown() const = 0;
};

}  // namespace korvallo
