// The fuzz loop for builds without libFuzzer: seeded, so a failure repeats with its seed.
// Each input is a seed mutated a few times (bit flips, interesting bytes, cuts, inserts,
// repeats, splices with another seed).
//   fuzz_NAME [--runs N] [--seed S] [--write-seeds DIR]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace {

// Entries may be added or dropped freely: the draw below is bounded by sizeof, which equals the
// count because each entry is one byte.
constexpr std::uint8_t kInteresting[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, '"',  '\\',
                                         '\n', ' ',  '%',  '{',  '-',  '9',  0xC3, 0x28};
constexpr std::size_t kLongestInput = 64 * 1024;

// Works on its own copy of the seed and draws only from the caller's rng, so the generator's state
// carries over from one run to the next. Adding or removing a draw changes every later input for
// the same seed number.
std::string Mutate(std::string input, const std::vector<std::string>& seeds, std::mt19937_64& rng) {
    auto pick = [&](std::size_t bound) {
        // Results run from 0 to bound - 1, so pick(size) is a valid index while pick(size + 1) can
        // also name the end. A bound of 0 gives 0 instead of dividing by zero.
        return bound == 0 ? std::size_t{0} : static_cast<std::size_t>(rng() % bound);
    };
    const int steps = 1 + static_cast<int>(pick(6));
    for (int step = 0; step < steps; ++step) {
        switch (pick(8)) {
            case 0:  // flip a bit
                if (!input.empty())
                    input[pick(input.size())] ^= static_cast<char>(1u << pick(8));
                break;
            case 1:  // an interesting byte
                if (!input.empty())
                    input[pick(input.size())] =
                        static_cast<char>(kInteresting[pick(sizeof kInteresting)]);
                break;
            case 2:  // cut the end
                // The new length is at most the old one, so this never pads. It can leave the
                // input empty, which is why other cases test for that.
                input.resize(pick(input.size() + 1));
                break;
            case 3: {  // remove a run
                const std::size_t at = pick(input.size() + 1);
                // At most 15 bytes go, and erase stops at the end of the string, so a run near the
                // end is simply shorter.
                input.erase(at, pick(16));
                break;
            }
            case 4: {  // insert random bytes
                std::string bytes(1 + pick(8), '\0');
                for (char& c : bytes)
                    c = static_cast<char>(rng());
                input.insert(pick(input.size() + 1), bytes);
                break;
            }
            case 5: {  // repeat a piece
                if (input.empty())
                    break;
                const std::size_t at = pick(input.size());
                const std::string piece = input.substr(at, 1 + pick(32));
                // With "xabc", at 1 and piece "ab", two rounds give "xabababc". The size is tested
                // before each insert, so the last one may overshoot the limit by up to 31 bytes.
                for (std::size_t n = pick(8); n > 0 && input.size() < kLongestInput; --n)
                    input.insert(at, piece);
                break;
            }
            case 6: {  // splice with another seed
                const std::string& other = seeds[pick(seeds.size())];
                input =
                    input.substr(0, pick(input.size() + 1)) + other.substr(pick(other.size() + 1));
                break;
            }
            default:  // overwrite a 32-bit field with an edge value
                if (input.size() >= 4) {
                    static constexpr std::uint32_t kEdges[] = {
                        0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 4096, 4097, 65536};
                    const std::uint32_t value = kEdges[pick(8)];
                    // The last possible start is size - 4, so all four bytes fit; a 4-byte input
                    // always gets offset 0. The offset may be unaligned, hence memcpy.
                    std::memcpy(&input[pick(input.size() - 3)], &value, 4);
                }
                break;
        }
    }
    // Inserts and splices don't check the limit themselves, so it is enforced once here, for long
    // seeds too.
    if (input.size() > kLongestInput)
        input.resize(kLongestInput);
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 1000;
    unsigned long long seed = 1;
    std::string writeSeeds;
    // Options are read as name and value pairs; an unknown pair is skipped, and a last name
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--write-seeds") == 0)
            writeSeeds = argv[i + 1];
    }
    const std::vector<std::string> seeds = korvallo::fuzz::Seeds();
    if (!writeSeeds.empty()) {
        std::filesystem::create_directories(writeSeeds);
        for (std::size_t i = 0; i < seeds.size(); ++i)
            std::ofstream(std::filesystem::path(writeSeeds) / ("seed" + std::to_string(i)),
                          std::ios::binary)
                << seeds[i];
        return 0;
    }
    std::mt19937_64 rng(seed);
    const auto start = std::chrono::steady_clock::now();
    // The unmutated seeds go first, so a target that fails on valid input shows it before any
    // mutation.
    for (const std::string& s : seeds)
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    for (long run = 0; run < runs; ++run) {
        // Each run starts from an original seed, not from an earlier mutant, and needs Seeds() to
        // return at least one entry. To reach a failure at run N again, repeat the runs before it
        // too, as they advance the rng.
        const std::string input =
            Mutate(seeds[static_cast<std::size_t>(rng() % seeds.size())], seeds, rng);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Targets report failure by aborting, so this line is reached only when no input made one
    // abort. The total counts the seed pass as well: 1000 runs and 4 seeds print 1004.
    std::printf("%s: %ld executions from %zu seeds in %.2f s (seed %llu)\n", argv[0],
                runs + static_cast<long>(seeds.size()), seeds.size(), seconds, seed);
    return 0;
}
