/*
 * Checks a finished art pack folder and gathers the problems it finds as readable lines, with an
 * empty list meaning that nothing was found. CheckPack resolves each required name through the
 * alias list to a stored file and opens that file according to its extension. It then makes sure
 * that alias targets exist and goes through the lines of the manifest. A set of names already seen
 * is shared by the first and last steps, so a file named twice is opened and reported once.
 * Problems do not stop the run; only a missing manifest ends it early, as its last step then has
 * nothing to read.
 */
#include "check.h"

#include <cairo.h>
#include <vorbis/vorbisfile.h>
#include <webp/decode.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "identical_files.h"
#include "pack_counts.h"

namespace korvallo {

namespace {

// Both ends are included, so callers pass a count minus one. A count of 0 gives the range 0 to -1
// and adds nothing.
void Numbered(std::vector<std::string>& out, const std::string& prefix, int from, int to,
              const std::string& suffix) {
    for (int i = from; i <= to; ++i) {
        out.push_back(prefix + std::to_string(i) + suffix);
    }
}

// Pictures whose drawing runs to their edges by design (Edges::kBleed in the families):
// full-bleed art, and the pieces the game slices or stretches over nodes of any size.
constexpr const char* kBleedingPictures[] = {
    // full-bleed art
    "Avatars/", "Backgrounds/", "Boards/", "Golden/board", "Loading/", "Lucky/zone_2_6",
    "Lucky/zone_7", "Lucky/zone_8_12", "Profile_images/", "Snakes/Boards/", "Snakes/Thumbs/",
    "shop/Boards/", "shop/Themes/",
    // sliced and stretched pieces
    "ui/avatar_mask", "ui/button_", "ui/card", "ui/dimmer", "ui/panel", "ui/pill", "ui/price_tag",
    "ui/progress_", "ui/seat_panel_", "ui/speech_bubble", "ui/tab_bar", "ui/tab_selected",
    "ui/toast", "ui/toggle_", "ui/top_bar"};

// The match is on the start of the name only. "Boards/" therefore does not cover "shop/Boards/",
// which has its own entry, while "ui/card" covers every name that begins that way.
bool Bleeds(const std::string& rel) {
    for (const char* prefix : kBleedingPictures) {
        if (rel.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

// Every other picture keeps its outer border transparent: a pixel there is a shadow, a glow or
// a part of the drawing cut off by the picture's edge, which shows as a hard line on screen.
std::string BorderProblem(const std::uint8_t* rgba, int w, int h, const std::string& rel) {
    constexpr int kBorder = 2;
    int inked = 0;
    int strongest = 0;
    for (int y = 0; y < h; ++y) {
        // Rows at the top and bottom are scanned in full, the others only at their two ends. In a
        // picture up to 4 pixels wide or high every pixel counts as border.
        const bool edgeRow = y < kBorder || y >= h - kBorder;
        for (int x = 0; x < w; ++x) {
            if (!edgeRow && x >= kBorder && x < w - kBorder) {
                // The loop's own ++x still follows. With w = 100, x jumps from 2 to 97 and goes on
                // at 98, the first of the two right-hand columns.
                x = w - kBorder - 1;  // on to the right-hand border
                continue;
            }
            // Pixels are four bytes with alpha last. The cast comes before the multiplication so
            // that the offset is computed in size_t and cannot overflow an int.
            const int a = rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
            if (a != 0) {
                ++inked;
                strongest = std::max(strongest, a);
            }
        }
    }
    if (inked == 0) {
        return "";
    }
    return rel + ": " + std::to_string(inked) + " pixels on its outer " + std::to_string(kBorder) +
           "-px border are not transparent (alpha up to " + std::to_string(strongest) +
           "): the drawing, its shadow or glow is cut by the edge";
}

// Returns an empty string for a good file. A file with an extension not handled below only has to
// exist and hold at least one byte.
std::string Problem(const std::filesystem::path& file, const std::string& rel) {
    std::error_code ec;
    // The overloads with an error code report failures without throwing, so an unreadable path
    // becomes a line in the list and does not end the check.
    if (!std::filesystem::is_regular_file(file, ec)) {
        return rel + ": missing";
    }
    if (std::filesystem::file_size(file, ec) == 0) {
        return rel + ": empty";
    }
    std::string ext = file.extension().string();
    if (ext == ".png") {
        // On failure cairo returns a surface in an error state, not null, so the status has to be
        // asked and the surface destroyed in both cases.
        cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
        bool ok =
            cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(s) > 0;
        cairo_surface_destroy(s);
        return ok ? "" : rel + ": not a readable PNG";
    }
    if (ext == ".webp") {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        int w = 0;
        int h = 0;
        std::uint8_t* pixels = WebPDecodeRGBA(bytes.data(), bytes.size(), &w, &h);
        const bool ok = pixels != nullptr && w > 0 && h > 0;
        // The border is read from the decoded pixels, so this must come before WebPFree. Only WebP
        // files get this test; a PNG just has to load.
        const std::string border = ok && !Bleeds(rel) ? BorderProblem(pixels, w, h, rel) : "";
        WebPFree(pixels);
        return ok ? border : rel + ": not a readable WebP";
    }
    if (ext == ".ogg") {
        OggVorbis_File vorbis;
        if (ov_fopen(file.c_str(), &vorbis) != 0) {
            return rel + ": not a readable Ogg Vorbis file";
        }
        // The -1 asks for the length of the whole file. Errors come back as negative numbers, so
        // the comparison rejects them together with a length of zero.
        const bool ok = ov_pcm_total(&vorbis, -1) > 0;
        ov_clear(&vorbis);
        return ok ? "" : rel + ": an Ogg Vorbis file without sound";
    }
    if (ext == ".wav") {
        std::ifstream in(file, std::ios::binary);
        char head[12] = {};
        in.read(head, 12);
        // A file shorter than 12 bytes leaves the stream in a failed state and is rejected. Bytes
        // 4 to 7 hold the RIFF size and are not compared.
        bool ok = in && std::string(head, 4) == "RIFF" && std::string(head + 8, 4) == "WAVE";
        return ok ? "" : rel + ": not a WAV file";
    }
    return "";
}

}  // namespace

// The counts come from pack_counts.h, so raising one there makes the check ask for the new files
// at once.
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
    // Skins count from 1, unlike most other numbered sets, so the folders DiceSides/1/ and up
    // stand beside the plain DiceSides/1.png to 6.png.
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
    for (const char* shape : {"circle", "square", "triangle", "diamond"}) {
        f.push_back(std::string("Pawns/marks/") + shape + ".png");
    }
    Numbered(f, "Emojis/", 0, kEmojis - 1, ".png");
    // Only the first frame of each sticker is required here. Its numbered frames are checked when
    // the manifest lists them.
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

namespace {

std::map<std::string, std::string> ReadAliases(const std::filesystem::path& root) {
    std::map<std::string, std::string> aliases;
    std::ifstream in(root / kAliasFile);
    std::string alias;
    std::string target;
    // Words are read in pairs split by white space, so names cannot contain spaces. If an alias
    // appears twice the later target wins, and without the file the map is simply empty.
    while (in >> alias >> target) {
        aliases[alias] = target;
    }
    return aliases;
}

// The stored file behind a resource name, as the game finds it: through the alias list, then
// the first extension that exists; empty when there is none.
std::string StoredFile(const std::filesystem::path& root,
                       const std::map<std::string, std::string>& aliases,
                       const std::string& resource) {
    auto alias = aliases.find(resource);
    // The alias is followed for one step only; a target that is itself an alias is not looked up
    // again.
    const std::string name = alias == aliases.end() ? resource : alias->second;
    std::error_code ec;
    // The order decides between files of the same name: with both a .webp and a .png present, the
    // .webp is the one returned and checked.
    for (const char* ext : {".webp", ".png", ".ogg", ".wav"}) {
        if (std::filesystem::is_regular_file(root / (name + ext), ec)) {
            return name + ext;
        }
    }
    return "";
}

}  // namespace

std::vector<std::string> CheckPack(const std::string& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    std::set<std::string> seen;
    auto check = [&](const std::string& rel) {
        // insert reports whether the name is new. Several required names can lead to one stored
        // file through aliases, and it is decoded only the first time.
        if (!seen.insert(rel).second) {
            return;
        }
        std::string p = Problem(fs::path(root) / rel, rel);
        if (!p.empty()) {
            problems.push_back(p);
        }
    };
    const std::map<std::string, std::string> aliases = ReadAliases(root);
    // The extension a required file is listed with names its kind, not its storage.
    for (const std::string& rel : RequiredFiles()) {
        const std::string stored = StoredFile(root, aliases, ResourceName(rel));
        if (stored.empty()) {
            // A missing file is reported under its listed name, as there is no stored one. Other
            // problems carry the name of the stored file.
            problems.push_back(rel + ": missing");
        } else {
            check(stored);
        }
    }
    for (const auto& [alias, target] : aliases) {
        // The empty map turns aliases off, so a target must be a real file. A chain of aliases is
        // reported here, in line with the single step in StoredFile.
        if (StoredFile(root, {}, target).empty()) {
            problems.push_back(alias + ": alias of " + target + ", which has no file");
        }
    }
    std::ifstream manifest(fs::path(root) / "manifest.txt");
    if (!manifest) {
        problems.push_back("manifest.txt: missing");
        return problems;
    }
    for (std::string line; std::getline(manifest, line);) {
        if (!line.empty()) {
            // Manifest lines are used as they stand, with extension and relative to root, without
            // a look at the aliases. This also reaches files that RequiredFiles does not name.
            check(line);
        }
    }
    return problems;
}

}  // namespace korvallo
