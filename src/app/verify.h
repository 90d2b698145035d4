#pragma once
// `korvallo verify SEED`: what anyone can check of a Ludo match once its seed is revealed.

#include <iosfwd>

#include "app/options.h"

namespace korvallo {

// Prints the seed's commitment and its rolls in order, 20 to a line; 2 for a malformed seed.
int RunVerify(const VerifyOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvallo
