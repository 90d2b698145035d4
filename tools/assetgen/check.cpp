#include "check.h"

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "pack_counts.h"

namespace korvallo {

namespace {

void Numbered(std::vector<std::string>& out, const std::string& prefix, int from, int to,
              const std::string& suffix) {
    for (int i = from; i <= to; ++i) {
        out.push_back(prefix + std::to_string(i) + suffix);
    }
}

std::string Problem(const std::filesystem::path& file, const std::string& rel) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return rel + ": missing";
    }
    if (std::filesystem::file_size(file, ec) == 0) {
        return rel + ": empty";
    }
    std::string ext = file.extension().string();
    if (ext == ".png") {
        cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
        bool ok =
            cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(s) > 0;
        cairo_surface_destroy(s);
        return ok ? "" : rel + ": not a readable PNG";
    }
    if (ext == ".wav") {
        std::ifstream in(file, std::ios::binary);
        char head[12] = {};
        in.read(head, 12);
        bool ok = in && std::string(head, 4) == "RIFF" && std::string(head + 8, 4) == "WAVE";
        return ok ? "" : rel + ": not a WAV file";
    }
    return "";
}

}  // namespace

std::vector<std::string> RequiredFiles() {
    std::vector<std::string> f;
    Numbered(f, "Profile_images/", 0, kProfilePictures - 1, ".png");
    f.push_back("Profile_images/user.png");
    Numbered(f, "Avatars/", 0, kAvatars - 1, ".png");
    Numbered(f, "shop/Badges/", 0, kBadges - 1, ".png");
    Numbered(f, "shop/Boards/Boards/", 0, kLudoBoards - 1, ".png");
    Numbered(f, "Boards/", 0, kLudoBoards - 1, ".png");
    Numbered(f, "shop/Themes/Selected/", 0, kThemes - 1, ".png");
    for (const char* p : {"shop/coin", "shop/gem", "shop/Coins", "shop/Gems", "shop/Tick"}) {
        f.push_back(std::string(p) + ".png");
    }
    Numbered(f, "DiceSides/", 1, 6, ".png");
    Numbered(f, "Lucky/DiceSides/", 1, 6, ".png");
    Numbered(f, "Lucky/DiceRoll/", 0, kDiceRollFrames - 1, ".png");
    for (int skin = 1; skin <= kDiceSkins; ++skin) {
        std::string k = std::to_string(skin);
        Numbered(f, "DiceSides/" + k + "/", 1, 6, ".png");
        Numbered(f, "DiceRoll/" + k + "/", 0, kDiceRollFrames - 1, ".png");
    }
    for (int set = 0; set < kPawnSets; ++set) {
        for (const char* c : {"blue", "green", "red", "yellow"}) {
            f.push_back("Pawns/" + std::to_string(set) + "/" + c + ".png");
        }
    }
    Numbered(f, "Emojis/", 0, kEmojis - 1, ".png");
    Numbered(f, "Stickers/", 0, kStickers - 1, ".png");
    Numbered(f, "Snakes/Boards/", 0, kSnakeBoards - 1, ".png");
    for (const char* s : {"click",
                          "dice_roll",
                          "pawn_step",
                          "pawn_kill",
                          "pawn_capture",
                          "pawn_home",
                          "win",
                          "lose",
                          "coin",
                          "coins_fly",
                          "countdown_tick",
                          "turn",
                          "six",
                          "error",
                          "popup",
                          "whoosh",
                          "reward",
                          "spin",
                          "ladder",
                          "snake",
                          "message_send",
                          "message_receive",
                          "wheel_tick",
                          "menu_music",
                          "game_music"}) {
        f.push_back(std::string("sounds/") + s + ".wav");
    }
    return f;
}

std::vector<std::string> CheckPack(const std::string& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    std::set<std::string> seen;
    auto check = [&](const std::string& rel) {
        if (!seen.insert(rel).second) {
            return;
        }
        std::string p = Problem(fs::path(root) / rel, rel);
        if (!p.empty()) {
            problems.push_back(p);
        }
    };
    for (const std::string& rel : RequiredFiles()) {
        check(rel);
    }
    std::ifstream manifest(fs::path(root) / "manifest.txt");
    if (!manifest) {
        problems.push_back("manifest.txt: missing");
        return problems;
    }
    for (std::string line; std::getline(manifest, line);) {
        if (!line.empty()) {
            check(line);
        }
    }
    return problems;
}

}  // namespace korvallo
