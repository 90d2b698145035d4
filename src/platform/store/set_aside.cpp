#include "platform/store/set_aside.h"

#include <array>
#include <system_error>

namespace korvallo {

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

fs::path AsideName(const fs::path& file, const std::tm& localTime) {
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &localTime);
    return WithSuffix(file, std::string(".corrupt-") + stamp.data());
}

std::optional<fs::path> SetAside(const fs::path& file, std::string& error) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const fs::path base = AsideName(file, local);

    fs::path target = base;
    for (int attempt = 1; Exists(target) || Exists(WithSuffix(target, "-wal")); ++attempt) {
        // Appended rather than "-" + number: GCC 12 warns falsely on that form in Release.
        std::string suffix = "-";
        suffix += std::to_string(attempt);
        target = WithSuffix(base, suffix);
    }

    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // The log is named so that SQLite pairs it with the moved file when someone opens that.
    const fs::path wal = WithSuffix(file, "-wal");
    if (Exists(wal)) {
        fs::rename(wal, WithSuffix(target, "-wal"), ec);
        if (ec) {
            fs::remove(wal, ec);
        }
    }
    fs::remove(WithSuffix(file, "-shm"), ec);
    return target;
}

}  // namespace korvallo
