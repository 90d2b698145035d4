// Stored values the game never writes, in every key it reads: the game starts, plays a
// little, shows no negative amount and writes no negative balance or counter.
#include <sqlite3.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/run.h"
#include "core/stored_key_table.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace korvallo {
namespace {

namespace fs = std::filesystem;

// One garbage value, written as a raw row so that any kind, type or size can be stored.
struct Garbage {
    // Also names the test, so it must be unique and free of spaces and punctuation.
    const char* name;
    int kind;  // the stored kind column: 1 number, 2 text
    // Pasted into the INSERT as it stands, so text brings its own SQL quotes, and a value may be
    // an expression such as char(...) || '...'.
    std::string sql;
};

void PrintTo(const Garbage& g, std::ostream* out) {
    *out << g.name;
}

// Digits rather than letters make this both an overlong text and a number far beyond any integer
// type.
const std::string kLong(10000, '7');

// The twenty-digit value is past SQLite's 64-bit integer range, so without quotes it is read as a
// floating-point number, while the quoted one stays text.
std::vector<Garbage> AllGarbage() {
    return {
        {"text", 2, "'abc'"},
        {"minusFiveAsText", 2, "'-5'"},
        {"minusFive", 1, "-5"},
        {"twentyDigitsAsText", 2, "'12345678901234567890'"},
        {"twentyDigitsAsNumber", 1, "12345678901234567890"},
        {"empty", 2, "''"},
        {"tenThousandCharacters", 2, "'" + kLong + "'"},
        {"controlCharacters", 2, "char(1, 2, 10, 9, 127, 27) || '[2J'"},
        {"smallestInt", 1, std::to_string(std::numeric_limits<int>::min())},
        {"largestInt", 1, std::to_string(std::numeric_limits<int>::max())},
    };
}

constexpr const char* kScript = R"(wait 7
? press GuestLoginButtonclicked()
frames 2
dump
? press Hide(Modeselectpanel);Show(computerpanel)
? press PlayerSelectorComputer()
wait 6
dump
? press SelectTab(3)
frames 2
dump
back
wait 1
quit
)";

class GarbageValues : public ::testing::TestWithParam<Garbage> {};

// Four stages share one data folder: SettingsStore creates the file, raw SQL gives each key of
// StoredKeyTable the same garbage, the game plays kScript on it, and the store is opened again to
// see what was left.
TEST_P(GarbageValues, TheGameStartsShowsSaneAmountsAndWritesNoNegativeCount) {
    std::string pattern = (fs::temp_directory_path() / "korvallo-garbage-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const fs::path data = root / "data";
    const fs::path file = data / SettingsStore::kFileName;
    {
        // Opening the store once creates the file and its settings table for the SQL below. The
        // block ends the store's life before a second connection writes to the same file.
        Log log;
        log.SetEcho(false);
        SettingsStore store(log);
        ASSERT_TRUE(store.Open(data));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const Garbage& garbage = GetParam();
    // The value goes in whatever type the key normally holds, so number keys also get text and
    // text keys get numbers. A key added to the table is covered without a change here.
    for (const StoredKeyInfo& info : StoredKeyTable()) {
        // Only the column that fits the kind is named and the other keeps its default: minusFive
        // gives (key, kind, ivalue) with 1 and -5.
        const std::string column = garbage.kind == 1 ? "ivalue" : "svalue";
        const std::string sql = "INSERT INTO settings(key, kind, " + column + ") VALUES('" +
                                std::string(info.key) + "', " + std::to_string(garbage.kind) +
                                ", " + garbage.sql + ")";
        // The failing statement is printed because it is built from pieces; a key with a quote in
        // it would break it.
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);

    const fs::path script = root / "play.kvs";
    std::ofstream(script) << kScript;
    std::vector<std::string> args = {"korvallo",   "--headless",  "--seed",   "3",
                                     "--data-dir", data.string(), "--script", script.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = RunMain(static_cast<int>(argv.size()), argv.data());
    const std::string shown = ::testing::internal::GetCapturedStdout();
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Cut short because a stored value of 10000 characters may turn up in the output.
    EXPECT_EQ(status, 0) << said.substr(0, 2000);

    // No label shows a negative amount ("-5", "-5000.0", "-2,147,483,648"). The greeting
    // quotes the stored name, which may well be "-5", and is no amount.
    std::string amounts;
    std::istringstream lines(shown);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("/WelcomeText ") == std::string::npos) {
            amounts += line + "\n";
        }
    }
    // A hyphen straight after a letter or digit does not count as a minus sign: "Level 3-4"
    // passes, while "Coins: -5" is caught.
    const std::regex negative(R"(text="[^"]*(^|[^A-Za-z0-9])-[0-9])");
    std::smatch found;
    EXPECT_FALSE(std::regex_search(amounts, found, negative)) << found.str();

    Log log;
    log.SetEcho(false);
    SettingsStore after(log);
    ASSERT_TRUE(after.Open(data));
    for (const StoredKeyInfo& info : StoredKeyTable()) {
        if (info.use == StoredKeyUse::kCount && after.HasKey(info.key)) {
            const int value = after.GetInt(info.key, 0);
            // A negative count is accepted only if it is the very number put in above: with -5
            // stored, -5 may remain, but -105 must have been written by the game. Quoted garbage
            // never equals a plain number, so text rows have to read as 0 or more.
            const bool untouched = garbage.sql == std::to_string(value);
            EXPECT_TRUE(value >= 0 || untouched) << info.key << " written as " << value;
        }
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

INSTANTIATE_TEST_SUITE_P(EveryReadKey, GarbageValues, ::testing::ValuesIn(AllGarbage()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvallo
