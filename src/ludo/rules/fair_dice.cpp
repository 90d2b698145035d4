/*
 * Derives dice rolls from a seed and checks a seed against its commitment. A roll hashes the seed
 * with its own number, so it needs no earlier roll and no stored state, and can be recomputed in
 * any order. The commitment hashes the seed text alone, through the same SHA-256.
 */
#include "ludo/rules/fair_dice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "ludo/rules/sha256.h"

namespace korvallo::ludo {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kFaces = 6;
constexpr int kUnbiasedBytes = 252;

// "SEED:n", the text roll n hashes; built on the stack for a seed of the usual length.
class RollText {
  public:
    RollText(std::string_view seed, std::uint32_t rollNumber) {
        constexpr std::size_t kNumberRoom = 11;  // ':' and up to ten digits
        // Seeds of up to 53 characters fit in the 64-byte array with the number; longer ones go to
        // the heap string.
        if (seed.size() + kNumberRoom > inPlace_.size()) {
            text_ = std::string(seed) + ":" + std::to_string(rollNumber);
            view_ = text_;
            return;
        }
        char* out = std::copy(seed.begin(), seed.end(), inPlace_.data());
        *out++ = ':';
        out = std::to_chars(out, inPlace_.data() + inPlace_.size(), rollNumber).ptr;
        view_ = std::string_view(inPlace_.data(), static_cast<std::size_t>(out - inPlace_.data()));
    }
    // view_ points into this object's own storage, so a copied view would still refer to the
    // source object.
    RollText(const RollText&) = delete;
    RollText& operator=(const RollText&) = delete;
    operator std::string_view() const { return view_; }

  private:
    std::array<char, 64> inPlace_{};
    std::string text_;
    std::string_view view_;
};

std::string Hex(const unsigned char* bytes, std::size_t size) {
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(kHexDigits[bytes[i] >> 4]);
        out.push_back(kHexDigits[bytes[i] & 0x0F]);
    }
    return out;
}

void AppendHex64(std::string& out, std::uint64_t value) {
    // Starts at the top four bits and keeps leading zeros, so each value gives exactly 16 digits
    // and two fill a seed.
    for (int shift = 60; shift >= 0; shift -= 4) {
        out.push_back(kHexDigits[(value >> shift) & 0x0F]);
    }
}

}  // namespace

std::string SeedText(std::uint64_t high, std::uint64_t low) {
    std::string out;
    out.reserve(kSeedDigits);
    AppendHex64(out, high);
    AppendHex64(out, low);
    return out;
}

std::optional<std::string> NormalizeSeed(std::string_view text) {
    if (text.size() != kSeedDigits) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(kSeedDigits);
    for (char c : text) {
        // std::isxdigit is undefined for negative values, which a plain char may hold.
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isxdigit(u)) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(std::tolower(u)));
    }
    return out;
}

std::string Sha256Hex(std::string_view bytes) {
    const sha256::Digest digest = sha256::Hash(bytes);
    return Hex(digest.data(), digest.size());
}

std::string Commitment(std::string_view seed) {
    return Sha256Hex(seed);
}

bool MatchesCommitment(std::string_view seed, std::string_view commitment) {
    // Normalising first lets a seed typed in upper case match; the commitment itself is compared
    // exactly, so it must be lowercase.
    const auto normal = NormalizeSeed(seed);
    return normal && Commitment(*normal) == commitment;
}

std::string ShortCommitment(std::string_view commitment) {
    if (commitment.size() <= kShortCommitmentDigits) {
        return std::string(commitment);
    }
    return std::string(commitment.substr(0, kShortCommitmentDigits)) + "\xE2\x80\xA6";
}

int FairRoll(std::string_view seed, std::uint32_t rollNumber) {
    // The seed is hashed as given, without normalising: the same digits in upper case give
    // different rolls.
    sha256::Digest digest = sha256::Hash(RollText(seed, rollNumber));
    // A digest without a usable byte has odds of (4/256)^32; hashing on keeps it well defined.
    for (;;) {
        for (unsigned char byte : digest) {
            // Byte 251 gives 1 + 251 % 6 = 6. Accepting 252 to 255 would give faces 1 to 4 one
            // extra chance each.
            if (byte < kUnbiasedBytes) {
                return 1 + byte % kFaces;
            }
        }
        // Hashes the raw digest bytes, not their hexadecimal text; anyone recomputing the roll
        // must do the same.
        digest = sha256::Hash(digest.data(), digest.size());
    }
}

std::vector<int> FairRolls(std::string_view seed, std::uint32_t count) {
    std::vector<int> rolls;
    rolls.reserve(count);
    for (std::uint32_t n = 1; n <= count; ++n) {
        rolls.push_back(FairRoll(seed, n));
    }
    return rolls;
}

}  // namespace korvallo::ludo
