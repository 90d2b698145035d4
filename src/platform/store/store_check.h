#pragma once
// A read-only look at a settings-store file for support: whether SQLite and our schema
// accept it and which rows it holds. Nothing is written, moved or created.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/sqlite_file.h"

namespace korvallo {

struct StoreCheck {
    bool exists = false;
    bool damaged = false;
    std::uintmax_t fileBytes = 0;
    std::uintmax_t logBytes = 0;  // the write-ahead log beside it
    std::string integrity;        // "ok" or SQLite's findings
    std::string error;            // why the file could not be read at all
    std::vector<StoredRow> rows;
    size_t malformedRows = 0;
    std::vector<std::filesystem::path> setAside;  // earlier files moved aside as unreadable
};

StoreCheck CheckStoreFile(const std::filesystem::path& file);

}  // namespace korvallo
