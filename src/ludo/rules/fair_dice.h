#pragma once
// Dice anyone can check: a match's rolls follow from its seed and the roll's number alone, and
// the SHA-256 of the seed, shown before the first roll, binds the match to that seed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvallo::ludo {

// A seed is 16 bytes written as 32 lowercase hexadecimal digits.
inline constexpr std::size_t kSeedDigits = 32;
// How much of the commitment the match screen shows before it is tapped.
inline constexpr std::size_t kShortCommitmentDigits = 10;

// The seed text of two 64-bit draws, high digits first.
std::string SeedText(std::uint64_t high, std::uint64_t low);
// A typed seed in canonical form (upper-case digits are accepted, spaces around are not);
// nullopt for anything that is not 32 hexadecimal digits.
std::optional<std::string> NormalizeSeed(std::string_view text);

// Lowercase hexadecimal SHA-256 of the bytes.
std::string Sha256Hex(std::string_view bytes);
// What the match shows before its first roll: the SHA-256 of the seed's text.
std::string Commitment(std::string_view seed);
// Whether a revealed seed is the one the commitment was made for.
bool MatchesCommitment(std::string_view seed, std::string_view commitment);
// The first digits of the commitment followed by an ellipsis.
std::string ShortCommitment(std::string_view commitment);

// Roll number n (from 1) of a match: SHA-256 of "SEED:n" read byte by byte; a byte below 252
// gives 1 + byte % 6 (252 is the largest multiple of 6 a byte holds, so every face is equally
// likely), a byte from 252 up is skipped, and a digest of only such bytes is hashed again.
int FairRoll(std::string_view seed, std::uint32_t rollNumber);
// Rolls 1..count of a match.
std::vector<int> FairRolls(std::string_view seed, std::uint32_t count);

}  // namespace korvallo::ludo
