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
#include "platform/store/store_watchers.h"
#include "platform/store/string_hash.h"

namespace korvallo {

class Log;

// What the player has to be told about saving; each is handed out once per run.
enum class StoreNotice {
    kNone,
    kCannotSave,  // commits fail (a full disk): changes wait in memory for the next try
    kReadOnly,    // the file could be read but not written: saved values shown, none kept
};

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
    // logged. A store that can be read but not written is loaded read-only. Values set
    // before Open win over the file's. Returns IsPersistent().
    bool Open(const std::filesystem::path& dataDir);

    // A key that is absent or holds the other type yields the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    // Changes the string under `key` in place, so a long value that grows at its end costs
    // only what it gains. `edit` returns whether it changed the text (a change is a write
    // like SetString's); false when the key holds no string or nothing changed.
    template <typename Edit>
    bool EditString(std::string_view key, Edit&& edit) {
        std::string* text = StoredText(key);
        if (text == nullptr || !edit(*text)) {
            return false;
        }
        Changed(key);
        return true;
    }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Calls `onChange` right after every write that changes the key's value (a delete, a
    // DeleteAll and the file's values arriving in Open included), in the same frame, until
    // the returned handle goes. Keep the handle in the component that reacts.
    [[nodiscard]] StoreWatch Watch(std::string_view key, std::function<void()> onChange) {
        return watchers_.Add(key, std::move(onChange));
    }

    // Calls `write` at the start of every commit (each frame's and every Flush), until the
    // handle goes: a value that changes many times a frame is written once, as it stands when
    // the frame ends, and is still in the same transaction.
    [[nodiscard]] StoreWatch BeforeCommit(std::function<void()> write) {
        return beforeCommit_.Add(std::move(write));
    }

    // The end of a frame: everything written since the last commit goes to the file in one
    // transaction. When the file is busy or failing the changes stay pending for the next try.
    // True only when every change is in the file.
    bool CommitFrame();
    // Commits at once (quitting, going to the background, timers that must not be lost).
    bool Flush() { return CommitFrame(); }

    // Whether writes reach a file at all.
    bool IsPersistent() const { return file_ != nullptr; }
    // Loaded from a file that cannot be written: changes live in memory only.
    bool IsReadOnly() const { return readOnly_; }
    // The last commit failed and its changes are still waiting.
    bool SavingFails() const { return failing_; }
    int FailedCommits() const { return failedCommits_; }
    // The notice the player has not been given yet (the frame loop shows it).
    StoreNotice TakeNotice();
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
    // The text under `key` for EditString; null when the key holds no string.
    std::string* StoredText(std::string_view key);
    // A write changed the key's value: it goes to the file and its watchers are told.
    void Changed(std::string_view key);
    void MarkPending(std::string_view key);
    void Load(std::vector<StoredRow>& rows);
    bool OpenReadOnly(const std::string& why);
    bool WriteBatch();
    bool TryCommit();
    void NoteCommitFailure();
    void NoteCommitSuccess();

    Log& log_;
    ValueMap values_;
    KeySet pending_;
    bool clearAll_ = false;
    std::unique_ptr<SqliteFile> file_;
    std::filesystem::path path_;
    bool readOnly_ = false;
    bool failing_ = false;
    int failedCommits_ = 0;
    bool failureLogged_ = false;
    bool recoveryLogged_ = false;
    StoreNotice notice_ = StoreNotice::kNone;
    bool noticeGiven_ = false;
    StoreWatchers watchers_;
    StoreWatchList beforeCommit_;
};

}  // namespace korvallo
