/*
 * Turns RGBA rows into a complete PNG held in memory. EncodePng decides whether alpha is worth
 * storing, FilterRows rewrites each row as small differences, Deflate packs those into a zlib
 * stream, and Chunk frames the pieces with lengths and checksums. Within Deflate, FixedDeflate
 * translates literals and matches into codes, and its BitWriter appends them to the output vector.
 * Begin must precede the first symbol and End must follow the last, because only then is the
 * output at a byte boundary again.
 */
#include "platform/sdl/png_encoder.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace korvallo {

namespace {

constexpr int kMinMatch = 4;  // found through a hash of four bytes
constexpr int kMaxMatch = 258;
// The distance table reaches exactly this far: its last base 24577 plus 13 extra bits (8191) gives
// 32768.
constexpr int kWindow = 32768;
constexpr int kHashBits = 16;

struct CrcTable {
    std::array<std::uint32_t, 256> entries{};
    CrcTable() {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
    }
};

// The inversion on entry and exit cancels between calls, so passing an earlier result as `crc`
// continues it over further bytes.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const CrcTable table;
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table.entries[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Empty data gives 1, because `a` starts at 1 and `b` at 0.
std::uint32_t Adler(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    std::size_t i = 0;
    while (i < data.size()) {
        // 5552 bytes is the most that can be summed before the 32-bit sums could overflow.
        const std::size_t end = std::min(data.size(), i + 5552);
        for (; i < end; ++i) {
            a += data[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    return b << 16 | a;
}

// Gathers codes of odd bit lengths into bytes. Between calls fewer than 32 bits are waiting, so
// another 32 always fit in the 64-bit buffer.
class BitWriter {
  public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    // `count` (at most 32) bits of `bits`, least significant first, as deflate packs them.
    void Put(std::uint32_t bits, int count) {
        // Bits of `bits` above `count` must be zero, or they would be ORed into the codes that
        // follow.
        buffer_ |= static_cast<std::uint64_t>(bits) << filled_;
        filled_ += count;
        if (filled_ >= 32) {
            const std::size_t at = out_.size();
            out_.resize(at + 4);
            for (int k = 0; k < 4; ++k)
                out_[at + static_cast<std::size_t>(k)] =
                    static_cast<std::uint8_t>(buffer_ >> (8 * k));
            buffer_ >>= 32;
            filled_ -= 32;
        }
    }
    // Writes the waiting bits and pads the last byte with zeros. The count may step below zero
    // here (3 bits become -5), hence the reset.
    void Flush() {
        for (; filled_ > 0; filled_ -= 8, buffer_ >>= 8)
            out_.push_back(static_cast<std::uint8_t>(buffer_));
        buffer_ = 0;
        filled_ = 0;
    }

  private:
    std::vector<std::uint8_t>& out_;
    std::uint64_t buffer_ = 0;
    int filled_ = 0;
};

// Huffman codes go out most significant bit first while Put sends the least significant first, so
// codes are mirrored beforehand: 0x30 in 8 bits (00110000) becomes 0x0C (00001100).
constexpr std::uint32_t Reverse(std::uint32_t code, int length) {
    std::uint32_t out = 0;
    for (int i = 0; i < length; ++i, code >>= 1)
        out = out << 1 | (code & 1);
    return out;
}

// The fixed Huffman code of every literal/length symbol, bit-reversed for the writer.
struct FixedCodes {
    std::array<std::uint16_t, 288> code{};
    std::array<std::uint8_t, 288> length{};
    constexpr FixedCodes() {
        for (int s = 0; s < 288; ++s) {
            std::uint32_t c = 0;
            int n = 0;
            if (s < 144) {
                c = 0x30 + s, n = 8;
            } else if (s < 256) {
                c = 0x190 + (s - 144), n = 9;
            } else if (s < 280) {
                c = s - 256, n = 7;
            } else {
                c = 0xC0 + (s - 280), n = 8;
            }
            code[static_cast<std::size_t>(s)] = static_cast<std::uint16_t>(Reverse(c, n));
            length[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(n);
        }
    }
};
constexpr FixedCodes kFixedCodes;

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class FixedDeflate {
  public:
    explicit FixedDeflate(std::vector<std::uint8_t>& out) : bits_(out) {}

    void Literal(std::uint8_t byte) { Symbol(byte); }

    // Needs a length of 3 to 258 and a distance of 1 to 32768. Each is sent as the largest table
    // base not above it, plus the remainder in extra bits. Length 20 picks base 19 at index 12, so
    // symbol 269 and remainder 1 in 2 bits; distance 100 picks base 97 at index 13 and remainder 3
    // in 5 bits.
    void Match(int length, int distance) {
        // Searching from the top gives 258 its own symbol without extra bits; 257 falls to base
        // 227 with remainder 30.
        int l = 28;
        while (kLengthBase[static_cast<std::size_t>(l)] > length)
            --l;
        Symbol(257 + l);
        if (kLengthExtra[static_cast<std::size_t>(l)] > 0)
            bits_.Put(static_cast<std::uint32_t>(length - kLengthBase[static_cast<std::size_t>(l)]),
                      kLengthExtra[static_cast<std::size_t>(l)]);
        int d = 29;
        while (kDistanceBase[static_cast<std::size_t>(d)] > distance)
            --d;
        // The distance code is a Huffman code and is mirrored; the extra bits around it are plain
        // numbers and are not.
        bits_.Put(Reverse(static_cast<std::uint32_t>(d), 5), 5);
        if (kDistanceExtra[static_cast<std::size_t>(d)] > 0)
            bits_.Put(
                static_cast<std::uint32_t>(distance - kDistanceBase[static_cast<std::size_t>(d)]),
                kDistanceExtra[static_cast<std::size_t>(d)]);
    }

    // Read from the lowest bit: 1 marks the last block, then 01 in two bits selects the fixed
    // codes.
    void Begin() { bits_.Put(0b011, 3); }  // the final block, fixed codes
    void End() {
        // Symbol 256 ends the block; a decoder would otherwise read the padding and checksum as
        // more codes.
        Symbol(256);
        bits_.Flush();
    }

  private:
    void Symbol(int s) {
        bits_.Put(kFixedCodes.code[static_cast<std::size_t>(s)],
                  kFixedCodes.length[static_cast<std::size_t>(s)]);
    }

    BitWriter bits_;
};

// The copy allows any alignment. The byte order is the machine's own, which is harmless because
// values are only compared and hashed, never written.
std::uint32_t Read32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

std::uint32_t Hash(std::uint32_t fourBytes) {
    // The product wraps at 32 bits and its top 16 are kept, since those depend on all four input
    // bytes.
    return (fourBytes * 2654435761u) >> (32 - kHashBits);
}

// A zlib stream of `data`: greedy matches against the latest earlier place with the same
// four bytes, which is where filtered rows of a screen repeat themselves.
void Deflate(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& out) {
    out.reserve(out.size() + data.size() / 2);
    out.push_back(0x78);  // deflate, 32 KiB window
    // Together the two header bytes must form a multiple of 31: 0x7801 is 30721, or 31 * 991.
    out.push_back(0x01);  // no dictionary, fastest
    FixedDeflate deflate(out);
    deflate.Begin();
    // Holds the latest position seen for each hash, -1 for none. Older positions are overwritten,
    // so one candidate is tested per place.
    std::vector<std::int32_t> head(std::size_t{1} << kHashBits, -1);
    const std::uint8_t* bytes = data.data();
    const int size = static_cast<int>(data.size());
    int i = 0;
    while (i < size) {
        // The last three bytes cannot fill a four-byte read, so they go out as literals.
        if (i + kMinMatch > size) {
            deflate.Literal(bytes[i++]);
            continue;
        }
        const std::uint32_t here = Read32(bytes + i);
        std::int32_t& slot = head[Hash(here)];
        const int candidate = slot;
        // Recorded before the candidate is judged, so places that end up as literals can also be
        // matched later.
        slot = i;
        // Different bytes can share a hash, so the four bytes themselves are compared before the
        // candidate counts as a match.
        if (candidate < 0 || i - candidate > kWindow || Read32(bytes + candidate) != here) {
            deflate.Literal(bytes[i++]);
            continue;
        }
        int length = kMinMatch;
        const int limit = std::min(kMaxMatch, size - i);
        // The match may run past `i` into bytes it is itself producing, which deflate allows. Ten
        // equal bytes become one literal and a match of length 9 at distance 1.
        while (length < limit && bytes[candidate + length] == bytes[i + length])
            ++length;
        deflate.Match(length, i - candidate);
        // Later matches may start inside this one.
        const int end = i + length;
        for (++i; i < end && i + kMinMatch <= size; ++i)
            head[Hash(Read32(bytes + i))] = i;
        // The loop above stops early near the end of the data, so the position is set explicitly.
        i = end;
    }
    deflate.End();
    // The checksum covers the data before compression and is stored high byte first.
    const std::uint32_t adler = Adler(data);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(adler >> shift));
}

// Predicts a byte from left `a`, above `b` and upper left `c`, taking the one nearest to a + b -
// c. With 10, 20 and 12 the estimate is 18, so 20 wins. Ties must go to `a`, then `b`, as the
// decoder settles them the same way.
std::uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Each row with the filter that leaves the smallest differences, the usual rule of thumb.
std::vector<std::uint8_t> FilterRows(const std::uint8_t* rgba, int width, int height,
                                     std::size_t stride, int channels) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    // The extra byte in each row names its filter.
    std::vector<std::uint8_t> out((rowBytes + 1) * static_cast<std::size_t>(height));
    // The row above the first counts as zeros, as the decoder assumes.
    std::vector<std::uint8_t> previous(rowBytes, 0), current(rowBytes);
    std::array<std::vector<std::uint8_t>, 4> tried;
    for (auto& t : tried)
        t.resize(rowBytes);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = rgba + static_cast<std::size_t>(y) * stride;
        if (channels == 4) {
            std::memcpy(current.data(), in, rowBytes);
        } else {
            // Drops the alpha byte, so the filters see packed RGB.
            for (int x = 0; x < width; ++x)
                std::memcpy(&current[static_cast<std::size_t>(x) * 3], in + x * 4, 3);
        }
        std::array<std::uint64_t, 4> cost{};
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // The left neighbour is the same channel one pixel back, hence `channels` bytes; the
            // first pixel has none and uses 0.
            const int a = i >= static_cast<std::size_t>(channels) ? current[i - channels] : 0;
            const int b = previous[i];
            const int c = i >= static_cast<std::size_t>(channels) ? previous[i - channels] : 0;
            const int x = current[i];
            tried[0][i] = static_cast<std::uint8_t>(x);
            tried[1][i] = static_cast<std::uint8_t>(x - a);
            tried[2][i] = static_cast<std::uint8_t>(x - b);
            tried[3][i] = static_cast<std::uint8_t>(x - Paeth(a, b, c));
            // Differences wrap at 256 and are weighed as signed bytes, so 255 counts as -1 and
            // costs 1.
            for (std::size_t f = 0; f < 4; ++f)
                cost[f] += static_cast<std::uint64_t>(
                    std::abs(static_cast<int>(static_cast<std::int8_t>(tried[f][i]))));
        }
        // Filter 3 (average) is not tried; indexes here are the filter types 0, 1, 2, 4.
        std::size_t best = 0;
        // A tie keeps the lower index, so an unfiltered row wins when nothing beats it.
        for (std::size_t f = 1; f < 4; ++f)
            if (cost[f] < cost[best])
                best = f;
        std::uint8_t* row = &out[static_cast<std::size_t>(y) * (rowBytes + 1)];
        row[0] = static_cast<std::uint8_t>(best == 3 ? 4 : best);
        std::memcpy(row + 1, tried[best].data(), rowBytes);
        // Predictions need the unfiltered row above, not the filtered one. The swap hands it over
        // without copying, and the next pass overwrites `current` completely.
        previous.swap(current);
    }
    return out;
}

// `type` must have four characters. The length field counts the data alone, while the checksum
// covers type and data.
void Chunk(std::vector<std::uint8_t>& png, const char* type,
           const std::vector<std::uint8_t>& data) {
    const auto size = static_cast<std::uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<std::uint8_t>(size >> shift));
    // Kept as an index because the inserts may move the vector's storage.
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const std::uint32_t crc = Crc(&png[typeAt], data.size() + 4);
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<std::uint8_t>(crc >> shift));
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const std::uint8_t* rgba, int width, int height,
                                    std::size_t stride) {
    // Unusable input gives an empty vector, not an empty PNG.
    if (rgba == nullptr || width <= 0 || height <= 0)
        return {};
    // One pixel below 255 settles the question, so both loops stop there.
    bool opaque = true;
    for (int y = 0; y < height && opaque; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width && opaque; ++x)
            opaque = row[x * 4 + 3] == 255;
    }
    const int channels = opaque ? 3 : 4;

    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(width));
    PutBig32(header, static_cast<std::uint32_t>(height));
    header.push_back(8);                     // bits per channel
    header.push_back(opaque ? 2 : 6);        // RGB or RGBA
    header.insert(header.end(), {0, 0, 0});  // deflate, adaptive filters, no interlace

    std::vector<std::uint8_t> compressed;
    Deflate(FilterRows(rgba, width, height, stride, channels), compressed);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", compressed);
    Chunk(png, "IEND", {});
    return png;
}

}  // namespace korvallo
