/*
 * Backs the phone's services with log lines and replaceable hooks, and simulates a sign-in on a
 * timer. With no clipboard or launcher set, Share and OpenAddress just log. LocalSignIn gathers
 * callbacks in SignIn and answers them from Advance once enough time has added up, so without
 * Advance nobody gets an answer.
 */
#include "platform/device_services.h"

#include "platform/log.h"
#include "platform/url_opener.h"
#include "platform/web_address.h"

namespace korvallo {

DeviceServices::DeviceServices(Log* log) : log_(log) {}

DeviceServices::~DeviceServices() = default;

void DeviceServices::Write(const std::string& line) {
    if (log_ != nullptr) {
        log_->Write(line);
    }
}

void DeviceServices::Share(std::string_view subject, std::string_view text) {
    Write("Share: " + PrintableForLog(subject) + " | " + PrintableForLog(text));
    if (clipboard_) {
        clipboard_(text);
    }
}

void DeviceServices::UseDesktopOpener() {
    // The launcher is made once and kept, because the function below holds a bare pointer to it.
    if (!desktopLauncher_) {
        desktopLauncher_ = std::make_unique<ProcessLauncher>();
    }
    launcher_ = [launcher = desktopLauncher_.get()](const std::vector<std::string>& argv) {
        return launcher->Launch(argv);
    };
}

bool DeviceServices::OpenAddress(std::string_view address) {
    if (!IsWebAddress(address)) {
        Write("Open address refused: " + PrintableForLog(address));
        return false;
    }
    Write("Open address: " + std::string(address));
    // With no launcher set the address counts as opened once it is logged.
    if (launcher_ && !launcher_(OpenerCommand(address))) {
        Write("Open address failed: the desktop opener could not be started");
        return false;
    }
    return true;
}

std::optional<std::string> DeviceServices::PickFromGallery() {
    std::optional<std::string> picked;
    // The swap empties the slot, so a second pick finds nothing.
    picked.swap(nextGalleryPick_);
    Write(picked ? "Gallery pick: " + PrintableForLog(*picked) : "Gallery pick: none");
    return picked;
}

void DeviceServices::RequestStoreReview() {
    ++reviewRequests_;
    Write("Store review requested");
}

LocalSignIn::LocalSignIn(SocialAccount account, double delaySeconds)
    : account_(std::move(account)), delaySeconds_(delaySeconds > 0.0 ? delaySeconds : 0.0) {}

LocalSignIn::~LocalSignIn() {
    *alive_ = false;
}

void LocalSignIn::SignIn(Callback done) {
    // The first request starts the clock; later ones join the wait without prolonging it.
    if (waiting_.empty()) {
        elapsed_ = 0.0;
    }
    waiting_.push_back(std::move(done));
}

void LocalSignIn::Advance(double realDelta) {
    if (waiting_.empty()) {
        return;
    }
    elapsed_ += realDelta > 0.0 ? realDelta : 0.0;
    if (elapsed_ < delaySeconds_) {
        return;
    }
    SignInResult result;
    if (nextError_) {
        result.error = std::move(*nextError_);
        nextError_.reset();
    } else {
        result.ok = true;
        result.account = account_;
        signedIn_ = true;
    }
    std::vector<Callback> answered;
    // The list is emptied before any callback runs, so a sign-in asked from a callback starts a
    // new wait.
    answered.swap(waiting_);
    const std::shared_ptr<bool> alive = alive_;
    for (Callback& callback : answered) {
        if (!*alive) {
            return;
        }
        if (callback) {
            callback(result);
        }
    }
}

}  // namespace korvallo
