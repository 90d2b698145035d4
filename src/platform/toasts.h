#pragma once
// Transient text messages of both kinds, kept as a queue that the screens draw: the
// platform toast (short or long, one at a time, each waiting its turn as on a phone) and
// the game's own in-app toast (any duration, middle or bottom centre).

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvallo {

class Log;

enum class ToastKind { kPlatform, kInApp };
enum class ToastPosition { kMiddleCenter, kBottomCenter };

struct VisibleToast {
    ToastKind kind = ToastKind::kPlatform;
    std::string text;
    ToastPosition position = ToastPosition::kBottomCenter;
    double elapsed = 0.0;   // seconds since it appeared
    double duration = 0.0;  // seconds it stays in all
    float alpha = 1.0f;     // fades in and out at the ends
};

class Toasts {
  public:
    static constexpr double kShortSeconds = 2.0;
    static constexpr double kLongSeconds = 3.5;
    static constexpr double kFadeSeconds = 0.2;
    // Longer in-app durations are cut to this, so no message stays for ever.
    static constexpr double kMaxInAppSeconds = 60.0;
    // Platform toasts beyond this many waiting are dropped, as a phone drops them.
    static constexpr size_t kMaxWaitingPlatform = 50;

    // `log` may be null; it must outlive the queue.
    explicit Toasts(Log* log);

    // Queued behind the platform toasts already showing or waiting.
    void ShowPlatform(std::string text, bool longDuration);
    // Shown at once; it replaces an in-app toast showing at the same position. A duration
    // that is not positive only clears that position (the text is still logged and listed).
    void ShowInApp(std::string text, double seconds, ToastPosition position);

    // Once a frame with real (unscaled) time: toasts keep running while the game is paused.
    void Advance(double realDelta);

    // What to draw now: the platform toast first, then in-app toasts in showing order.
    std::vector<VisibleToast> Visible() const;
    bool Empty() const { return !platform_ && waiting_.empty() && inApp_.empty(); }

    // Texts asked for since the last call, in order, also those still waiting their turn.
    std::vector<std::string> TakeShown();

  private:
    struct Entry {
        ToastKind kind;
        std::string text;
        ToastPosition position;
        double duration;
        double elapsed = 0.0;
    };

    void Record(std::string_view text);
    static VisibleToast ToVisible(const Entry& entry);

    Log* log_;
    std::optional<Entry> platform_;
    std::deque<Entry> waiting_;
    std::vector<Entry> inApp_;
    std::vector<std::string> shown_;
};

}  // namespace korvallo
