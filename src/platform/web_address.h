#pragma once
// The one check of which addresses the app may fetch or hand to the desktop's opener.

#include <string_view>

namespace korvallo {

// True for an http:// or https:// address (scheme in any case) with a host and without
// spaces or control characters, which a well-formed address carries percent-encoded.
bool IsWebAddress(std::string_view address);

}  // namespace korvallo
