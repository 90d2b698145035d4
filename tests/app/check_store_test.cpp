/*
 * Runs the store check on a table of small data folders and compares its exit code and a fragment
 * of its report. Each case's make function prepares a fresh temporary folder: through the real
 * SettingsStore, with raw SQL, or by putting something else at the store's path. The single test
 * body then checks that the run left the folder's store as it was.
 */
#include "app/check_store.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/log.h"
#include "platform/settings_store.h"

namespace korvallo {
namespace {

namespace fs = std::filesystem;

// The store is destroyed on return, before a case goes on with RunSql or the check reads the file.
// A failed ASSERT_TRUE leaves only this function, not the calling test.
void WriteStore(const fs::path& dir, const std::function<void(SettingsStore&)>& fill) {
    Log log;
    log.SetEcho(false);
    SettingsStore store(log);
    ASSERT_TRUE(store.Open(dir));
    fill(store);
}

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // An EXPECT, not an ASSERT, so that a failing statement still reaches the close below.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A file that cannot be opened gives an empty string, as the iterator is at its end from the
// start.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct CheckCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(const fs::path& dir)> make;
    int exitCode;
    const char* said;  // a line fragment the report must contain
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the object's
// raw bytes.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

class CheckStore : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckStore, ReportsWhatItFoundAndChangesNothing) {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, which
    // afterwards holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "korvallo-check-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    GetParam().make(dir);
    const fs::path file = dir / SettingsStore::kFileName;
    // Nothing can be read in two cases: noStoreYet has no file, and folderInTheWay has a directory
    // under that name.
    const std::string before = fs::is_regular_file(file) ? Bytes(file) : "";

    std::ostringstream out;
    EXPECT_EQ(RunCheckStore(dir, out), GetParam().exitCode) << out.str();
    EXPECT_NE(out.str().find(GetParam().said), std::string::npos) << out.str();
    if (fs::is_regular_file(file)) {
        // If there was no file before, one created by the check is compared with the empty string,
        // so any content in it fails here.
        EXPECT_EQ(Bytes(file), before) << "the check wrote to the store";
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
            << "the check moved a file aside";
    }
    // The error_code overload reports a failed clean-up through ec instead of throwing out of the
    // test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckStore,
    ::testing::Values(
        CheckCase{"noStoreYet", [](const fs::path&) {}, kStoreHealthy, "Store file: none yet"},
        CheckCase{"healthy",
                  [](const fs::path& dir) {
                      WriteStore(dir, [](SettingsStore& s) {
                          s.SetInt("Coins", 10000);
                          s.SetString("PlayerName", "Ada");
                      });
                  },
                  kStoreHealthy, "  Coins = 10000"},
        CheckCase{"garbageBytes",
                  [](const fs::path& dir) {
                      // The temporary stream closes at the end of this statement, so the bytes are
                      // in the file before the check opens it.
                      std::ofstream(dir / SettingsStore::kFileName) << "no database here";
                  },
                  kStoreDamaged, "Unreadable: file is not a database"},
        CheckCase{"folderInTheWay",
                  [](const fs::path& dir) { fs::create_directory(dir / SettingsStore::kFileName); },
                  kStoreDamaged, "a folder is in the way"},
        CheckCase{"malformedRow",
                  [](const fs::path& dir) {
                      WriteStore(dir, [](SettingsStore& s) { s.SetInt("Coins", 5); });
                      // Kind 9 with both value columns NULL, next to a good Coins row that must
                      // not be counted as malformed.
                      RunSql(dir / SettingsStore::kFileName,
                             "INSERT INTO settings VALUES('Gems', 9, NULL, NULL)");
                  },
                  kStoreDamaged, "1 malformed rows"},
        CheckCase{"negativeGems",
                  [](const fs::path& dir) {
                      WriteStore(dir, [](SettingsStore& s) { s.SetInt("Gems", -5); });
                  },
                  kStoreOddValues, "Gems = -5   <- is -5, a negative count; read as 0"},
        CheckCase{"textInCoins",
                  [](const fs::path& dir) {
                      WriteStore(dir, [](SettingsStore& s) { s.SetString("Coins", "abc"); });
                  },
                  kStoreOddValues, "Coins = \"abc\"   <- holds text where a number belongs"},
        CheckCase{"controlCharactersInAName",
                  [](const fs::path& dir) {
                      WriteStore(dir, [](SettingsStore& s) {
                          // The report must spell both control bytes as hex escapes, so the
                          // newline in the name cannot break the entry into two lines.
                          s.SetString("PlayerName", std::string("A\x01\nB"));
                      });
                  },
                  kStoreOddValues, "PlayerName = \"A\\x01\\x0aB\"   <- holds control characters"},
        CheckCase{"hugeName",
                  [](const fs::path& dir) {
                      WriteStore(dir, [](SettingsStore& s) {
                          // Only the end of the line is matched, which leaves open how much of the
                          // long name the report shows.
                          s.SetString("PlayerName", std::string(10000, 'x'));
                      });
                  },
                  kStoreOddValues, "(10000 bytes)   <- is 10000 bytes long"},
        CheckCase{"unknownKeysAreListedOnly",
                  [](const fs::path& dir) {
                      // A negative number is no oddity under a key the check does not know. The
                      // newline right after -1 in the expected text proves that no remark follows.
                      WriteStore(dir, [](SettingsStore& s) { s.SetInt("SomeServiceKey", -1); });
                  },
                  kStoreHealthy, "SomeServiceKey = -1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvallo
