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

std::string PlayerPictureSprite(const App& app) {
    const std::filesystem::path photo = ProfilePhotoPath(app);
    std::error_code ec;
    if (!photo.empty() && std::filesystem::is_regular_file(photo, ec)) {
        return "file:" + photo.string();
    }
    const int avatar = app.Store().GetInt(keys::kAppliedAvatar, -1);
    if (avatar == -1) {
        return kDefaultPlayerPicture;
    }
    return "Avatars/" + std::to_string(avatar);
}

}  // namespace korvallo
