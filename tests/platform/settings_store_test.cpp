/*
 * Follows the key-value store from use in memory through opening, committing and reopening, to see
 * what reached its SQLite file. A typical test writes with one store, destroys it so that the
 * remaining changes are flushed, then opens a second store on the same temporary folder and reads
 * back. Others damage, lock or replace the file in between, and judge the answer by the values,
 * the log lines and the files moved aside. Stores opened through the fixture share its log, so
 * line counts add up over a whole test.
 */
#include "platform/settings_store.h"

#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"

namespace korvallo {
namespace {

namespace fs = std::filesystem;

// A folder of its own for one test, deleted with its contents when the fixture goes.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "korvallo-store-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in the buffer itself, hence the
        // mutable string.
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TempDir() {
        // The error_code overload reports a failed removal instead of throwing, and an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// Yields an empty string when the file cannot be opened. Binary mode keeps the bytes exact for
// comparison.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces old content. The temporary stream closes at the end of the statement, so the bytes are
// in the file before the caller opens it.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on a file through a separate connection, as another program would.
void RunSql(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT leaves only this helper; the calling test carries on after a failure here.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
    // SQLite allocates the message, so SQLite must free it; a null pointer is fine when there was
    // no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Matches on the name alone, so a folder that was moved aside counts as well as a file.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    SettingsStoreTest() { log.SetEcho(false); }

    std::unique_ptr<SettingsStore> OpenStore() {
        auto store = std::make_unique<SettingsStore>(log);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The store is handed back even when opening failed.
        EXPECT_TRUE(store->Open(dir.Path()));
        return store;
    }
    fs::path StoreFile() const { return StoreFileIn(dir.Path()); }
    static fs::path StoreFileIn(const fs::path& folder) {
        return folder / SettingsStore::kFileName;
    }
    size_t LogLinesWith(std::string_view fragment) const {
        return static_cast<size_t>(std::count_if(
            log.All().begin(), log.All().end(),
            [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
    }

    // Stores local to a test body are destroyed before these members, so their last flush still
    // finds both the folder and the log.
    Log log;
    TempDir dir;
};

TEST_F(SettingsStoreTest, InMemoryStoreAnswersWithTheReadersDefaults) {
    SettingsStore store(log);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("Rank", 1), 1);
    EXPECT_EQ(store.GetString("PlayerName", "User"), "User");

    store.SetInt("Coins", 10000);
    store.SetString("PlayerName", "Ana");
    store.SetInt("coins", -5);
    EXPECT_EQ(store.GetInt("Coins"), 10000);
    EXPECT_EQ(store.GetInt("coins"), -5) << "keys are case-sensitive";
    EXPECT_EQ(store.GetString("PlayerName"), "Ana");

    // The other type reads as absent.
    EXPECT_EQ(store.GetString("Coins", "none"), "none");
    EXPECT_EQ(store.GetInt("PlayerName", 7), 7);
    EXPECT_TRUE(store.HasKey("PlayerName"));

    // A key changes type when written with the other one.
    store.SetString("Coins", "10000");
    EXPECT_EQ(store.GetInt("Coins", -1), -1);
    EXPECT_EQ(store.GetString("Coins"), "10000");

    // The keys come back in byte order, where capitals sort before small letters: "PlayerName"
    // precedes "coins".
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Coins", "PlayerName", "coins"}));
    EXPECT_EQ(store.Size(), 3u);
    store.DeleteKey("PlayerName");
    // Deleting a key that does not exist is allowed and changes nothing.
    store.DeleteKey("NeverWritten");
    EXPECT_FALSE(store.HasKey("PlayerName"));
    store.DeleteAll();
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_EQ(store.GetInt("coins", 3), 3);
}

TEST_F(SettingsStoreTest, ValuesSurviveAReopen) {
    {
        auto store = OpenStore();
        EXPECT_TRUE(store->IsPersistent());
        store->SetInt("Coins", std::numeric_limits<int>::max());
        store->SetInt("Gems", std::numeric_limits<int>::min());
        store->SetString("PlayerName", "Zoë \"the\" player");
        store->SetString("Empty", "");
        store->SetInt("Deleted", 1);
        store->CommitFrame();
        // This deletion and the new Coins value follow the commit, so only the flush at
        // destruction can carry them to the file. Without it the reopened store would show Deleted
        // again and Coins at 2147483647.
        store->DeleteKey("Deleted");
        store->SetInt("Coins", 9500);
        // No commit: the orderly shutdown flushes.
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Coins"), 9500);
    EXPECT_EQ(store->GetInt("Gems"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetString("PlayerName"), "Zoë \"the\" player");
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty", "x"), "");
    EXPECT_FALSE(store->HasKey("Deleted"));
    // The kind of a value is saved with it: after loading, an integer still reads as absent when
    // asked for as a string.
    EXPECT_EQ(store->GetString("Coins", "wrong type"), "wrong type");
    EXPECT_TRUE(AsideFiles(dir.Path()).empty());
}

TEST_F(SettingsStoreTest, AKeyReadsAndWritesWhatItsNameWouldAsKeysComeAndGo) {
    // One Key object serves the whole test, mixed with access by plain name. A key that kept
    // pointing at an entry since moved, deleted or owned by another store would show up as a wrong
    // value.
    SettingsStore::Key coins("Coins");
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt(coins, -1), -1) << "absent";
    store->SetInt(coins, 10);
    EXPECT_EQ(store->GetInt("Coins"), 10);
    for (int i = 0; i < 500; ++i) {  // the map grows and rehashes under the key
        store->SetInt("Other" + std::to_string(i), i);
    }
    store->SetInt("Coins", 11);
    EXPECT_EQ(store->GetInt(coins), 11);
    store->DeleteKey("Coins");
    EXPECT_EQ(store->GetInt(coins, -1), -1) << "deleted";
    store->SetString("Coins", "ten");
    EXPECT_EQ(store->GetInt(coins, -1), -1) << "another type";
    // The callback edits the text through its reference, turning "ten" into "ten!", which the read
    // by name must then see.
    EXPECT_TRUE(store->EditString(coins, [](std::string& text) {
        text += "!";
        return true;
    }));
    EXPECT_EQ(store->GetString("Coins"), "ten!");
    store->SetInt(coins, 12);
    store->CommitFrame();
    store->SetInt(coins, 13);  // written after a commit: pending again
    store->DeleteAll();
    EXPECT_EQ(store->GetInt(coins, -1), -1) << "after DeleteAll";
    store->SetInt(coins, 14);
    store->CommitFrame();
    // 14 is committed and 15 is not, so reading 15 after the reopen shows that destruction saved
    // the later value.
    store->SetInt(coins, 15);
    store.reset();

    // The same key object on another store finds that store's value, loaded from the file.
    auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt(coins), 15);
    // The 500 other keys were committed before DeleteAll, so their rows must have been removed
    // from the file too.
    EXPECT_FALSE(reopened->HasKey("Other1"));
    reopened->SetInt(coins, 16);
    reopened->CommitFrame();
    // `reopened` is still alive while the second store reads, so the 16 got there by CommitFrame
    // and not by a flush at destruction.
    EXPECT_EQ(OpenStore()->GetInt("Coins"), 16);
}

TEST_F(SettingsStoreTest, DeleteAllReachesTheFile) {
    {
        auto store = OpenStore();
        store->SetInt("A", 1);
        store->SetInt("B", 2);
        store->Flush();
        store->DeleteAll();
        // Set after DeleteAll but saved by the same flush: the clearing must come first, or C
        // would be wiped along with A and B.
        store->SetInt("C", 3);
        store->Flush();
    }
    EXPECT_EQ(OpenStore()->Keys(), std::vector<std::string>{"C"});
}

TEST_F(SettingsStoreTest, ValuesWrittenBeforeOpenWinAndReachTheFile) {
    {
        auto store = OpenStore();
        store->SetInt("Coins", 100);
        store->SetInt("Gems", 5);
    }
    {
        SettingsStore store(log);
        // Written before any file is attached. Open then has to merge: 200 beats the saved 100,
        // while Gems, untouched here, is loaded as 5.
        store.SetInt("Coins", 200);
        ASSERT_TRUE(store.Open(dir.Path()));
        EXPECT_EQ(store.GetInt("Coins"), 200);
        EXPECT_EQ(store.GetInt("Gems"), 5);
        // Open itself writes the early values, so nothing is left waiting for a later commit.
        EXPECT_FALSE(store.HasPendingChanges());
    }
    EXPECT_EQ(OpenStore()->GetInt("Coins"), 200);
}

TEST_F(SettingsStoreTest, AProcessKilledRightAfterAFrameCommitLosesNothing) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child builds its own log and store, and the parent opens the file only after the child
    // has ended. Each way out is _exit or a kill, because returning would run the fixture's
    // cleanup in the child and delete the shared folder.
    if (child == 0) {
        Log childLog;
        childLog.SetEcho(false);
        SettingsStore store(childLog);
        if (!store.Open(dir.Path())) {
            _exit(3);
        }
        for (int i = 0; i < 100; ++i) {
            store.SetInt("Key" + std::to_string(i), i * 7);
        }
        store.SetString("PlayerName", "Killed");
        store.CommitFrame();
        store.SetInt("Coins", 10000);
        store.CommitFrame();
        // SIGKILL runs no destructors, so the final flush cannot help and only the two CommitFrame
        // calls count. This covers the death of the process, not a power loss, since data handed
        // to the kernel outlives the process.
        kill(getpid(), SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    auto store = OpenStore();
    // 100 numbered keys plus PlayerName and Coins.
    EXPECT_EQ(store->Size(), 102u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(store->GetInt("Key" + std::to_string(i), -1), i * 7);
    }
    EXPECT_EQ(store->GetString("PlayerName"), "Killed");
    EXPECT_EQ(store->GetInt("Coins"), 10000);
    EXPECT_TRUE(AsideFiles(dir.Path()).empty());
}

// One way to spoil the store's path before it is opened. `name` becomes part of the test name, so
// it must be unique and free of spaces and punctuation.
struct BadFile {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

// GoogleTest finds this by argument type and prints the name on failure instead of the raw bytes
// of the struct.
void PrintTo(const BadFile& c, std::ostream* out) {
    *out << c.name;
}

// SettingsStoreTest already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class UnreadableStoreFile : public SettingsStoreTest,
                            public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableStoreFile, IsMovedAsideAndAFreshStoreWorks) {
    GetParam().make(StoreFile());
    // In the case of a folder in the way there are no bytes to compare, and only the number of
    // items moved aside is checked.
    const bool wasFile = fs::is_regular_file(StoreFile());
    const std::string oldBytes = wasFile ? ReadFile(StoreFile()) : "";
    {
        auto store = OpenStore();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->Size(), 0u);
        EXPECT_EQ(LogLinesWith("is not a readable store"), 1u);
        store->SetInt("Coins", 42);
    }
    const std::vector<fs::path> aside = AsideFiles(dir.Path());
    ASSERT_EQ(aside.size(), 1u);
    if (wasFile) {
        // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
        EXPECT_TRUE(ReadFile(aside.front()) == oldBytes) << "the player's old bytes are kept";
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Coins"), 42);
    // Still one: the replacement store was readable, so the second open moved nothing aside.
    EXPECT_EQ(AsideFiles(dir.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableStoreFile,
    ::testing::Values(
        BadFile{"Garbage",
                [](const fs::path& file) {
                    std::string bytes;
                    for (int i = 0; i < 5000; ++i) {
                        // A fixed pattern, the same on each run: 7, 138, 13 and so on.
                        bytes += static_cast<char>((i * 131 + 7) % 256);
                    }
                    WriteFile(file, bytes);
                }},
        BadFile{"Text", [](const fs::path& file) { WriteFile(file, "Coins=10000\n"); }},
        BadFile{"Truncated",
                [](const fs::path& file) {
                    {
                        // The inner scope matters: the store must be destroyed, and so flushed and
                        // closed, before the file is cut. 400 values of 60 characters make at
                        // least 24000 bytes, so halving leaves SQLite's header whole and loses
                        // pages behind it.
                        Log quiet;
                        quiet.SetEcho(false);
                        SettingsStore store(quiet);
                        store.Open(file.parent_path());
                        for (int i = 0; i < 400; ++i) {
                            store.SetString("Key" + std::to_string(i), std::string(60, 'x'));
                        }
                    }
                    fs::resize_file(file, fs::file_size(file) / 2);
                }},
        BadFile{"CutInsideTheHeader",
                [](const fs::path& file) {
                    {
                        Log quiet;
                        quiet.SetEcho(false);
                        SettingsStore store(quiet);
                        store.Open(file.parent_path());
                        store.SetInt("Coins", 1);
                    }
                    // SQLite's file header is 100 bytes long, so 60 ends within it.
                    fs::resize_file(file, 60);
                }},
        BadFile{"ForeignTable",
                [](const fs::path& file) {
                    // A valid SQLite database whose `settings` table has other columns: being
                    // readable by SQLite is not enough to be accepted.
                    RunSql(file,
                           "CREATE TABLE settings(name TEXT, value BLOB);"
                           "INSERT INTO settings VALUES('Coins', x'00');");
                }},
        BadFile{"TableWithoutUniqueKey",
                [](const fs::path& file) {
                    // Nothing in this table stops two rows from having the same key, so a key
                    // would have no single value.
                    RunSql(file,
                           "CREATE TABLE settings(key TEXT, kind INTEGER, ivalue INTEGER, "
                           "svalue TEXT);");
                }},
        BadFile{"FolderInTheWay", [](const fs::path& file) { fs::create_directory(file); }}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST_F(SettingsStoreTest, AnEmptyFileIsAnEmptyStore) {
    // SQLite writes its header with the first commit, so a zero-length file is a store that
    // never got one; there is nothing in it worth keeping aside.
    WriteFile(StoreFile(), "");
    {
        auto store = OpenStore();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->Size(), 0u);
        store->SetInt("Coins", 7);
    }
    EXPECT_EQ(OpenStore()->GetInt("Coins"), 7);
    EXPECT_TRUE(AsideFiles(dir.Path()).empty());
}

TEST_F(SettingsStoreTest, MalformedRowsAreSkippedAndTheRestLoads) {
    {
        auto store = OpenStore();
        store->SetInt("Coins", 500);
        store->SetString("PlayerName", "Ana");
    }
    // Each row breaks one rule: an unknown kind, text or a fraction in place of an integer, a
    // number too big for int, a missing text, a blob as key, a null kind, a null key. 4294967296
    // is 2^32, which would turn into 0 if cut to 32 bits instead of being rejected.
    RunSql(StoreFile(),
           "INSERT INTO settings VALUES('Kind9', 9, 1, 'x');"
           "INSERT INTO settings VALUES('TextInt', 1, 'ten', NULL);"
           "INSERT INTO settings VALUES('TooBig', 1, 4294967296, NULL);"
           "INSERT INTO settings VALUES('RealInt', 1, 2.5, NULL);"
           "INSERT INTO settings VALUES('NullText', 2, NULL, NULL);"
           "INSERT INTO settings VALUES(x'3132', 1, 3, NULL);"
           "INSERT INTO settings VALUES('NullKind', NULL, 3, NULL);"
           "INSERT INTO settings VALUES(NULL, 1, 3, NULL);");
    {
        auto store = OpenStore();
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Coins", "PlayerName"}));
        EXPECT_EQ(LogLinesWith("ignored 8 malformed rows"), 1u);
        EXPECT_TRUE(AsideFiles(dir.Path()).empty());
        // The file was given a malformed row under this very key, and the new value has to take
        // its place rather than clash with it.
        store->SetInt("TextInt", 10);
    }
    EXPECT_EQ(OpenStore()->GetInt("TextInt"), 10);
}

TEST_F(SettingsStoreTest, AnUnusableFolderKeepsTheStoreInMemory) {
    // A plain file where a folder should be: no user, root included, can create beneath it.
    WriteFile(dir.Path() / "not-a-folder", "x");
    SettingsStore store(log);
    EXPECT_FALSE(store.Open(dir.Path() / "not-a-folder" / "data"));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(LogLinesWith("kept in memory only"), 1u);

    store.SetInt("Coins", 10000);
    // With no file behind the store, committing and flushing must leave the values in memory as
    // they are.
    store.CommitFrame();
    store.Flush();
    EXPECT_EQ(store.GetInt("Coins"), 10000);
}

// Permission bits do not bind root, and CI runs as root: there the check runs in a child
// process that gave up root for the "nobody" user, whom they do bind.
bool PassesWithoutRoot(const std::function<bool()>& check) {
    if (geteuid() != 0) {
        return check();
    }
    const pid_t child = fork();
    // Test failures recorded in the child never reach the parent's report, so the check returns a
    // bool that travels back as the exit code.
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first: once setuid has given up root, the process may no longer change
        // its group.
        const bool passed = setgid(kNobody) == 0 && setuid(kNobody) == 0 && check();
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    // A failed fork gives -1 and counts as not passed, as does a child ended by a signal.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST_F(SettingsStoreTest, AFolderWithoutWriteAccessShowsTheSavedValuesReadOnly) {
    const fs::path locked = dir.Path() / "locked";
    {
        // Open creates the missing folder. The block ends before the permissions change, so 4321
        // is saved while writing is still possible.
        SettingsStore seed(log);
        ASSERT_TRUE(seed.Open(locked));
        seed.SetInt("Coins", 4321);
    }
    // Everyone may read the folder and write the file, no one but its owner may add a file.
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    // The modes come to 0666 for the file and 0555 for its folder. SQLite has to create a journal
    // next to the database in order to write, so write access to the file alone does not let the
    // store save.
    fs::permissions(StoreFileIn(locked), fs::perms::all & ~fs::perms::owner_exec &
                                             ~fs::perms::group_exec & ~fs::perms::others_exec);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    EXPECT_TRUE(PassesWithoutRoot([this, &locked] {
        SettingsStore store(log);
        // Open returns false although the saved value was loaded; IsReadOnly is what tells this
        // state from a store that has no file at all.
        bool passed = !store.Open(locked) && !store.IsPersistent() && store.IsReadOnly() &&
                      store.GetInt("Coins") == 4321 && store.TakeNotice() == StoreNotice::kReadOnly;
        store.SetInt("Coins", 3);
        store.CommitFrame();
        // The new value is visible in memory, while Flush reports that it could not be saved.
        return passed && store.GetInt("Coins") == 3 && !store.Flush();
    }));
    // Without write access to the folder its owner could not delete the file inside, and the
    // cleanup of the temporary folder would fail.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(SettingsStoreTest, ABusyFileKeepsTheFramesChangesForTheNextTry) {
    auto store = OpenStore();
    store->SetInt("Coins", 1);
    store->CommitFrame();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything, so the store's
    // commits find the file busy until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("Coins", 2);
    store->DeleteKey("Missing");
    store->SetString("PlayerName", "Ana");
    store->CommitFrame();
    // A second failing commit: the changes must outlast more than one try, and the log must not
    // gain another line.
    store->CommitFrame();
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(LogLinesWith("could not save"), 1u) << "logged once, not every frame";
    EXPECT_EQ(store->GetInt("Coins"), 2) << "reads see the change meanwhile";

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // No value is set again here, so what this commit saves is what the failed ones kept.
    store->CommitFrame();
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(LogLinesWith("saving works again"), 1u);
    store.reset();

    auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("Coins"), 2);
    EXPECT_EQ(reopened->GetString("PlayerName"), "Ana");
}

}  // namespace
}  // namespace korvallo
