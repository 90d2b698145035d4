#include "ludo/rules/fair_dice.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <memory>

namespace korvallo::ludo {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kFaces = 6;
constexpr int kUnbiasedBytes = 252;

using Digest = std::array<unsigned char, 32>;

// The system libcrypto's SHA-256, looked up once: no hand-written hash to get wrong, and no
// search of the algorithm providers for every roll (the lookup cost more than the hash).
const EVP_MD* Sha256Algorithm() {
    static const EVP_MD* const algorithm = [] {
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
        return fetched != nullptr ? fetched : EVP_sha256();
    }();
    return algorithm;
}

Digest Sha256(const void* data, std::size_t size) {
    // One context per thread, started afresh for every digest: a roll costs the hash and
    // not an allocation (simulated matches roll on several threads at once).
    struct ContextFree {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };
    thread_local const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    Digest digest{};
    unsigned int length = 0;
    if (context == nullptr || EVP_DigestInit_ex(context.get(), Sha256Algorithm(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), data, size) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
        EVP_Digest(data, size, digest.data(), &length, Sha256Algorithm(), nullptr);
    }
    return digest;
}

Digest Sha256(std::string_view bytes) {
    return Sha256(bytes.data(), bytes.size());
}

// "SEED:n", the text roll n hashes; built on the stack for a seed of the usual length.
class RollText {
  public:
    RollText(std::string_view seed, std::uint32_t rollNumber) {
        constexpr std::size_t kNumberRoom = 11;  // ':' and up to ten digits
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
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isxdigit(u)) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(std::tolower(u)));
    }
    return out;
}

std::string Sha256Hex(std::string_view bytes) {
    const Digest digest = Sha256(bytes.data(), bytes.size());
    return Hex(digest.data(), digest.size());
}

std::string Commitment(std::string_view seed) {
    return Sha256Hex(seed);
}

bool MatchesCommitment(std::string_view seed, std::string_view commitment) {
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
    Digest digest = Sha256(RollText(seed, rollNumber));
    // A digest without a usable byte has odds of (4/256)^32; hashing on keeps it well defined.
    for (;;) {
        for (unsigned char byte : digest) {
            if (byte < kUnbiasedBytes) {
                return 1 + byte % kFaces;
            }
        }
        digest = Sha256(digest.data(), digest.size());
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
