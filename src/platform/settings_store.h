#pragma once
// The player's settings: 32-bit integers and strings under case-sensitive keys, answered from
// memory and written through to an SQLite file once per frame.

#include <cstdint>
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
    struct Value;

  public:
    static constexpr const char* kFileName = "settings.sqlite";

    // A key read or written all the time (every step of a match): it remembers where the
    // store keeps the key's value, so using it searches nothing until some key is added or
    // removed. It remembers one store, so each component keeps its own.
    class Key {
      public:
        constexpr explicit Key(std::string_view name) : name_(name) {}
        std::string_view Name() const { return name_; }

      private:
        friend class SettingsStore;
        std::string_view name_;
        mutable std::uint64_t store_ = 0;  // the store's id (0: none yet)
        mutable std::uint64_t layout_ = 0;
        mutable Value* value_ = nullptr;
        // The key's watchers as the store's watch lists stood (0: look again).
        mutable std::uint64_t watchLayout_ = 0;
        mutable StoreWatchList* watchers_ = nullptr;
    };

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
    int GetInt(const Key& key, int defaultValue = 0) const;

    void SetInt(std::string_view key, int value);
    void SetInt(const Key& key, int value);
    void SetString(std::string_view key, std::string_view value);
    // Changes the string under `key` in place, so a long value that grows at its end costs
    // only what it gains. `edit` returns whether it changed the text (a change is a write
    // like SetString's); false when the key holds no string or nothing changed.
    template <typename Edit>
    bool EditString(std::string_view key, Edit&& edit) {
        return EditString(Key(key), std::forward<Edit>(edit));
    }
    template <typename Edit>
    bool EditString(const Key& key, Edit&& edit) {
        Value* value = Slot(key);
        if (value == nullptr || value->kind != StoredKind::String || !edit(value->text)) {
            return false;
        }
        Changed(key, *value);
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
    bool HasNotice() const { return notice_ != StoreNotice::kNone; }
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
        // Listed in pending_ (until the commit that writes it), so a value written many
        // times before a commit is listed once without a search.
        bool pending = false;
    };
    using ValueMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

    const Value* Find(std::string_view key) const;
    // The key's value as `key` remembers it, looked up again after keys came or went.
    Value* Slot(const Key& key) const;
    // Keys were added or removed: every Key looks its value up again.
    void LayoutChanged() { ++layout_; }
    // Whether the write changes the value.
    static bool AssignInt(Value& slot, int value, bool created);
    // A write changed the key's value: it goes to the file and its watchers are told.
    void Changed(std::string_view key, Value& value);
    // The same through a handle, which finds the watchers without a search.
    void Changed(const Key& key, Value& value);
    void Changed(std::string_view key);
    void MarkPending(std::string_view key, Value& value);
    void MarkPending(std::string_view key);
    void Load(std::vector<StoredRow>& rows);
    bool OpenReadOnly(const std::string& why);
    bool WriteBatch();
    bool TryCommit();
    void NoteCommitFailure();
    void NoteCommitSuccess();

    Log& log_;
    ValueMap values_;
    // Which store a Key last looked in: never the same for two stores of a run, even one
    // made where a freed one was.
    const std::uint64_t id_;
    // Counts the times keys were added or removed (values keep their place in between).
    std::uint64_t layout_ = 1;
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
