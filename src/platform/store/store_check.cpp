/*
 * Gathers a support report on one settings store. CheckStoreFile fills a StoreCheck step by step
 * and returns early when the later steps have nothing to add: no file, a folder at the path, an
 * empty store or one whose rows cannot be loaded. Only after ReadRows succeeds does
 * FullIntegrityCheck open its own connection and let SQLite examine the database.
 */
#include "platform/store/store_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <system_error>

namespace korvallo {

namespace {

namespace fs = std::filesystem;

// Any failure counts as 0 bytes, so a missing log needs no case of its own.
std::uintmax_t SizeOr0(const fs::path& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

std::string FullIntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    // Read-only: a support check must not change the file or fold the log into it.
    const std::string uri = "file:" + file.string() + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close.
        std::string why = db != nullptr ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close_v2(db);
        return why;
    }
    sqlite3_stmt* statement = nullptr;
    std::string findings;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        int rc;
        // A sound database yields the single row "ok"; otherwise the problem rows are joined with
        // "; ".
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (!findings.empty()) {
                findings += "; ";
            }
            findings += text != nullptr ? text : "";
        }
        // An error midway replaces the partial findings, so an "ok" cannot survive it.
        if (rc != SQLITE_DONE) {
            findings = sqlite3_errmsg(db);
        }
    } else {
        findings = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return findings;
}

}  // namespace

StoreCheck CheckStoreFile(const fs::path& file) {
    StoreCheck check;
    std::error_code ec;
    const fs::path folder = file.parent_path();
    // Runs before the existence check, so files set aside are listed even when the store itself is
    // gone.
    if (fs::is_directory(folder, ec)) {
        const std::string prefix = file.filename().string() + ".corrupt-";
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            // For a.db, a.db.corrupt-1 is listed and a.db.corrupt-1-wal is not.
            if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos) {
                check.setAside.push_back(entry.path());
            }
        }
        std::sort(check.setAside.begin(), check.setAside.end());
    }
    // symlink_status does not follow links, so a dangling link still counts as existing.
    check.exists = fs::exists(fs::symlink_status(file, ec));
    if (!check.exists) {
        return check;
    }
    fs::path log = file;
    log += "-wal";
    check.fileBytes = SizeOr0(file);
    check.logBytes = SizeOr0(log);
    if (fs::is_directory(file, ec)) {
        check.damaged = true;
        check.error = "a folder is in the way";
        return check;
    }
    // Both sizes must be 0, because commits may still sit in the log.
    if (check.fileBytes == 0 && check.logBytes == 0) {
        check.integrity = "ok";  // the game reads an empty file as an empty store
        return check;
    }
    SqliteFile::OpenResult read = SqliteFile::ReadRows(file);
    if (read.status != SqliteFile::OpenStatus::Ok) {
        check.damaged = true;
        check.error = read.error;
        return check;
    }
    check.rows = std::move(read.rows);
    check.malformedRows = read.skippedRows;
    check.integrity = FullIntegrityCheck(file);
    // Skipped rows count as damage even after "ok": SQLite's check knows nothing of row kinds.
    check.damaged = check.integrity != "ok" || check.malformedRows > 0;
    return check;
}

}  // namespace korvallo
