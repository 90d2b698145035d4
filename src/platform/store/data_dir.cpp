#include "platform/store/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace korvallo {

namespace {

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::filesystem::path HomeDir() {
    if (std::string home = EnvOrEmpty("HOME"); !home.empty()) {
        return home;
    }
    // Services and some containers start without HOME; the password database still knows.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return {};
}

}  // namespace

std::filesystem::path ResolveDataDir(const std::string& flagValue) {
    if (!flagValue.empty()) {
        return flagValue;
    }
    if (std::string fromEnv = EnvOrEmpty("KORVALLO_DATA_DIR"); !fromEnv.empty()) {
        return fromEnv;
    }
    if (std::filesystem::path xdg = EnvOrEmpty("XDG_DATA_HOME"); xdg.is_absolute()) {
        return xdg / "korvallo";
    }
    std::filesystem::path home = HomeDir();
    if (home.empty()) {
        // Nowhere better to go: next to wherever we were started.
        return std::filesystem::path("korvallo-data");
    }
    return home / ".local" / "share" / "korvallo";
}

}  // namespace korvallo
