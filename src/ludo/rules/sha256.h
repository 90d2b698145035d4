#pragma once
// SHA-256 for the fair dice: every roll of a match is one digest, so it runs on the CPU's
// SHA instructions where it has them and on plain integer code everywhere else. Both give
// the same digests (tests hold them to the published vectors).

#include <array>
#include <cstddef>
#include <string_view>

namespace korvallo::ludo::sha256 {

using Digest = std::array<unsigned char, 32>;

enum class Engine {
    kPortable,       // plain 32-bit integer code, any CPU
    kBmi2,           // the same code on x86 BMI2 rotates
    kShaExtensions,  // x86 SHA extensions (with SSSE3 and SSE4.1)
};

// Whether this CPU runs `engine`.
bool Runs(Engine engine);
// The engine Hash uses: the fastest this CPU runs, chosen at the first digest.
Engine Chosen();

Digest Hash(const void* data, std::size_t size);
inline Digest Hash(std::string_view bytes) {
    return Hash(bytes.data(), bytes.size());
}
// The digest by the given engine, which must be one this CPU runs (tests compare them).
Digest HashWith(Engine engine, const void* data, std::size_t size);

}  // namespace korvallo::ludo::sha256
