#include "platform/store/sqlite_file.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace korvallo {

namespace {

// How long a statement waits for another process's lock before giving up for this frame.
constexpr int kBusyTimeoutMs = 100;
// The log is folded into the file every few commits and cut back to this size, so a nearly
// full disk is not filled by a log that only grows: the settings table is a few pages.
constexpr int kAutoCheckpointPages = 32;
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit=131072";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY, kind INTEGER, ivalue INTEGER, svalue TEXT)";
constexpr const char* kSelectAll = "SELECT key, kind, ivalue, svalue FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ivalue = excluded.ivalue, "
    "svalue = excluded.svalue";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";

// Only answers that say "these bytes are not our store" may move a file aside; anything that
// could be passing (I/O, locks, permissions, memory) must leave the player's file where it is.
SqliteFile::OpenStatus Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:  // e.g. a "settings" table with other columns: some other program's file
        case SQLITE_SCHEMA:
        case SQLITE_FORMAT:
        case SQLITE_MISMATCH:
            return SqliteFile::OpenStatus::NotAStore;
        default:
            return SqliteFile::OpenStatus::Unavailable;
    }
}

// Runs a statement to completion; the first column of the first row lands in `firstValue`.
int RunOnce(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return rc;
    }
    bool first = true;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (first && firstValue != nullptr) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            *firstValue = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A "settings" table made by some other program fails to compile our statements
// (SQLITE_ERROR): other columns, or no unique key for the upsert to land on.
int CheckExistingTable(sqlite3* db) {
    std::string tables;
    int rc =
        RunOnce(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'",
                &tables);
    if (rc != SQLITE_OK || tables == "0") {
        return rc;
    }
    for (const char* sql : {kSelectAll, kUpsert, kDelete}) {
        sqlite3_stmt* statement = nullptr;
        rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        sqlite3_finalize(statement);
        if (rc != SQLITE_OK) {
            return rc;
        }
    }
    return SQLITE_OK;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string_view(text, static_cast<size_t>(size)) : std::string_view();
}

// Whatever another program or a damaged disk put in a row, only well-formed rows load.
bool ReadRow(sqlite3_stmt* statement, StoredRow& row) {
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT ||
        sqlite3_column_type(statement, 1) != SQLITE_INTEGER) {
        return false;
    }
    row.key = ColumnText(statement, 0);
    const sqlite3_int64 kind = sqlite3_column_int64(statement, 1);
    if (kind == static_cast<int>(StoredKind::Int)) {
        if (sqlite3_column_type(statement, 2) != SQLITE_INTEGER) {
            return false;
        }
        const sqlite3_int64 value = sqlite3_column_int64(statement, 2);
        if (value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            return false;
        }
        row.kind = StoredKind::Int;
        row.intValue = static_cast<int>(value);
        row.text.clear();
        return true;
    }
    if (kind == static_cast<int>(StoredKind::String)) {
        if (sqlite3_column_type(statement, 3) != SQLITE_TEXT) {
            return false;
        }
        row.kind = StoredKind::String;
        row.intValue = 0;
        row.text = ColumnText(statement, 3);
        return true;
    }
    return false;
}

int LoadRows(sqlite3* db, SqliteFile::OpenResult& result) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(select);
        return rc;
    }
    StoredRow row;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (ReadRow(select, row)) {
            result.rows.push_back(std::move(row));
            row = StoredRow{};
        } else {
            ++result.skippedRows;
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        result.rows.clear();
        return rc;
    }
    return SQLITE_OK;
}

bool IsFull(int rc) {
    // A file size limit or a disk that fills while the log grows shows as an I/O error.
    return (rc & 0xff) == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR;
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL, which is not the empty string.
    const char* data = text.data() != nullptr ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SqliteFile::OpenResult SqliteFile::Open(const std::filesystem::path& path) {
    OpenResult result;
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        result.status = Classify(rc);
        result.error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return result;
    }
    // Owned from here so every early return closes the connection.
    std::unique_ptr<SqliteFile> file(new SqliteFile(db));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    auto fail = [&](int code) {
        result.status = Classify(code);
        result.error = sqlite3_errmsg(db);
        return std::move(result);
    };

    // Nothing is written until the file is known to be ours (or new): a file set aside keeps
    // the bytes it had. The first statement reads the header, so a foreign file is caught here.
    std::string verdict;
    if ((rc = RunOnce(db, "PRAGMA quick_check", &verdict)) != SQLITE_OK) {
        return fail(rc);
    }
    if (verdict != "ok") {
        result.status = OpenStatus::NotAStore;
        result.error = "integrity check: " + verdict;
        return result;
    }
    if ((rc = CheckExistingTable(db)) != SQLITE_OK) {
        return fail(rc);
    }
    std::string mode;
    if ((rc = RunOnce(db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) {
        return fail(rc);
    }
    // With a write-ahead log a commit that reached the log survives the process being killed;
    // only a power cut can drop the last commits, and it cannot corrupt the file.
    if ((rc = RunOnce(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) {
        return fail(rc);
    }
    if ((rc = RunOnce(db, kJournalSizeLimit)) != SQLITE_OK) {
        return fail(rc);
    }
    sqlite3_wal_autocheckpoint(db, kAutoCheckpointPages);
    if ((rc = RunOnce(db, kCreateTable)) != SQLITE_OK) {
        return fail(rc);
    }

    if ((rc = LoadRows(db, result)) != SQLITE_OK) {
        return fail(rc);
    }

    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {"BEGIN IMMEDIATE", &file->begin_}, {"COMMIT", &file->commit_},
        {"ROLLBACK", &file->rollback_},     {kUpsert, &file->upsert_},
        {kDelete, &file->remove_},          {kDeleteAll, &file->removeAll_},
    };
    for (const auto& [sql, slot] : statements) {
        if ((rc = file->Prepare(sql, slot)) != SQLITE_OK) {
            // A "settings" table without a unique key column is some other program's.
            result.rows.clear();
            return fail(rc);
        }
    }
    result.status = OpenStatus::Ok;
    result.file = std::move(file);
    return result;
}

namespace {

// One read-only attempt: `uri` is the path or a file: URI with options.
int ReadRowsFrom(const std::string& uri, SqliteFile::OpenResult& result) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        std::string verdict;
        rc = RunOnce(db, "PRAGMA quick_check", &verdict);
        if (rc == SQLITE_OK && verdict != "ok") {
            result.status = SqliteFile::OpenStatus::NotAStore;
            result.error = "integrity check: " + verdict;
            sqlite3_close_v2(db);
            return SQLITE_CORRUPT;
        }
        if (rc == SQLITE_OK) {
            rc = LoadRows(db, result);
        }
    }
    if (rc != SQLITE_OK) {
        result.status = Classify(rc);
        result.error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    sqlite3_close_v2(db);
    return rc;
}

std::string FileUri(const std::filesystem::path& path, const char* options) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    uri += options;
    return uri;
}

}  // namespace

SqliteFile::OpenResult SqliteFile::ReadRows(const std::filesystem::path& path) {
    OpenResult result;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        result.error = "no store file";
        return result;
    }
    if (ReadRowsFrom(FileUri(path, ""), result) == SQLITE_OK) {
        result.status = OpenStatus::Ok;
        return result;
    }
    if (result.status == OpenStatus::NotAStore) {
        return result;
    }
    // A reader of a logged file needs a shared-memory index beside it; where none can be
    // made (a full disk), the file alone still holds everything up to the last checkpoint.
    result = OpenResult{};
    if (ReadRowsFrom(FileUri(path, "?immutable=1"), result) != SQLITE_OK) {
        return result;
    }
    std::filesystem::path wal = path;
    wal += "-wal";
    if (std::filesystem::file_size(wal, ec) > 0 && !ec) {
        result.error = "the newest commits, still in the log, could not be read";
    }
    result.status = OpenStatus::Ok;
    return result;
}

SqliteFile::~SqliteFile() {
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, remove_, removeAll_}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db_);
}

int SqliteFile::Prepare(const char* sql, sqlite3_stmt** out) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    if (rc != SQLITE_OK) {
        lastError_ = sqlite3_errmsg(db_);
    }
    return rc;
}

bool SqliteFile::Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        return true;
    }
    lastBusy_ = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
    lastFull_ = IsFull(sqlite3_extended_errcode(db_));
    lastError_ = sqlite3_errmsg(db_);
    return false;
}

bool SqliteFile::Begin() {
    lastBusy_ = false;
    lastFull_ = false;
    lastError_.clear();
    return Step(begin_);
}

bool SqliteFile::PutInt(std::string_view key, int value) {
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(StoredKind::Int));
    sqlite3_bind_int(upsert_, 3, value);
    sqlite3_bind_null(upsert_, 4);
    return Step(upsert_);
}

bool SqliteFile::PutString(std::string_view key, std::string_view text) {
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(StoredKind::String));
    sqlite3_bind_null(upsert_, 3);
    BindText(upsert_, 4, text);
    return Step(upsert_);
}

bool SqliteFile::Remove(std::string_view key) {
    BindText(remove_, 1, key);
    return Step(remove_);
}

bool SqliteFile::RemoveAll() {
    return Step(removeAll_);
}

bool SqliteFile::Commit() {
    return Step(commit_);
}

void SqliteFile::Rollback() {
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
    }
}

bool SqliteFile::Checkpoint() {
    int logFrames = 0;
    int moved = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &moved);
    return rc == SQLITE_OK;
}

}  // namespace korvallo
