#pragma once
// The player-picture rule: the stored photo when there is one, else the applied avatar, else
// the default picture. Every screen showing the player's own picture asks here.

#include <filesystem>
#include <string>

namespace korvallo {

class App;

inline constexpr const char* kProfilePhotoFile = "Profilepic.jpg";
inline constexpr const char* kDefaultPlayerPicture = "Profile_images/user";

// The photo file in the data folder (it may hold JPEG or PNG bytes whatever its name).
std::filesystem::path ProfilePhotoPath(const App& app);
// Removes the photo so the avatar or the default picture shows again; a failure is logged
// and leaves it in place.
void DeleteProfilePhoto(App& app);
// The sprite to show: "file:" + the photo path when it can be shown, else "Avatars/<n>" or
// "Profile_images/user".
std::string PlayerPictureSprite(App& app);

}  // namespace korvallo
