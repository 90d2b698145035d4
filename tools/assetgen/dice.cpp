// Dice skins 1..21: resting faces, tumbling frames and the shop preview of each.
#include <string>
#include <vector>

#include "catalogue.h"
#include "dice_art.h"
#include "pack_counts.h"

namespace korvallo {

namespace {

// Row n holds skin n + 1, and that number goes into the file names, so new skins belong at the
// end: inserting a row renumbers those after it. The colours in a row are body top, body bottom,
// pips and the single pip of face 1. If kDiceSkins grows without a new row, the code still
// compiles and the extra skin gets default values.
const DiceSkin kSkins[kDiceSkins] = {
    {Hex(0xFFFFFF), Hex(0xE4E8F2), Hex(0x1F2340), Hex(0xE8453C), PipShape::Round,
     DiceFinish::Plain},
    {Hex(0xFF6B6B), Hex(0xD9302C), Hex(0xFFFFFF), Hex(0xFFFFFF), PipShape::Round,
     DiceFinish::Plain},
    {Hex(0x5CA8FF), Hex(0x2F6FD6), Hex(0xFFFFFF), Hex(0xFFFFFF), PipShape::Round,
     DiceFinish::Plain},
    {Hex(0x5BE38C), Hex(0x1FA855), Hex(0xFFFFFF), Hex(0xFFFFFF), PipShape::Round,
     DiceFinish::Plain},
    {Hex(0xFFE066), Hex(0xF5B400), Hex(0x6B3A00), Hex(0xE8453C), PipShape::Round,
     DiceFinish::Plain},
    {Hex(0xB88CFF), Hex(0x7B4FE0), Hex(0xFFFFFF), Hex(0xFFD54A), PipShape::Round,
     DiceFinish::Speckles},
    {Hex(0x3A3F5C), Hex(0x15172A), Hex(0xFFD54A), Hex(0xFFD54A), PipShape::Round,
     DiceFinish::Plain},
    {Hex(0xFFB3D9), Hex(0xF06AAE), Hex(0xFFFFFF), Hex(0xE8453C), PipShape::Heart,
     DiceFinish::Plain},
    {Hex(0xD9A066), Hex(0x9C6232), Hex(0x3D2410), Hex(0x3D2410), PipShape::Round, DiceFinish::Wood},
    {Hex(0xE3FAFF), Hex(0x99E3F5), Hex(0x1C7ED6), Hex(0x1C7ED6), PipShape::Diamond,
     DiceFinish::Speckles},
    {Hex(0x2B2B4A), Hex(0x121226), Hex(0x3DDCFF), Hex(0xFF4FD8), PipShape::Round,
     DiceFinish::Plain},
    {Hex(0x4B2A9E), Hex(0x1A0F4A), Hex(0xFFFFFF), Hex(0xFFD54A), PipShape::Star,
     DiceFinish::Galaxy},
    {Hex(0xFFFFFF), Hex(0xF3F3F3), Hex(0xE8453C), Hex(0xE8453C), PipShape::Round,
     DiceFinish::Stripes},
    {Hex(0xFFE27A), Hex(0xE0A100), Hex(0x7A4A00), Hex(0xE8453C), PipShape::Star,
     DiceFinish::Speckles},
    {Hex(0xC3FAE8), Hex(0x63E6BE), Hex(0xF06595), Hex(0xF06595), PipShape::Flower,
     DiceFinish::Plain},
    {Hex(0xFFB870), Hex(0xFF7A1A), Hex(0xFFFFFF), Hex(0xFFFFFF), PipShape::Star, DiceFinish::Plain},
    {Hex(0xFDFDFD), Hex(0xDCDFE6), Hex(0x2B2D42), Hex(0x2B2D42), PipShape::Round,
     DiceFinish::Marble},
    {Hex(0xFF7043), Hex(0x8E1A0E), Hex(0xFFE066), Hex(0xFFE066), PipShape::Round,
     DiceFinish::Speckles},
    {Hex(0x3B5BDB), Hex(0x1B2A78), Hex(0xFFD54A), Hex(0xFFD54A), PipShape::Diamond,
     DiceFinish::Plain},
    {Hex(0xFFFFFF), Hex(0xFFFFFF), Hex(0xFFFFFF), Hex(0xFFFFFF), PipShape::Round,
     DiceFinish::Rainbow},
    {Hex(0xF1F3F5), Hex(0xC9CED6), Hex(0x845EF7), Hex(0xF03E3E), PipShape::Square,
     DiceFinish::Plain},
};

// skin counts from 1, hence the index skin - 1.
void DrawSkin(Output& out, int skin) {
    const DiceSkin& s = kSkins[skin - 1];
    std::string k = std::to_string(skin);
    // One seed serves all faces and frames of a skin, so speckles, grain and veins stay in the
    // same place on the die when its value changes.
    std::uint64_t seed = SeedFor("dice" + k);
    for (int v = 1; v <= 6; ++v) {
        // Each face is drawn once and handed over with all its paths. For skin 1 and face 6 these
        // are DiceSides/1/6, DiceSides/6, DiceSides/1/main and shop/Dice/1.
        std::vector<std::string> paths = {"DiceSides/" + k + "/" + std::to_string(v)};
        if (skin == 1) {
            // The plain folder is read by the games that use a single classic die.
            paths.push_back("DiceSides/" + std::to_string(v));
        }
        // The six also stands for the whole skin, as its main picture and its shop preview.
        if (v == 6) {
            paths.push_back("DiceSides/" + k + "/main");
            paths.push_back("shop/Dice/" + k);
        }
        out.Png(DiceFace(s, v, seed), paths);
    }
    // Frames are numbered from 0, unlike faces, which start at 1.
    for (int f = 0; f < kDiceRollFrames; ++f) {
        out.Png(DiceRollFrame(s, f, seed), {"DiceRoll/" + k + "/" + std::to_string(f)});
    }
}

}  // namespace

void AddDiceJobs(JobList& jobs) {
    for (int skin = 1; skin <= kDiceSkins; ++skin) {
        // One job per skin. The lambda copies skin because the loop variable is gone by the time a
        // stored job runs later.
        jobs.push_back(
            {"dice " + std::to_string(skin), [skin](Output& out) { DrawSkin(out, skin); }, 4});
    }
}

}  // namespace korvallo
