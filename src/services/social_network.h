#pragma once
// The social network: sign-in, the player's first name and square picture, sharing a link
// and inviting friends. Answers arrive in later frames on the main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/liveness.h"

namespace korvallo {

enum class SocialStatus { kOk, kCancelled, kError };

struct SocialResult {
    SocialStatus status = SocialStatus::kError;
    std::string error;  // why, when not kOk
};

struct SocialNameResult {
    bool ok = false;
    std::string error;
    std::optional<std::string> firstName;  // absent when the account has none
};

// The picture as the network sends it: encoded image bytes (PNG or JPEG), not yet trusted.
struct SocialPictureResult {
    bool ok = false;
    std::string error;
    std::string imageBytes;  // empty when the account has no picture
};

struct ShareRequest {
    std::string link;
    std::string title;
    std::string description;
    std::string pictureAddress;
};

struct InviteRequest {
    std::string message;
    std::string title;
};

class SocialNetwork {
  public:
    virtual ~SocialNetwork() = default;

    virtual void Initialize(LivenessToken owner, std::function<void()> done) = 0;
    virtual bool Initialized() const = 0;
    virtual bool LoggedIn() const = 0;

    virtual void LogIn(std::vector<std::string> readPermissions, LivenessToken owner,
                       std::function<void(const SocialResult&)> done) = 0;
    virtual void LogOut() = 0;
    // Both need a signed-in player.
    virtual void QueryFirstName(LivenessToken owner,
                                std::function<void(const SocialNameResult&)> done) = 0;
    virtual void QueryPicture(int width, int height, LivenessToken owner,
                              std::function<void(const SocialPictureResult&)> done) = 0;

    // The network's own dialogs; kCancelled when the player closes them.
    virtual void ShareLink(ShareRequest request, LivenessToken owner,
                           std::function<void(const SocialResult&)> done) = 0;
    virtual void Invite(InviteRequest request, LivenessToken owner,
                        std::function<void(const SocialResult&)> done) = 0;

    // Told true when the network's screens cover the game and false when they leave. The
    // services already stop game time while they cover it; this is for anything else.
    virtual void SetCoverListener(LivenessToken owner, std::function<void(bool covering)> l) = 0;
};

}  // namespace korvallo
