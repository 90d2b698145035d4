/*
 * Seeds a new store once, with "FirstTime" as the guard: any non-zero value there returns false
 * before anything is written.
 */
#include "core/first_run.h"

#include "core/store_keys.h"
#include "platform/settings_store.h"

namespace korvallo {

bool ApplyFirstRunDefaults(SettingsStore& store) {
    if (store.GetInt(keys::kFirstTime) != 0) {
        return false;
    }
    store.SetInt(keys::kGems, kFirstRunGems);
    store.SetInt(keys::kCoins, kFirstRunCoins);
    store.SetInt(keys::kTotalCoins, kFirstRunCoins);
    store.SetInt(keys::kFirstTime, 1);
    store.SetInt(keys::kSpinnerTurns, 1);
    return true;
}

}  // namespace korvallo
