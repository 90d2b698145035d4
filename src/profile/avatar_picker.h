#pragma once
// The avatar picker: built-in avatars bought with gems and applied, and a photo from the
// device's gallery instead.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace korvallo {

class AvatarGrid;
class Image;
class Node;
class Text;

// The gem price and key of each built-in avatar of the grid.
struct AvatarOffer {
    int number = 0;
    int price = 0;  // gems
};
// The grid's avatars: the first four free, then dearer by five gems every two.
std::vector<AvatarOffer> DefaultAvatarOffers(int count);
// "AvatarBuought3".
std::string AvatarOwnedKey(int number);

class AvatarButton : public Component {
  public:
    static constexpr const char* kApplied = "Avatar Applied!";

    int number = 0;
    std::string ownershipKey;
    int price = 0;
    Image* picture = nullptr;
    Text* label = nullptr;  // "Apply" or "Applied"
    Node* priceTag = nullptr;
    Text* priceText = nullptr;
    Image* priceIcon = nullptr;  // hidden for a free avatar
    AvatarGrid* grid = nullptr;

    // Applies an owned avatar; else buys it when the gems cover its price (not applying it).
    void BuyAvatar();
    // Makes it the player's picture everywhere, removing a gallery photo.
    void ApplyAvatar();

    const char* TypeName() const override { return "AvatarButton"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override;

  private:
    void ShowOwnership();
};

class AvatarGrid : public Component {
  public:
    static constexpr const char* kAchievement = "achievement_new_look";

    std::vector<AvatarButton*> buttons;
    // The menu refreshes its balances after a purchase.
    std::function<void()> onBought;
    // The menu hides the picker, shows the profile and reloads the player's picture.
    std::function<void()> onPictureChanged;

    // Every label "Apply", then `number`'s "Applied" (none for -1).
    void ShowApplied(int number);

    const char* TypeName() const override { return "AvatarGrid"; }
    bool HasFrameCalls() const override { return false; }

  protected:
    void OnEnable() override;
};

// The gallery button: the picked picture becomes the profile photo.
class ImagePicker : public Component {
  public:
    static constexpr const char* kTooLarge = "Photo Too Large! Pick One Up To 16 MB And 4096 px";
    static constexpr const char* kUnreadable = "Couldn't Load This Photo";
    static constexpr const char* kNotSaved = "Couldn't Save This Photo";

    AvatarGrid* grid = nullptr;

    void ShowMediaPicker();
    // What the picker answered: stores the picture as the photo, or tells why not.
    void UsePickedFile(const std::string& path);

    const char* TypeName() const override { return "ImagePicker"; }
    bool HasFrameCalls() const override { return false; }
};

}  // namespace korvallo
