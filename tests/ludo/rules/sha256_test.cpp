// The fair dice's SHA-256 on every engine this CPU runs, against published vectors and
// digests worked out by coreutils' sha256sum: lengths on both sides of the block and padding
// edges, where a hand-written hash goes wrong first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ludo/rules/sha256.h"

namespace korvallo::ludo::sha256 {
namespace {

std::string Hex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char byte : digest) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

struct Vector {
    std::string message;
    const char* digest;
};

std::vector<Vector> Vectors() {
    return {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmn"
         "opqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        // The last length whose padding fits its block, the first that needs another, and the
        // lengths around one and two whole blocks.
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
        {std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
        {std::string(128, 'a'), "6836cf13bac400e9105071cd6af47084dfacad4e5e302c94bfed24e013afb73e"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
}

std::vector<Engine> EnginesThisCpuRuns() {
    std::vector<Engine> engines;
    for (Engine engine : {Engine::kPortable, Engine::kBmi2, Engine::kShaExtensions}) {
        if (Runs(engine)) {
            engines.push_back(engine);
        }
    }
    return engines;
}

TEST(Sha256, EveryEngineGivesThePublishedDigests) {
    for (Engine engine : EnginesThisCpuRuns()) {
        SCOPED_TRACE(static_cast<int>(engine));
        for (const Vector& row : Vectors()) {
            SCOPED_TRACE(row.message.size());
            EXPECT_EQ(Hex(HashWith(engine, row.message.data(), row.message.size())), row.digest);
        }
    }
}

TEST(Sha256, EveryEngineAgreesWithThePortableOneOnEveryShortLength) {
    // Every byte value, at every length up to three blocks: a slip in the byte order or the
    // schedule of one engine shows as a digest the other does not give.
    std::string message;
    for (int length = 0; length <= 192; ++length) {
        const Digest portable = HashWith(Engine::kPortable, message.data(), message.size());
        for (Engine engine : EnginesThisCpuRuns()) {
            EXPECT_EQ(Hex(HashWith(engine, message.data(), message.size())), Hex(portable))
                << "engine " << static_cast<int>(engine) << ", length " << length;
        }
        EXPECT_EQ(Hex(Hash(message)), Hex(portable)) << "length " << length;
        message += static_cast<char>((length * 151 + 7) & 0xFF);
    }
    // The fastest engine the CPU runs is what the dice use.
    EXPECT_EQ(Chosen(), EnginesThisCpuRuns().back());
}

}  // namespace
}  // namespace korvallo::ludo::sha256
