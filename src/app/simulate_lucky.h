#pragma once
// `korvallo simulate lucky`: rounds of one Lucky Seven bet and the house edge they show.

#include <iosfwd>

#include "app/options.h"
#include "lucky/lucky_simulation.h"

namespace korvallo {

void PrintLuckySimulation(const lucky::LuckySimulation& result, lucky::CardSelection choice,
                          std::ostream& out);
int RunLuckySimulate(const RunOptions& options);

}  // namespace korvallo
