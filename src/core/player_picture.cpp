#include "core/player_picture.h"

#include <system_error>

#include "core/store_keys.h"
#include "platform/app.h"

namespace korvallo {

std::filesystem::path ProfilePhotoPath(const App& app) {
    if (app.DataDir().empty()) {
        return {};
    }
    return app.DataDir() / kProfilePhotoFile;
}

void DeleteProfilePhoto(App& app) {
    const std::filesystem::path photo = ProfilePhotoPath(app);
    std::error_code ec;
    if (photo.empty() || !std::filesystem::exists(photo, ec)) {
        return;
    }
    std::filesystem::remove(photo, ec);
    if (ec) {
        app.GetLog().Write("Could not delete the profile photo: " + ec.message());
    }
}

std::string PlayerPictureSprite(App& app) {
    const std::filesystem::path photo = ProfilePhotoPath(app);
    std::error_code ec;
    if (!photo.empty() && std::filesystem::is_regular_file(photo, ec)) {
        // A photo that is refused (damaged, not a picture, too large) would leave an empty
        // ring; the avatar or the default silhouette stands in for it.
        std::string sprite = "file:" + photo.string();
        if (app.Video().PictureSize(sprite).x > 0.0f) {
            return sprite;
        }
    }
    const int avatar = app.Store().GetInt(keys::kAppliedAvatar, -1);
    if (avatar == -1) {
        return kDefaultPlayerPicture;
    }
    return "Avatars/" + std::to_string(avatar);
}

}  // namespace korvallo
