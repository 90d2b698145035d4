/*
 * Simulates a social account with two flags, initialized and logged in, and the settings for its
 * name and picture. Sign-in, share and invite all run through Dialog, which reports to the cover
 * listener and turns the outcome into a SocialResult. The name and picture queries skip the dialog
 * and answer from the queue after the reply delay, and they need a login first. None of these
 * operations checks the initialized flag.
 */
#include "services/desktop/simulated_social.h"

#include <fstream>
#include <sstream>

#include "services/desktop/service_dialog.h"

namespace korvallo {

namespace {

SocialResult Error(std::string why) {
    return {SocialStatus::kError, std::move(why)};
}

}  // namespace

// Ties each queued step to this object's life, since the steps capture this and would otherwise
// touch a destroyed object.
void SimulatedSocial::Post(std::function<void()> call, double delay) {
    kit_.events.Post(life_.Token(), delay, std::move(call));
}

// Does nothing while no listener is set or after the listener's owner has gone.
void SimulatedSocial::Cover(bool covering) {
    Answer(coverOwner_, coverListener_, covering);
}

// One listener is kept, so a second call replaces the first together with its owner.
void SimulatedSocial::SetCoverListener(LivenessToken owner, std::function<void(bool)> l) {
    coverOwner_ = std::move(owner);
    coverListener_ = std::move(l);
}

void SimulatedSocial::Initialize(LivenessToken owner, std::function<void()> done) {
    Post(
        [this, owner, done] {
            // Set before the answer, so the callback already sees Initialized() as true. It does
            // not depend on the connection.
            initialized_ = true;
            Answer(owner, done);
        },
        kit_.config.answerSeconds);
}

// Each call ends in one of three ways: offline error, busy error or the dialog's outcome. Only the
// last involves the cover listener, and onAccept runs only when the person accepts.
void SimulatedSocial::Dialog(std::string title, std::string caption, std::string acceptLabel,
                             LivenessToken owner, std::function<void(const SocialResult&)> done,
                             std::function<void()> onAccept) {
    if (!kit_.Online()) {
        Post([owner, done] { Answer(owner, done, Error("offline")); }, kit_.config.answerSeconds);
        return;
    }
    const bool opened =
        OpenServiceDialog(kit_, life_.Token(),
                          {std::move(title), std::move(caption), "ui/logo", std::move(acceptLabel)},
                          [this, owner, done, onAccept](DialogOutcome outcome) {
                              // The cover is lifted before the result is delivered, so the
                              // caller's callback runs with the listener already told that the
                              // game is uncovered.
                              Cover(false);
                              SocialResult result;
                              if (outcome == DialogOutcome::kAccepted) {
                                  result.status = SocialStatus::kOk;
                                  if (onAccept) {
                                      // Runs before the answer, so a LogIn callback that asks
                                      // LoggedIn() gets true.
                                      onAccept();
                                  }
                              } else if (outcome == DialogOutcome::kCancelled) {
                                  result = {SocialStatus::kCancelled, "cancelled"};
                              } else {
                                  result = Error("the network reported an error");
                              }
                              Answer(owner, done, result);
                          });
    // Returning here skips the cover notice below: a dialog that never opened must not report the
    // game as covered, because no outcome would follow to uncover it.
    if (!opened) {
        Post([owner, done] { Answer(owner, done, Error("another dialog is open")); }, 0.0);
        return;
    }
    // Queued, so the listener is not called from inside LogIn, ShareLink or Invite.
    Post([this] { Cover(true); }, 0.0);
}

void SimulatedSocial::LogIn(std::vector<std::string> readPermissions, LivenessToken owner,
                            std::function<void(const SocialResult&)> done) {
    std::string asked;
    // Joins the permissions for the caption: "a" and "b" give "a, b". An empty list leaves the
    // text empty and the caption then has no second line.
    for (const std::string& permission : readPermissions) {
        asked += (asked.empty() ? "" : ", ") + permission;
    }
    // The substitute text is for the dialog only; QueryFirstName passes on the missing name as it
    // is.
    const std::string name = kit_.config.socialFirstName.value_or("(no first name)");
    Dialog("Sign in", "Continue as " + name + "?" + (asked.empty() ? "" : "\n" + asked), "Continue",
           std::move(owner), std::move(done), [this] { loggedIn_ = true; });
}

void SimulatedSocial::QueryFirstName(LivenessToken owner,
                                     std::function<void(const SocialNameResult&)> done) {
    Post(
        [this, owner, done] {
            SocialNameResult result;
            // The login is tested first, so a signed-out caller who is also offline is told "not
            // signed in". Both tests happen after the delay, so a LogOut during the wait still
            // turns the answer into an error.
            if (!loggedIn_) {
                result.error = "not signed in";
            } else if (!kit_.Online()) {
                result.error = "offline";
            } else {
                result.ok = true;
                // An account without a first name is still a success: ok is true and the name is
                // empty, so callers must check both.
                result.firstName = kit_.config.socialFirstName;
            }
            Answer(owner, done, result);
        },
        kit_.config.answerSeconds);
}

void SimulatedSocial::QueryPicture(int width, int height, LivenessToken owner,
                                   std::function<void(const SocialPictureResult&)> done) {
    Post(
        [this, width, height, owner, done] {
            SocialPictureResult result;
            if (!loggedIn_) {
                result.error = "not signed in";
            } else if (!kit_.Online()) {
                result.error = "offline";
            } else {
                result.ok = true;
                // The file as it is; the real network scales to width x height, callers
                // check what they get either way.
                if (!kit_.config.socialPictureFile.empty()) {
                    // Binary mode keeps the image bytes unchanged on platforms that translate line
                    // endings.
                    std::ifstream in(kit_.config.socialPictureFile, std::ios::binary);
                    std::ostringstream bytes;
                    bytes << in.rdbuf();
                    result.imageBytes = bytes.str();
                    // Catches a file that could not be opened. The answer stays ok with no bytes,
                    // the same as when no picture is configured, so callers must handle an empty
                    // image.
                    if (!in) {
                        kit_.Log("Social (desktop): cannot read the picture " +
                                 kit_.config.socialPictureFile);
                    }
                }
                kit_.Log("Social (desktop): picture " + std::to_string(width) + "x" +
                         std::to_string(height) + " asked, " +
                         std::to_string(result.imageBytes.size()) + " bytes");
            }
            Answer(owner, done, result);
        },
        kit_.config.answerSeconds);
}

void SimulatedSocial::ShareLink(ShareRequest request, LivenessToken owner,
                                std::function<void(const SocialResult&)> done) {
    // Title and description make up the caption; the link is not shown and appears only in the log
    // after the person accepts.
    Dialog("Share", request.title + "\n" + request.description, "Post", std::move(owner),
           std::move(done),
           [this, request] { kit_.Log("Social (desktop): shared " + request.link); });
}

void SimulatedSocial::Invite(InviteRequest request, LivenessToken owner,
                             std::function<void(const SocialResult&)> done) {
    // Works like ShareLink: accepting only writes a log line, and cancelling or an error leaves no
    // trace besides the result.
    Dialog("Invite friends", request.title + "\n" + request.message, "Send", std::move(owner),
           std::move(done),
           [this, request] { kit_.Log("Social (desktop): invited friends: " + request.message); });
}

}  // namespace korvallo
