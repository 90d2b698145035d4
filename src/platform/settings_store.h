#pragma once
// The player's settings: 32-bit integers and strings under case-sensitive keys, answered from
// memory and written through to an SQLite file once per frame.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/store/sqlite_file.h"
#include "platform/store/string_hash.h"

namespace korvallo {

class Log;

class SettingsStore {
  public:
    static constexpr const char* kFileName = "settings.sqlite";

    // Until Open succeeds the store lives in memory only, which is what tests want.
    explicit SettingsStore(Log& log);
    // Commits whatever is still pending, so an orderly exit loses nothing.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Creates the folder and loads <dataDir>/settings.sqlite. A file that is not a readable
    // store is renamed aside and replaced by a fresh one; a folder or file that cannot be
    // used leaves the store in memory. Either way the store keeps working, and the reason is
    // logged. Values set before Open win over the file's. Returns IsPersistent().
    bool Open(const std::filesystem::path& dataDir);

    // A key that is absent or holds the other type yields the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // The end of a frame: everything written since the last commit goes to the file in one
    // transaction. When the file is busy or failing the changes stay pending for the next try.
    void CommitFrame();
    // Commits at once (quitting, going to the background, timers that must not be lost).
    void Flush() { CommitFrame(); }

    // Whether writes reach a file at all.
    bool IsPersistent() const { return file_ != nullptr; }
    // Writes not yet in the file.
    bool HasPendingChanges() const { return clearAll_ || !pending_.empty(); }
    size_t Size() const { return values_.size(); }
    // Every key, sorted, for automation dumps.
    std::vector<std::string> Keys() const;
    const std::filesystem::path& FilePath() const { return path_; }

  private:
    struct Value {
        StoredKind kind = StoredKind::Int;
        int intValue = 0;
        std::string text;
    };
    using ValueMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

    const Value* Find(std::string_view key) const;
    void MarkPending(std::string_view key);
    void Load(std::vector<StoredRow>& rows);
    bool WriteBatch();

    Log& log_;
    ValueMap values_;
    KeySet pending_;
    bool clearAll_ = false;
    std::unique_ptr<SqliteFile> file_;
    std::filesystem::path path_;
    bool failureLogged_ = false;
};

}  // namespace korvallo
