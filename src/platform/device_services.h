#pragma once
// The phone's own services as the desktop provides them: the share sheet, opening a web
// address, the gallery picker, keep-awake, the safe area and the store's review prompt;
// and, at the end, the social sign-in the game may offer, simulated locally.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keep_awake.h"
#include "platform/safe_area.h"

namespace korvallo {

class Log;
class ProcessLauncher;

class DeviceServices {
  public:
    // Starts a program with its argument list (never through a shell); false on failure.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    using ClipboardWriter = std::function<void(std::string_view text)>;

    // `log` may be null; it must outlive this object. Nothing is started on the desktop
    // until UseDesktopOpener, so tests never open a browser.
    explicit DeviceServices(Log* log);
    ~DeviceServices();
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    // The share sheet: logs "Share: <subject> | <text>" and puts the text on the
    // clipboard when there is one.
    void Share(std::string_view subject, std::string_view text);
    void SetClipboard(ClipboardWriter writer) { clipboard_ = std::move(writer); }

    // Hands an http or https address to the opener; anything else is refused and logged.
    // True when the opener took it.
    bool OpenAddress(std::string_view address);
    // Tests pass a recorder; null goes back to only logging.
    void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    // The real thing: `xdg-open <address>` started with posix_spawnp.
    void UseDesktopOpener();

    // The gallery picker answers with the path automation gave for the next pick, once;
    // the desktop has no picker of its own, so otherwise nothing is picked.
    void SetNextGalleryPick(std::string path) { nextGalleryPick_ = std::move(path); }
    std::optional<std::string> PickFromGallery();

    // The store decides whether its prompt shows; here the request is only logged.
    void RequestStoreReview();
    int ReviewRequests() const { return reviewRequests_; }

    KeepAwake& Awake() { return keepAwake_; }
    SafeArea& Safe() { return safeArea_; }
    const SafeArea& Safe() const { return safeArea_; }

  private:
    void Write(const std::string& line);

    Log* log_;
    Launcher launcher_;
    ClipboardWriter clipboard_;
    std::unique_ptr<ProcessLauncher> desktopLauncher_;
    std::optional<std::string> nextGalleryPick_;
    int reviewRequests_ = 0;
    KeepAwake keepAwake_;
    SafeArea safeArea_;
};

// --- social sign-in ---

struct SocialAccount {
    std::optional<std::string> firstName;  // absent when the account has none
    std::string picturePath;               // a square picture to import; empty for none
};

struct SignInResult {
    bool ok = false;
    std::string error;  // why ok is false
    SocialAccount account;
};

class SignInProvider {
  public:
    using Callback = std::function<void(SignInResult)>;
    virtual ~SignInProvider() = default;

    virtual bool SignedIn() const = 0;
    // The answer comes from a later Advance, never from inside this call.
    virtual void SignIn(Callback done) = 0;
    virtual void SignOut() = 0;
    // Once a frame with real time. Callbacks may sign in again or destroy the provider.
    virtual void Advance(double realDelta) = 0;
};

// Answers every sign-in with one fixed account after a delay, or with an error set for
// the next attempt; sign-ins asked while one is running share its answer.
class LocalSignIn final : public SignInProvider {
  public:
    static constexpr double kDefaultDelaySeconds = 1.0;

    explicit LocalSignIn(SocialAccount account = {std::string("Player"), std::string()},
                         double delaySeconds = kDefaultDelaySeconds);
    ~LocalSignIn() override;

    bool SignedIn() const override { return signedIn_; }
    void SignIn(Callback done) override;
    void SignOut() override { signedIn_ = false; }
    void Advance(double realDelta) override;

    void SetAccount(SocialAccount account) { account_ = std::move(account); }
    // The next sign-in fails with this error (cancelled, no network, ...).
    void FailNext(std::string error) { nextError_ = std::move(error); }
    bool Busy() const { return !waiting_.empty(); }

  private:
    SocialAccount account_;
    double delaySeconds_;
    double elapsed_ = 0.0;
    bool signedIn_ = false;
    std::optional<std::string> nextError_;
    std::vector<Callback> waiting_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvallo
