/*
 * Keeps settings in memory as integers or strings and carries changes to an SQLite file in
 * batches. Reads and writes touch only the map; a change also marks its key as pending and tells
 * the watchers. CommitFrame writes the pending keys in one transaction and forgets them only when
 * that succeeds, so a failed batch is tried again later. Open may come after the first writes:
 * rows from the file are merged beneath them. Without a writable file the store goes on in memory,
 * with the saved values if they could be read.
 */
#include "platform/settings_store.h"

#include <algorithm>
#include <atomic>
#include <system_error>

#include "platform/log.h"
#include "platform/store/set_aside.h"

namespace korvallo {

namespace fs = std::filesystem;

namespace {

// Gives each store in the process its own number, so a Key resolved by one store is not taken as
// resolved by another, even one built later at the same address. Relaxed order is enough because
// only uniqueness matters.
std::uint64_t NextStoreId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::string Quoted(const fs::path& path) {
    std::string text = "\"";
    text += path.string();
    text += '"';
    return text;
}

SqliteFile::OpenResult OpenStoreFile(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        // SQLite would only say it cannot open it; a folder in the file's place is as unreadable
        // as garbage bytes and moving it aside is the only way to get a store back.
        SqliteFile::OpenResult result;
        result.status = SqliteFile::OpenStatus::NotAStore;
        result.error = "a folder is in the way";
        return result;
    }
    return SqliteFile::Open(path);
}

}  // namespace

SettingsStore::SettingsStore(Log& log) : log_(log), id_(NextStoreId()) {}

SettingsStore::~SettingsStore() {
    // Comes first, so that the summary below reports the final state.
    Flush();
    if (failedCommits_ > 0) {
        log_.Write("Settings store: " + std::to_string(failedCommits_) +
                   " commits failed in this run; " +
                   (HasPendingChanges()
                        ? std::to_string(pending_.size()) + " changes never reached the file"
                        : std::string("every change reached the file")));
    }
}

// Returns true only when a writable file backs the store. After false the store still works in
// memory.
bool SettingsStore::Open(const fs::path& dataDir) {
    // A second call keeps the first file, even if it names another folder.
    if (file_ != nullptr) {
        log_.Write("Settings store: already open at " + Quoted(path_));
        return true;
    }
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    // Set before the error is looked at, because OpenReadOnly reads from this path.
    path_ = dataDir / kFileName;
    if (ec) {
        return OpenReadOnly("cannot create the data folder " + Quoted(dataDir) + " (" +
                            ec.message() + ")");
    }

    SqliteFile::OpenResult result = OpenStoreFile(path_);
    if (result.status == SqliteFile::OpenStatus::NotAStore) {
        std::string moveError;
        // The unreadable file is renamed, not deleted, which frees the name for a new store. If
        // that fails, nothing is loaded and no file is attached.
        const std::optional<fs::path> aside = SetAside(path_, moveError);
        if (!aside) {
            log_.Write("Settings store: " + Quoted(path_) + " is not a readable store (" +
                       result.error + ") and could not be moved aside (" + moveError +
                       "); settings are kept in memory only");
            return false;
        }
        log_.Write("Settings store: " + Quoted(path_) + " is not a readable store (" +
                   result.error + "); moved it to " + Quoted(*aside) + " and started afresh");
        result = SqliteFile::Open(path_);
    }
    if (result.status != SqliteFile::OpenStatus::Ok) {
        return OpenReadOnly("cannot write " + Quoted(path_) + " (" + result.error + ")");
    }
    if (result.skippedRows > 0) {
        log_.Write("Settings store: ignored " + std::to_string(result.skippedRows) +
                   " malformed rows in " + Quoted(path_));
    }
    Load(result.rows);
    file_ = std::move(result.file);
    // Whatever was written before the file was there still has to reach it.
    CommitFrame();
    return true;
}

// Always returns false, so Open can pass the result on. The notice is raised whether or not rows
// could be read, but `readOnly_` is set only when they could.
bool SettingsStore::OpenReadOnly(const std::string& why) {
    // The player's progress is still worth showing when it cannot be added to; starting
    // from first-run values would look as if it were lost.
    SqliteFile::OpenResult result = SqliteFile::ReadRows(path_);
    notice_ = StoreNotice::kReadOnly;
    if (result.status != SqliteFile::OpenStatus::Ok) {
        log_.Write("Settings store: " + why + "; nothing could be read (" + result.error +
                   "); settings are kept in memory only");
        return false;
    }
    Load(result.rows);
    readOnly_ = true;
    // Load moved the strings out of the rows but left the vector's length alone, so the count is
    // still right.
    log_.Write("Settings store: " + why + "; loaded " + std::to_string(result.rows.size()) +
               " saved values read-only, changes are kept in memory only" +
               (result.error.empty() ? std::string() : " (" + result.error + ")"));
    return false;
}

void SettingsStore::Load(std::vector<StoredRow>& rows) {
    if (clearAll_) {
        return;  // a DeleteAll before Open wipes the file at the first commit
    }
    for (StoredRow& row : rows) {
        // Changes made before Open win over the file: after SetInt("volume", 3), a stored 7 is
        // skipped and 3 is written at the commit. A key deleted before Open is pending too, so its
        // row does not bring it back.
        if (pending_.find(std::string_view(row.key)) != pending_.end()) {
            continue;
        }
        values_.insert_or_assign(std::move(row.key),
                                 Value{row.kind, row.intValue, std::move(row.text)});
    }
    // Has to come before the watchers run, or a Key that was resolved as missing would still read
    // as missing inside them.
    LayoutChanged();
    watchers_.NotifyAll();
}

const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() ? &it->second : nullptr;
}

// Looks the key up once and keeps the answer in the Key until the layout changes, which happens
// when entries are added or removed. A missing key is remembered as null in the same way.
SettingsStore::Value* SettingsStore::Slot(const Key& key) const {
    if (key.store_ != id_ || key.layout_ != layout_) {
        // The map's values stay where they are until their key goes, whatever it rehashes.
        key.value_ = const_cast<Value*>(Find(key.name_));
        key.store_ = id_;
        key.layout_ = layout_;
        key.watchLayout_ = 0;  // perhaps another store's watchers
    }
    return key.value_;
}

int SettingsStore::GetInt(const Key& key, int defaultValue) const {
    const Value* value = Slot(key);
    // A value of the other kind counts as absent and is not converted.
    return value != nullptr && value->kind == StoredKind::Int ? value->intValue : defaultValue;
}

void SettingsStore::SetInt(const Key& key, int value) {
    if (Value* slot = Slot(key)) {
        if (AssignInt(*slot, value, false)) {
            Changed(key, *slot);
        }
    } else {
        // The key does not exist yet. The lookup by name creates it and changes the layout, so the
        // Key resolves afresh on its next use.
        SetInt(key.Name(), value);
    }
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    return value != nullptr && value->kind == StoredKind::Int ? value->intValue : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    return value != nullptr && value->kind == StoredKind::String ? value->text
                                                                 : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void SettingsStore::MarkPending(std::string_view key) {
    // Looking first avoids building a string for a key that is already waiting.
    if (pending_.find(key) == pending_.end()) {
        pending_.emplace(key);
    }
}

void SettingsStore::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    const bool created = it == values_.end();
    if (created) {
        it = values_.emplace(std::string(key), Value{}).first;
        LayoutChanged();
    }
    // `created` forces the change through, so a new key is saved and announced even if its value
    // equals what a fresh Value holds.
    if (AssignInt(it->second, value, created)) {
        Changed(key, it->second);
    }
}

// Returns false when nothing changed, and the caller then neither marks the key nor tells the
// watchers.
bool SettingsStore::AssignInt(Value& slot, int value, bool created) {
    if (!created && slot.kind == StoredKind::Int && slot.intValue == value) {
        return false;
    }
    slot.kind = StoredKind::Int;
    slot.intValue = value;
    slot.text.clear();
    return true;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), Value{}).first;
        LayoutChanged();
    } else if (it->second.kind == StoredKind::String && it->second.text == value) {
        return;
    }
    it->second.kind = StoredKind::String;
    it->second.intValue = 0;
    it->second.text.assign(value);
    Changed(key, it->second);
}

void SettingsStore::MarkPending(std::string_view key, Value& value) {
    // The flag spares a set lookup on repeated writes. When it is true the key is in `pending_`;
    // the reverse need not hold, as a key deleted and created again starts with a clear flag while
    // its name is still waiting.
    if (!value.pending) {
        MarkPending(key);
        value.pending = true;
    }
}

void SettingsStore::Changed(std::string_view key, Value& value) {
    // Marked before the watchers run, so a watcher that commits already includes this change.
    MarkPending(key, value);
    watchers_.Notify(key);
}

void SettingsStore::Changed(const Key& key, Value& value) {
    MarkPending(key.Name(), value);
    // The watcher list is cached in the Key and looked up again only when the set of watchers has
    // changed. Null means nobody watches this key.
    if (key.watchLayout_ != watchers_.Layout()) {
        key.watchers_ = watchers_.Find(key.Name());
        key.watchLayout_ = watchers_.Layout();
    }
    if (key.watchers_ != nullptr) {
        watchers_.Notify(*key.watchers_, key.Name());
    }
}

void SettingsStore::Changed(std::string_view key) {
    MarkPending(key);
    watchers_.Notify(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    values_.erase(it);
    LayoutChanged();
    // There is no Value left to carry a flag, so only the name is marked; WriteBatch finds no
    // value for it and removes the row.
    Changed(key);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    LayoutChanged();
    // Single changes from before are moot once the whole table is wiped. Keys set from here on
    // become pending again and are written after the wipe.
    pending_.clear();
    clearAll_ = true;
    watchers_.NotifyAll();
}

// Writes the whole batch in one transaction without touching the pending state, so it can be
// repeated. On false the transaction may still be open, and TryCommit rolls it back.
bool SettingsStore::WriteBatch() {
    if (!file_->Begin()) {
        return false;
    }
    // The wipe goes before the single keys; the other way round it would delete what was just
    // written.
    if (clearAll_ && !file_->RemoveAll()) {
        return false;
    }
    for (const std::string& key : pending_) {
        const Value* value = Find(key);
        bool written = false;
        if (value == nullptr) {
            written = file_->Remove(key);
        } else if (value->kind == StoredKind::Int) {
            written = file_->PutInt(key, value->intValue);
        } else {
            written = file_->PutString(key, value->text);
        }
        if (!written) {
            return false;
        }
    }
    return file_->Commit();
}

bool SettingsStore::TryCommit() {
    if (WriteBatch()) {
        return true;
    }
    // Asked before the rollback, which is another operation on the file and could replace the last
    // failure.
    const bool full = file_->LastFailureWasFull();
    file_->Rollback();
    // On a full disk the log is what fills it: folded into the file and cut, it frees the
    // room the same batch needs.
    if (full && file_->Checkpoint()) {
        if (WriteBatch()) {
            return true;
        }
        // One retry is all; the file is left as it was before the batch.
        file_->Rollback();
    }
    return false;
}

// Returns true when no change is left waiting, so without a file it is true only if there was
// nothing to save.
bool SettingsStore::CommitFrame() {
    // Runs before the pending check, so values set by these listeners join this batch.
    beforeCommit_.Notify();
    if (file_ == nullptr) {
        return !HasPendingChanges();
    }
    if (!HasPendingChanges()) {
        return true;
    }
    if (TryCommit()) {
        // The flags must be cleared along with the set; a flag left true would keep the next
        // change of that value from being marked. Deleted keys have no entry and are passed over.
        for (const std::string& key : pending_) {
            if (const auto it = values_.find(key); it != values_.end()) {
                it->second.pending = false;
            }
        }
        pending_.clear();
        clearAll_ = false;
        NoteCommitSuccess();
        return true;
    }
    NoteCommitFailure();
    return false;
}

void SettingsStore::NoteCommitSuccess() {
    if (!failing_) {
        return;
    }
    failing_ = false;
    // Once per run: a disk at the edge of full would otherwise flip this line with every
    // commit that happens to fit.
    if (!recoveryLogged_) {
        recoveryLogged_ = true;
        log_.Write("Settings store: saving works again after " + std::to_string(failedCommits_) +
                   " failed commits");
    }
}

void SettingsStore::NoteCommitFailure() {
    failing_ = true;
    ++failedCommits_;
    // Does not replace a notice that is still waiting, and once a notice has been taken no further
    // failure raises one.
    if (notice_ == StoreNotice::kNone && !noticeGiven_) {
        notice_ = StoreNotice::kCannotSave;
    }
    // A failing disk would otherwise write this line sixty times a second.
    if (!failureLogged_) {
        failureLogged_ = true;
        log_.Write(std::string("Settings store: could not save (") +
                   (file_->LastFailureWasBusy() ? "file busy: " : "") + file_->LastError() + "); " +
                   std::to_string(pending_.size() + (clearAll_ ? 1 : 0)) +
                   " changes kept for the next try");
    }
}

// Hands a notice out once; later calls return kNone.
StoreNotice SettingsStore::TakeNotice() {
    const StoreNotice notice = notice_;
    if (notice != StoreNotice::kNone) {
        notice_ = StoreNotice::kNone;
        noticeGiven_ = true;
    }
    return notice;
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) {
        keys.push_back(entry.first);
    }
    // Sorted so the result does not depend on the order in which the map holds its entries.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace korvallo
