// The bet ledger ("BetLedger"): any text parses or is refused, what parses prints back to
// itself, and on whatever the store holds no match is paid twice, a match is paid only while
// played, and the start's settling gives nothing twice nor leaves a balance below 0.
#include <cstdlib>
#include <string_view>

#include "core/bet_ledger.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "fuzz_target.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace korvallo::fuzz {

std::vector<std::string> Seeds() {
    return {"", "1 ludo 500 searching 0\n", "1 ludo 500 paid 1000\n2 snakes 250 playing 0\n",
            "3 snakes 100 refunded 100\n4 ludo 0 lost 0\n7 ludo 2500 playing 0"};
}

}  // namespace korvallo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvallo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto parsed = ParseBetLedger(text)) {
        const std::string printed = PrintBetLedger(*parsed);
        const auto back = ParseBetLedger(printed);
        if (!back || PrintBetLedger(*back) != printed || back->Net() != parsed->Net())
            std::abort();
    }
    Log log;
    log.SetEcho(false);
    SettingsStore store(log);
    store.SetString(keys::kBetLedger, text);
    store.SetInt(keys::kCoins, 1000);
    for (const BetEntry& entry : ReadBetLedger(store).entries) {
        const bool paid = PayBetMatch(store, entry.id, 10, 10);
        if (paid != (entry.state == BetState::kPlaying) || PayBetMatch(store, entry.id, 10, 10))
            std::abort();
    }
    SettleBetMatchesAtStart(store, 0);
    if (Coins(store) < 0 || SettleBetMatchesAtStart(store, 0) != 0)
        std::abort();
    return 0;
}
