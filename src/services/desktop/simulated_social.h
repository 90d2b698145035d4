#pragma once
// The social network on the desktop: one account from the settings (first name and a
// picture file); sign-in, share and invite open their dialogs on the service overlay;
// everything fails offline.

#include "services/desktop/simulator_kit.h"
#include "services/social_network.h"

namespace korvallo {

class SimulatedSocial final : public SocialNetwork {
  public:
    explicit SimulatedSocial(SimulatorKit kit) : kit_(kit) {}

    void Initialize(LivenessToken owner, std::function<void()> done) override;
    bool Initialized() const override { return initialized_; }
    bool LoggedIn() const override { return loggedIn_; }
    void LogIn(std::vector<std::string> readPermissions, LivenessToken owner,
               std::function<void(const SocialResult&)> done) override;
    void LogOut() override { loggedIn_ = false; }
    void QueryFirstName(LivenessToken owner,
                        std::function<void(const SocialNameResult&)> done) override;
    void QueryPicture(int width, int height, LivenessToken owner,
                      std::function<void(const SocialPictureResult&)> done) override;
    void ShareLink(ShareRequest request, LivenessToken owner,
                   std::function<void(const SocialResult&)> done) override;
    void Invite(InviteRequest request, LivenessToken owner,
                std::function<void(const SocialResult&)> done) override;
    void SetCoverListener(LivenessToken owner, std::function<void(bool covering)> l) override;

  private:
    // Opens a dialog that covers the game, answering `done` with the person's choice; the
    // accepted case first runs `onAccept`.
    void Dialog(std::string title, std::string caption, std::string acceptLabel,
                LivenessToken owner, std::function<void(const SocialResult&)> done,
                std::function<void()> onAccept);
    void Post(std::function<void()> call, double delay);
    void Cover(bool covering);

    SimulatorKit kit_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    LivenessToken coverOwner_;
    std::function<void(bool)> coverListener_;
    SimulatorLife life_;
};

}  // namespace korvallo
