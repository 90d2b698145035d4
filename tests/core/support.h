#pragma once
// An in-memory settings store with its log, for tests of the rules over the stored keys.

#include "platform/log.h"
#include "platform/settings_store.h"

namespace korvallo::testing {

struct MemoryStore {
    MemoryStore() { log.SetEcho(false); }
    Log log;
    SettingsStore store{log};
};

}  // namespace korvallo::testing
