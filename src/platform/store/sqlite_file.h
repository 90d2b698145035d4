#pragma once
// The settings table in one SQLite file: loads every row once and writes batches of changes.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace korvallo {

// Stored in the `kind` column; numbers are part of the file format.
enum class StoredKind : int { Int = 1, String = 2 };

struct StoredRow {
    std::string key;
    StoredKind kind = StoredKind::Int;
    int intValue = 0;
    std::string text;
};

class SqliteFile {
  public:
    enum class OpenStatus {
        Ok,
        NotAStore,    // the bytes are not a readable settings store: set them aside
        Unavailable,  // the file cannot be used right now (permissions, I/O, lock): keep it
    };
    struct OpenResult {
        OpenStatus status = OpenStatus::Unavailable;
        std::unique_ptr<SqliteFile> file;
        std::vector<StoredRow> rows;
        size_t skippedRows = 0;  // rows whose kind or value types make no sense
        std::string error;
    };

    static OpenResult Open(const std::filesystem::path& path);
    // For a file that can be read but not written (a read-only folder, a full disk): loads
    // the rows and returns no file, since nothing may be written.
    static OpenResult ReadRows(const std::filesystem::path& path);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // One batch: Begin, any number of Put/Remove, then Commit (or Rollback after a failure).
    bool Begin();
    bool PutInt(std::string_view key, int value);
    bool PutString(std::string_view key, std::string_view text);
    bool Remove(std::string_view key);
    bool RemoveAll();
    bool Commit();
    void Rollback();
    // Moves the log's commits into the file and cuts the log to nothing, which frees its
    // space on a full disk. False when readers or the disk stop it.
    bool Checkpoint();

    // Another connection holds the write lock; the same batch may succeed later.
    bool LastFailureWasBusy() const { return lastBusy_; }
    // The disk (or the file size limit) is full: a checkpoint may free room for a retry.
    bool LastFailureWasFull() const { return lastFull_; }
    const std::string& LastError() const { return lastError_; }

  private:
    explicit SqliteFile(sqlite3* db) : db_(db) {}
    bool Step(sqlite3_stmt* statement);
    int Prepare(const char* sql, sqlite3_stmt** out);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    bool lastBusy_ = false;
    bool lastFull_ = false;
    std::string lastError_;
};

}  // namespace korvallo
