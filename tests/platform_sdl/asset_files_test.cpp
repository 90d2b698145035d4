/*
 * Looks up resource names in a temporary folder filled afresh for each test. A name may be swapped
 * through the alias file, is tried with the given extensions in turn, and the first file that
 * exists is the answer. A name that leads outside the folder, directly or through an alias, gives
 * an empty path.
 */
#include "platform/asset_files.h"

#include <gtest/gtest.h>

#include "platform_sdl/temp_folder.h"

namespace korvallo {
namespace {

class AssetFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.WriteBytes("Boards/9.webp", {1});
        folder.WriteBytes("sounds/click.ogg", {2});
        folder.WriteBytes("sounds/click.wav", {3});
        // Despite its name this file lies in the folder, so a lookup that merely stripped the
        // "../" from "../outside" would find it and fail the test.
        folder.WriteBytes("outside.webp", {4});
        const std::string aliases =
            "shop/Boards/Boards/9 Boards/9\n"
            "sounds/button_click sounds/click\n"
            "sounds/escape ../outside\n";
        folder.WriteBytes(kAssetAliasFile,
                          std::vector<std::uint8_t>(aliases.begin(), aliases.end()));
    }
    TempFolder folder;
};

struct FindCase {
    const char* name;
    std::string resource;
    std::string found;  // relative to the folder; empty: nothing
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FindCase's namespace.
void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class AssetFind : public AssetFilesTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(AssetFind, FollowsAliasesAndTakesTheFirstExtensionThatExists) {
    const AssetFiles files(folder.Path());
    const auto found = files.Find(GetParam().resource, {".webp", ".png", ".wav", ".ogg"});
    if (GetParam().found.empty())
        EXPECT_TRUE(found.empty()) << found;
    else
        EXPECT_EQ(found, folder / GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AssetFind,
    ::testing::Values(FindCase{"own file", "Boards/9", "Boards/9.webp"},
                      FindCase{"alias", "shop/Boards/Boards/9", "Boards/9.webp"},
                      FindCase{"extension order", "sounds/click", "sounds/click.wav"},
                      FindCase{"alias of a sound", "sounds/button_click", "sounds/click.wav"},
                      FindCase{"missing", "Boards/10", ""},
                      FindCase{"climbing out", "../outside", ""},
                      FindCase{"alias climbing out", "sounds/escape", ""},
                      FindCase{"absolute", "/etc/hostname", ""}, FindCase{"empty", "", ""}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "own file" becomes
        // own_file.
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_F(AssetFilesTest, AFolderWithoutAliasFileHasOnlyItsOwnFiles) {
    // Removed before AssetFiles is constructed, so the object never sees the aliases that SetUp
    // wrote.
    std::filesystem::remove(folder / kAssetAliasFile);
    const AssetFiles files(folder.Path());
    EXPECT_EQ(files.Find("Boards/9", {".webp"}), folder / "Boards/9.webp");
    EXPECT_TRUE(files.Find("shop/Boards/Boards/9", {".webp"}).empty());
}

}  // namespace
}  // namespace korvallo
