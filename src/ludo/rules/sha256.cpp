/*
 * Computes SHA-256 digests through one of three interchangeable block compressors: plain integer
 * code, the same code built for BMI2, and the x86 SHA instructions. Hash picks a compressor from
 * the CPU's features on its first call and keeps it, while HashWith selects one per call. Run
 * drives whichever it is given: whole blocks straight from the caller's buffer, then a padded
 * tail, then the state written out as big-endian bytes. Compressors only advance the eight-word
 * state, so padding and output exist once for all of them.
 */
#include "ludo/rules/sha256.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#define KORVALLO_SHA_EXTENSIONS 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace korvallo::ludo::sha256 {

namespace {

// Compressors take their count in blocks of this size, not in bytes. A count of zero is allowed
// and leaves the state as it was.
constexpr std::size_t kBlockBytes = 64;
using State = std::array<std::uint32_t, 8>;
using Compress = void (*)(State& state, const unsigned char* blocks, std::size_t count);

constexpr State kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// The 16-byte alignment is required by the aligned load in CompressShaExtensions, which reads four
// constants at a time.
alignas(16) constexpr std::uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// Forced inlining puts the shared body inside each caller, where it is compiled for that caller's
// target. As a separate function it would be built once for the baseline CPU and CompressBmi2
// would gain nothing.
#define KORVALLO_INLINE inline __attribute__((always_inline))

// n must lie between 1 and 31, since 0 would shift by 32, which is undefined. The callers here
// pass constants from 2 to 25.
KORVALLO_INLINE std::uint32_t Rotr(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

// Assembling the word byte by byte works at any alignment and on any host byte order: 61 62 63 80
// becomes 0x61626380.
KORVALLO_INLINE std::uint32_t LoadBig(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// One round, written to the two words it changes; the caller turns the names round instead
// of moving eight words along every round.
KORVALLO_INLINE void Round(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t& d,
                           std::uint32_t e, std::uint32_t f, std::uint32_t g, std::uint32_t& h,
                           std::uint32_t keyedWord) {
    // Takes the bit of f where e has a 1 and the bit of g where e has a 0, without needing the
    // complement of e.
    const std::uint32_t choose = g ^ (e & (f ^ g));
    const std::uint32_t majority = (a & b) | (c & (a | b));
    const std::uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + choose + keyedWord;
    d += t1;
    h = t1 + (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + majority;
}

// Schedule word t from the sixteen before it, kept in a ring of sixteen.
KORVALLO_INLINE std::uint32_t NextWord(std::uint32_t (&w)[16], int t) {
    // Calls must go through t in rising order, once each, because each one overwrites a slot. At t
    // = 16 this reads words 1, 14 and 9, while slot 0 still holds word 0, the word sixteen back,
    // so the += below includes it.
    const std::uint32_t back15 = w[(t - 15) & 15];
    const std::uint32_t back2 = w[(t - 2) & 15];
    const std::uint32_t s0 = Rotr(back15, 7) ^ Rotr(back15, 18) ^ (back15 >> 3);
    const std::uint32_t s1 = Rotr(back2, 17) ^ Rotr(back2, 19) ^ (back2 >> 10);
    w[t & 15] += s0 + w[(t - 7) & 15] + s1;
    return w[t & 15];
}

// Plain integer code; unrolled, so every schedule index and round constant is fixed.
KORVALLO_INLINE void CompressInIntegers(State& state, const unsigned char* blocks,
                                        std::size_t count) {
    for (; count > 0; --count, blocks += kBlockBytes) {
        std::uint32_t w[16];
        for (int t = 0; t < 16; ++t) {
            w[t] = LoadBig(blocks + 4 * t);
        }
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
#pragma GCC unroll 8
        for (int t = 0; t < 64; t += 8) {
            // The first sixteen rounds use the block's own words and later ones extend the
            // schedule. NextWord changes the ring, so word(i) may be called only once per round
            // and in order.
            const auto word = [&](int i) { return t < 16 ? w[t + i] : NextWord(w, t + i); };
            // Each line shifts the roles by one name. After eight rounds they are back where they
            // began, which is why the loop advances by eight.
            Round(a, b, c, d, e, f, g, h, kRound[t] + word(0));
            Round(h, a, b, c, d, e, f, g, kRound[t + 1] + word(1));
            Round(g, h, a, b, c, d, e, f, kRound[t + 2] + word(2));
            Round(f, g, h, a, b, c, d, e, kRound[t + 3] + word(3));
            Round(e, f, g, h, a, b, c, d, kRound[t + 4] + word(4));
            Round(d, e, f, g, h, a, b, c, kRound[t + 5] + word(5));
            Round(c, d, e, f, g, h, a, b, kRound[t + 6] + word(6));
            Round(b, c, d, e, f, g, h, a, kRound[t + 7] + word(7));
        }
        // The state from before the block is added back in, with unsigned sums wrapping modulo
        // 2^32 as the algorithm demands.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
    }
}

void CompressPortable(State& state, const unsigned char* blocks, std::size_t count) {
    CompressInIntegers(state, blocks, count);
}

#if KORVALLO_SHA_EXTENSIONS

// The same integer code with rotates that leave their source alone: a third fewer
// instructions, on the many CPUs that have these but not the SHA extensions.
__attribute__((target("bmi2"))) void CompressBmi2(State& state, const unsigned char* blocks,
                                                  std::size_t count) {
    CompressInIntegers(state, blocks, count);
}

struct CpuFeatures {
    bool bmi2 = false;
    bool shaExtensions = false;
};

CpuFeatures ReadCpuFeatures() {
    CpuFeatures features;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
        return features;
    }
    // These bits must be saved now, because the next CPUID query overwrites ecx.
    const bool ssse3 = (ecx & bit_SSSE3) != 0;
    const bool sse41 = (ecx & bit_SSE4_1) != 0;
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) {
        return features;
    }
    features.bmi2 = (ebx & bit_BMI2) != 0;
    // The SHA bit alone is not enough: the compressor also uses SSSE3 byte shuffles and SSE4.1
    // blends.
    features.shaExtensions = ssse3 && sse41 && (ebx & bit_SHA) != 0;
    return features;
}

const CpuFeatures& Cpu() {
    static const CpuFeatures features = ReadCpuFeatures();
    return features;
}

// The instructions keep the eight words as two registers, A B E F and C D G H, and run two
// rounds per instruction; the message schedule is four words per register.
__attribute__((target("sha,ssse3,sse4.1"))) void CompressShaExtensions(State& state,
                                                                       const unsigned char* blocks,
                                                                       std::size_t count) {
    // Reverses the bytes within each 32-bit lane, the vector counterpart of LoadBig.
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    // Register names list the lanes from highest to lowest. state[0] loads into the lowest lane,
    // so this register reads d c b a, and the shuffles below regroup the words into the A B E F
    // and C D G H order that the round instruction expects.
    __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
    __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    for (; count > 0; --count, blocks += kBlockBytes) {
        const __m128i abefBefore = abef;
        const __m128i cdghBefore = cdgh;
        // w[g % 4] holds schedule words 4g .. 4g+3 once group g is reached.
        __m128i w[4];
        for (int group = 0; group < 16; ++group) {
            __m128i words;
            if (group < 4) {
                words = _mm_shuffle_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * group)),
                    byteSwap);
            } else {
                // For group 4 these are words 0-3, 4-7, 8-11 and 12-15. Shifting back1:back2 by
                // one word yields words 9-12, which are w[t-7] for t = 16 to 19.
                const __m128i& back4 = w[group % 4];
                const __m128i& back3 = w[(group + 1) % 4];
                const __m128i& back2 = w[(group + 2) % 4];
                const __m128i& back1 = w[(group + 3) % 4];
                // w[t-16] + s0(w[t-15]) + w[t-7], then s1 of the two words before each.
                const __m128i partial = _mm_add_epi32(_mm_sha256msg1_epu32(back4, back3),
                                                      _mm_alignr_epi8(back1, back2, 4));
                // Words 18 and 19 depend on the new words 16 and 17. This instruction resolves
                // that internally, so all four come out at once.
                words = _mm_sha256msg2_epu32(partial, back1);
            }
            w[group % 4] = words;
            const __m128i keyed = _mm_add_epi32(
                words, _mm_load_si128(reinterpret_cast<const __m128i*>(&kRound[4 * group])));
            // Two rounds turn the old A B E F into the new C D G H, so the result is written over
            // cdgh and the registers swap roles. The second call uses the upper two keyed words,
            // moved down by the 0x0E shuffle, and swaps the roles back.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, keyed);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(keyed, 0x0E));
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    // Undoes the regrouping from the start, so the state leaves in the same a to h order that the
    // integer code uses.
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    dcba = _mm_blend_epi16(feba, dchg, 0xF0);
    hgfe = _mm_alignr_epi8(dchg, feba, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), dcba);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), hgfe);
}

#endif

// Does not ask whether the CPU can run the result; callers settle that through Runs or Chosen.
// Builds without the x86 code get the portable compressor for any engine.
Compress CompressOf(Engine engine) {
#if KORVALLO_SHA_EXTENSIONS
    if (engine == Engine::kShaExtensions) {
        return CompressShaExtensions;
    }
    if (engine == Engine::kBmi2) {
        return CompressBmi2;
    }
#endif
    (void)engine;
    return CompressPortable;
}

Digest Run(Compress compress, const void* data, std::size_t size) {
    State state = kInitialState;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const std::size_t whole = size / kBlockBytes;
    compress(state, bytes, whole);
    // The rest, the 0x80 mark and the length in bits fill one block, or two when fewer
    // than nine bytes of the first are left.
    unsigned char tail[2 * kBlockBytes] = {};
    const std::size_t rest = size - whole * kBlockBytes;
    // Empty input may come with a null pointer, which memcpy does not accept even for zero bytes.
    if (rest > 0) {
        std::memcpy(tail, bytes + whole * kBlockBytes, rest);
    }
    tail[rest] = 0x80;
    // With 55 bytes left, 55 + 9 = 64 still fits one block; with 56 the length spills into a
    // second. A message of exactly 64 bytes leaves nothing over and gets one block of pure
    // padding.
    const std::size_t tailBlocks = rest + 9 <= kBlockBytes ? 1 : 2;
    const std::uint64_t bits = static_cast<std::uint64_t>(size) * 8;
    unsigned char* length = tail + tailBlocks * kBlockBytes - 8;
    for (int i = 0; i < 8; ++i) {
        // Most significant byte first: a 3-byte message has 24 bits, so the last byte is 0x18 and
        // the seven before it are zero.
        length[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    }
    compress(state, tail, tailBlocks);
    Digest digest;
    for (std::size_t i = 0; i < state.size(); ++i) {
        const std::uint32_t word = state[i];
        const unsigned char big[4] = {
            static_cast<unsigned char>(word >> 24), static_cast<unsigned char>(word >> 16),
            static_cast<unsigned char>(word >> 8), static_cast<unsigned char>(word)};
        std::memcpy(&digest[4 * i], big, 4);
    }
    return digest;
}

}  // namespace

bool Runs(Engine engine) {
    switch (engine) {
        case Engine::kPortable:
            return true;
#if KORVALLO_SHA_EXTENSIONS
        case Engine::kBmi2:
            return Cpu().bmi2;
        case Engine::kShaExtensions:
            return Cpu().shaExtensions;
#else
        case Engine::kBmi2:
        case Engine::kShaExtensions:
            return false;
#endif
    }
    return false;
}

Engine Chosen() {
    // The list is in order of preference, so the first engine that runs wins.
    for (Engine engine : {Engine::kShaExtensions, Engine::kBmi2}) {
        if (Runs(engine)) {
            return engine;
        }
    }
    return Engine::kPortable;
}

Digest Hash(const void* data, std::size_t size) {
    // Initialised once, even when several threads hash for the first time together; later calls
    // only read the pointer.
    static const Compress compress = CompressOf(Chosen());
    return Run(compress, data, size);
}

Digest HashWith(Engine engine, const void* data, std::size_t size) {
    // An engine this CPU cannot run is replaced by the portable one, since its instructions would
    // fault. The digest is the same either way.
    return Run(CompressOf(Runs(engine) ? engine : Engine::kPortable), data, size);
}

}  // namespace korvallo::ludo::sha256
