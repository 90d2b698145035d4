/*
 * Prints a report on one store file and turns it into an exit code. The file is examined once, up
 * front, and the rest reads from that result: set-aside files, then a missing or unreadable store,
 * which end the report early, then the rows and the verdict. The lock is tried just to tell
 * whether a copy of the game is running and has no effect on the verdict.
 */
#include "app/check_store.h"

#include <string>
#include <system_error>

#include "core/stored_key_table.h"
#include "platform/settings_store.h"
#include "platform/store/data_dir_lock.h"
#include "platform/store/store_check.h"

namespace korvallo {

namespace {

constexpr size_t kShownTextBytes = 60;

// Stored text as one printable line: control bytes escaped, long texts cut.
std::string Printable(const std::string& text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < kShownTextBytes; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the `< 0x20` test.
        // As unsigned they go out unchanged, so UTF-8 names stay legible, while a newline becomes
        // \x0a.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    // A text of 75 bytes shows its first 60 and then " ... (75 bytes)"; the count is of stored
    // bytes, before escaping.
    if (text.size() > kShownTextBytes) {
        out += " ... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

// Tries the lock itself: getting it means nobody else holds it. A folder that does not exist
// answers "none" before the lock is touched.
std::string RunningCopy(const std::filesystem::path& dataDir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) {
        return "none";
    }
    DataDirLock probe;
    switch (probe.Acquire(dataDir)) {
        case DataDirLock::Result::kHeld:
            return "none";
        case DataDirLock::Result::kHeldElsewhere:
            return "the game is running on this folder now";
        case DataDirLock::Result::kUnavailable:
            return "unknown (" + probe.Error() + ")";
    }
    return "unknown";
}

}  // namespace

int RunCheckStore(const std::filesystem::path& dataDir, std::ostream& out) {
    const std::filesystem::path file = dataDir / SettingsStore::kFileName;
    const StoreCheck check = CheckStoreFile(file);
    out << "Data folder: " << dataDir.string() << "\n";
    out << "Running copy: " << RunningCopy(dataDir) << "\n";
    for (const auto& aside : check.setAside) {
        out << "Set aside earlier as unreadable: " << aside.filename().string() << "\n";
    }
    // No file is the normal state before the first run, so it counts as healthy. Files set aside
    // earlier have been listed by now.
    if (!check.exists) {
        out << "Store file: none yet (the game starts from first-run values)\n";
        out << "Verdict: healthy\n";
        return kStoreHealthy;
    }
    out << "Store file: " << file.string() << ", " << check.fileBytes << " bytes, log "
        << check.logBytes << " bytes\n";
    if (!check.error.empty()) {
        out << "Unreadable: " << check.error << "\n";
        out << "Verdict: damaged (the game will set it aside and start afresh)\n";
        return kStoreDamaged;
    }
    out << "Integrity: " << check.integrity << "\n";
    out << "Values: " << check.rows.size() << " keys, " << check.malformedRows
        << " malformed rows\n";
    int odd = 0;
    for (const StoredRow& row : check.rows) {
        out << "  " << row.key << " = "
            << (row.kind == StoredKind::Int ? std::to_string(row.intValue) : Printable(row.text));
        // An odd value is marked on its own row and counted, but the listing goes on, so one
        // report shows them all.
        if (const auto problem = StoredValueProblem(row)) {
            out << "   <- " << *problem;
            ++odd;
        }
        out << "\n";
    }
    // Damage outranks odd values: a damaged file with two odd values returns 1, not 3.
    if (check.damaged) {
        out << "Verdict: damaged\n";
        return kStoreDamaged;
    }
    if (odd > 0) {
        out << "Verdict: readable, " << odd << " values are not what the game writes\n";
        return kStoreOddValues;
    }
    out << "Verdict: healthy\n";
    return kStoreHealthy;
}

}  // namespace korvallo
